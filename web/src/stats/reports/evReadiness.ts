// Whether a page may show all-in EV figures: the restriction texts for the sites of its scope
// (none while no restriction applies) and the readiness of an answer that counts the all-ins
// still waiting for their EV (`pendingAllIns`).
import { msg } from '../../i18n/msg';

export const EV_HIDDEN_WHILE_OPEN = msg('All-in EV hidden while Winamax, Party Poker or another client banning equity is open');
export const EV_LEFT_OUT_OF_FILE = msg(
  'All-in EV is left out of the file while Winamax, Party Poker or another client banning equity is open',
);
export const NO_EV_ON_WINAMAX = msg('No all-in EV on Winamax hands: its rules allow no equity calculator');

// `sites`: the sites of the scope, empty for every site; `banned`: a client banning equity is
// open (or the check has not answered). A file export says so in words of its own.
export function evRestriction(sites: readonly string[], banned: boolean, forFile = false): string | null {
  if (banned) return forFile ? EV_LEFT_OUT_OF_FILE : EV_HIDDEN_WHILE_OPEN;
  if (sites.length > 0 && sites.every((site) => site === 'winamax')) return NO_EV_ON_WINAMAX;
  return null;
}

export function evReady(restriction: string | null, answer: { pendingAllIns: number } | null | undefined): boolean {
  return restriction === null && !!answer && answer.pendingAllIns === 0;
}
