// The mail links of the ideas board, to the support address: on the ideas side a message with
// the subject of an idea, on the bugs side Help's bug-report message. And, for the plain
// browser only, the addresses the core opens for the two outside actions.
import { bugReportMailLink, SUPPORT_ADDRESS } from '../help/support';
import type { Kind } from './ideasRecords';

export const IDEA_MAIL_SUBJECT = 'Tarvo%20HUD%3A%20an%20idea';

// The e-mail link of a side: a bug report carries `text` and the app's version.
export function boardMailLink(kind: Kind, version: string | null, text = ''): string {
  return kind === 'bug' ? bugReportMailLink(text, version) : `mailto:${SUPPORT_ADDRESS}?subject=${IDEA_MAIL_SUBJECT}`;
}

// What `email_an_idea` and `open_laliga_blocks` open, for the sample board of a plain browser.
export const SUPPORT_IDEA_MAIL = `mailto:${SUPPORT_ADDRESS}?subject=Tarvo%20HUD%20idea`;
export const LALIGA_BLOCKS_PAGE = 'https://hayahora.futbol/';

export { SUPPORT_ADDRESS };
