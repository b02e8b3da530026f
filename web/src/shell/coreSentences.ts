// The sentences the core answers with that the pages show translated: its refusals, which are
// plain sentences rather than failures. Any other text from the core is shown as written.
import { msg } from '../i18n/msg';

export const CORE_SENTENCES: ReadonlySet<string> = new Set([
  // the ideas board's own sentences (the service's messages are shown as it wrote them)
  msg('A name of 3 to 24 characters.'),
  msg('That file is over 10 MB.'),
  msg('That is no longer on the board.'),
  msg('The file did not reach the app.'),
  msg('The ideas board answered something this version of the app does not understand. Update the app and try again.'),
  msg('The ideas board could not be reached. Check your connection and try again.'),
  msg('The ideas board is not open in this version of the app.'),
  msg('Too much at once: wait a minute and try again.'),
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
