// The Hands page's export as text: when its button is there, what it says, and which of the
// hands read may leave. Up to 500 hands go, in the list's order; Winamax hands never leave as
// text, GGPoker hands not at all, nor the hands of a site whose running client forbids review.
import type { ParsedHand } from '../format/parsedHand';
import { msg } from '../i18n/msg';
import { chosenSites } from './filters/filterRules';
import { forbiddenSites } from './filters/forClients';
import type { Restrictions } from '../shell/restrictions';
import { canShareHand } from '../shell/sharing';

export const EXPORT_LIMIT = 500;

export const WINAMAX_BLOCKED = msg('Winamax’s rules allow no sharing of its hands with anyone, a coach included.');
export const WINAMAX_LEFT_OUT = msg('Winamax hands are left out: its rules allow no sharing of its hands with anyone, a coach included.');

type Clients = Pick<Restrictions, 'ggpokerOpen' | 'partypokerOpen'>;

// A sentence of the button: its key and the values put in it (`count` for a plural one).
export interface ButtonSentence {
  key: string;
  n?: number;
  count?: number;
  site?: string;
}

export interface ExportButton {
  label: ButtonSentence;
  title: ButtonSentence[];
  disabled: boolean;
}

// The sites the export covers: those the filter names, else the user's.
export function exportSites(filter: { site: string | null; sites?: string[] }, userSites: readonly string[]): string[] {
  const chosen = chosenSites(filter);
  return chosen.length > 0 ? chosen : [...userSites];
}

// None when the button is not shown: no hands, a covered site forbidden now, or GGPoker covered.
export function exportButton(total: number, sites: readonly string[], clients: Clients): ExportButton | null {
  const forbidden = forbiddenSites({ ...clients, anyClientOpen: false });
  if (total === 0 || sites.includes('ggpoker') || sites.some((site) => forbidden.includes(site))) return null;
  const many = total > EXPORT_LIMIT;
  const label = many ? { key: msg('Export {{n}} as text'), n: EXPORT_LIMIT } : { key: msg('Export as text') };
  const what = many
    ? { key: msg('The first {{n}} hands in this order, as text'), n: EXPORT_LIMIT }
    : { key: msg('These hands, in this order, as text') };
  if (sites.length > 0 && sites.every((site) => site === 'winamax')) return { label, title: [{ key: WINAMAX_BLOCKED }], disabled: true };
  return { label, title: sites.includes('winamax') ? [what, { key: WINAMAX_LEFT_OUT }] : [what], disabled: false };
}

// The hands read that may leave as text now.
export function exportable(hands: readonly (ParsedHand | null)[], clients: Clients): ParsedHand[] {
  const forbidden = forbiddenSites({ ...clients, anyClientOpen: false });
  return hands.filter((hand): hand is ParsedHand => hand !== null && canShareHand(hand.site) && !forbidden.includes(hand.site));
}
