// The dialog "Report a bug" as a state: the text the user writes and the phase of its send.
// Each send carries a number; an answer is taken only when no later send, close or cancel came
// since, and a rejected call reads as "notDelivered". The text lives as long as the Help page
// and is emptied only by closing after "sent".
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';

export type BugReportDelivery = 'sent' | 'unavailable' | 'notDelivered' | 'reportsOff';
export type BugPhase = 'writing' | 'sending' | BugReportDelivery;

export const SHORTEST_REPORT = 10;

export interface BugDialogState {
  text: string;
  phase: BugPhase;
  // The number of the latest send, close or cancel: an answer of an earlier send is dropped.
  turn: number;
}

export const FRESH_BUG_DIALOG: BugDialogState = { text: '', phase: 'writing', turn: 0 };

export function canSend(state: BugDialogState): boolean {
  return state.phase !== 'sending' && state.phase !== 'sent' && state.text.trim().length >= SHORTEST_REPORT;
}

// Typing hides an alert and returns to writing.
export function typed(state: BugDialogState, text: string): BugDialogState {
  return { ...state, text, phase: state.phase === 'sending' ? 'sending' : 'writing' };
}

export function sendStarted(state: BugDialogState): BugDialogState {
  return { ...state, phase: 'sending', turn: state.turn + 1 };
}

// The answer of the send numbered `turn`: a delivery, or null for a rejected call.
export function answered(state: BugDialogState, turn: number, delivery: BugReportDelivery | null): BugDialogState {
  if (turn !== state.turn || state.phase !== 'sending') return state;
  return { ...state, phase: isDelivery(delivery) ? delivery : 'notDelivered' };
}

// Cancel, Esc or Close: an answer still to come is dropped; the text goes only after "sent".
export function closed(state: BugDialogState): BugDialogState {
  return { text: state.phase === 'sent' ? '' : state.text, phase: 'writing', turn: state.turn + 1 };
}

export function isDelivery(value: unknown): value is BugReportDelivery {
  return value === 'sent' || value === 'unavailable' || value === 'notDelivered' || value === 'reportsOff';
}

// The send of the application (`send_bug_report`), or "unavailable" outside it.
export async function sendBugReport(description: string): Promise<BugReportDelivery | null> {
  if (!isDesktop()) return 'unavailable';
  const answer = await callCommand<unknown>('send_bug_report', { description: description.trim() });
  return isDelivery(answer) ? answer : null;
}
