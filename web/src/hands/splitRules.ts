// The split view of the Hands page: the list and the replayer side by side when the content
// area holds the list's full width, the 24-pixel handle and the replay window's width. The
// list's share of the width (less the handle) is kept in local storage as "handsSplit" and
// clamped so that neither column is squeezed below its width.
import { sameHand, type HandRef } from '../shell/handRefs';
import { REPLAY_WIDTH } from '../shell/replayWindow';

export const SPLIT_KEY = 'handsSplit';
export const DEFAULT_SPLIT = 0.4;
export const HANDLE_WIDTH = 24;
export const SPLIT_STEP = 0.02;

// The width of the content area that the split view needs.
export function splitNeeds(listWidth: number): number {
  return listWidth + HANDLE_WIDTH + REPLAY_WIDTH;
}

export function readSplit(storage: Pick<Storage, 'getItem'> | undefined): number {
  try {
    const stored = Number(storage?.getItem(SPLIT_KEY) ?? Number.NaN);
    return stored > 0 && stored < 1 ? stored : DEFAULT_SPLIT;
  } catch {
    return DEFAULT_SPLIT;
  }
}

// The share used in `width` pixels for a list that needs `listWidth`: raised to the list's
// width, lowered to leave the replayer its own; 0.4 when both cannot hold.
export function clampSplit(share: number, width: number, listWidth: number): number {
  const room = width - HANDLE_WIDTH;
  if (room <= 0) return DEFAULT_SPLIT;
  const low = listWidth / room;
  const high = 1 - REPLAY_WIDTH / room;
  if (low > high) return DEFAULT_SPLIT;
  return Math.min(high, Math.max(low, share));
}

// The share at the pointer's place in a view starting at `left`, `width` wide.
export function shareAt(pointerX: number, left: number, width: number): number {
  const room = width - HANDLE_WIDTH;
  return room > 0 ? (pointerX - left - HANDLE_WIDTH / 2) / room : DEFAULT_SPLIT;
}

// Arrow Left and Right move the handle by 0.02.
export function keyedSplit(key: string, share: number): number | null {
  if (key === 'ArrowLeft') return share - SPLIT_STEP;
  if (key === 'ArrowRight') return share + SPLIT_STEP;
  return null;
}

// The replayer's list beside the hand list: `hand_ids`' answer once it holds the open hand,
// else (before it answers, after it failed, or once the hand left the list) that hand alone.
export function replayList(open: HandRef, answer: readonly HandRef[] | undefined): readonly HandRef[] {
  return answer && answer.some((ref) => sameHand(ref, open)) ? answer : [open];
}
