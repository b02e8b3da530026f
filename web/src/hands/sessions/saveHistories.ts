// Saving the hand histories of sessions in one .txt file: the stored texts of their hands
// (`session_hand_histories`, Winamax and GGPoker hands left out by the core), named by the
// export rule from words that stay English. Answers whether the file was saved (false: the
// save dialog was closed); a failure rejects (the button logs it).
import { dataVersion } from '../../query/dataVersion';
import { queryLayer } from '../../query/useAsk';
import { saveFile, textFile } from '../../shell/sharing';
import { exportFileName } from '../fileNames';
import { savedWords } from './sessionTicks';

export async function saveSessionHistories(ids: readonly number[], today: string): Promise<boolean> {
  const text = (await queryLayer.fetch('sessionHandHistories', { sessions: [...ids] }, dataVersion.snapshot().version)) as string;
  return saveFile(exportFileName(savedWords(ids.length), 'txt', today), textFile(text));
}
