// Exporting the listed hands as text: the first 500 ids of the list's order (`hand_ids`), each
// hand read with its site (`get_hand`, a few at a time), those that may leave written out in
// order and offered through the save dialog under the export file-name rule.
import type { ParsedHand } from '../format/parsedHand';
import type { Translate } from '../format/translate';
import type { DayClock } from '../query/clock';
import type { HandRef } from '../shell/handRefs';
import type { Restrictions } from '../shell/restrictions';
import { textFile } from '../shell/sharing';
import { exportable, EXPORT_LIMIT } from './exportRules';
import { exportFileName } from './fileNames';
import { handsText } from './handText';

const READS_AT_ONCE = 8;

export interface ExportRequest {
  filter: unknown;
  order: string;
  clock: DayClock;
}

export interface ExportServices {
  call: <T>(command: string, args: Record<string, unknown>) => Promise<T>;
  save: (name: string, content: Blob) => Promise<boolean>;
  // The running clients as they are when the hands have been read.
  clients: () => Pick<Restrictions, 'ggpokerOpen' | 'partypokerOpen'>;
  t: Translate;
  locale: string;
}

async function readHands(refs: readonly HandRef[], call: ExportServices['call']): Promise<(ParsedHand | null)[]> {
  const hands: (ParsedHand | null)[] = new Array(refs.length).fill(null);
  let next = 0;
  const worker = async () => {
    while (next < refs.length) {
      const at = next++;
      hands[at] = await call<ParsedHand | null>('get_hand', { id: refs[at].id, site: refs[at].site });
    }
  };
  await Promise.all(Array.from({ length: Math.min(READS_AT_ONCE, refs.length) }, worker));
  return hands;
}

// Answers whether the file was saved (false when the dialog was closed); a failure rejects.
export async function exportHands(request: ExportRequest, services: ExportServices): Promise<boolean> {
  const { filter, order, clock } = request;
  const refs = await services.call<HandRef[]>('hand_ids', { filter, order, limit: EXPORT_LIMIT, clock });
  const hands = exportable(await readHands(refs, services.call), services.clients());
  const words = services.t('{{count}} hands', { count: hands.length });
  return services.save(exportFileName(words, 'txt', clock.today), textFile(handsText(hands, services.t, services.locale)));
}
