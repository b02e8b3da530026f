// The sentences the core answers with that the pages show translated: its refusals, which are
// plain sentences rather than failures. Any other text from the core is shown as written.
import { msg } from '../i18n/msg';

export const CORE_SENTENCES: ReadonlySet<string> = new Set([
  msg('A screen name cannot be empty'),
  msg('A screen name cannot hold line breaks or tabs'),
  msg('An import is already running'),
  msg('No equity while Winamax, Party Poker or GGPoker is open'),
  msg('Only your own accounts can be added: confirm that this one is yours'),
  msg('That account was not in the restored backup'),
  msg('That folder holds far more than hand histories: choose the one the client saves them into'),
  msg('That is not a folder'),
  msg('That is not the Party Poker folder: choose the folder it was installed into'),
  msg('That is not the PokerStars folder: choose the folder it was installed into'),
  msg('That is not the Winamax folder: choose the folder it was installed into'),
  msg('That is not there any more'),
  msg('That is too long for a screen name'),
]);

// The text of a rejection from the core as the page shows it: a known sentence in the page's
// language, any other text as the core wrote it.
export function coreSentence(text: string, t: (key: string) => string): string {
  return CORE_SENTENCES.has(text) ? t(text) : text;
}
