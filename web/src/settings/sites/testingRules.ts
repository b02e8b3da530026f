// The label of the testing warning's "Proceed" button while it waits: the seconds left, then
// "Proceed".
import { msg } from '../../i18n/msg';

export const PROCEED_WAIT_SECONDS = 3;

export function proceedLabel(secondsLeft: number): { text: string; values?: { seconds: number } } {
  return secondsLeft > 0 ? { text: msg('Proceed in {{seconds}}…'), values: { seconds: secondsLeft } } : { text: msg('Proceed') };
}
