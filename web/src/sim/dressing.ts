// What the simulator draws over its PokerStars picture, in the picture's own pixels (997 ×
// 687): the players' names and stacks on the seat plates as the PokerStars sample's first
// hand starts, the pot, the dealer button, the hero's hand, the bet sizes and the action
// buttons. The words are the client's own, shown as an English client shows them.

export const DESIGN_WIDTH = 997;
export const DESIGN_HEIGHT = 687;

export interface DressedPlate {
  name: string;
  under: string; // the stack, or "Sitting Out"
  left: number;
  right: number;
  top: number;
  hero?: boolean;
}

export const PLATES: readonly DressedPlate[] = [
  { name: 'riverrat88', under: '47,477', left: 402, right: 532, top: 80 },
  { name: 'foldmaster', under: '14,900', left: 810, right: 940, top: 146 },
  { name: 'NitPicker42', under: '48,716', left: 843, right: 973, top: 359 },
  { name: 'Tarvo Hero', under: '8,000', left: 465, right: 595, top: 487, hero: true },
  { name: 'luckyduck', under: '32,752', left: 24, right: 154, top: 361 },
  { name: 'tarvofish77', under: 'Sitting Out', left: 56, right: 186, top: 146 },
];
export const SITTING_OUT = 'Sitting Out';
// A plate's column starts this far above its top; its two lines are this far apart.
export const PLATE_RISE = 6;
export const PLATE_LINE_GAP = 11;

export const POT = { text: 'Pot: 756', x: 499, y: 212, size: 14 };
export const DEALER = { text: 'D', x: 541, y: 168, size: 13, disc: 24 };
export const HAND_STRENGTH = { text: 'High card Ace', left: 906, top: 504, size: 12.5 };
export const BET_PRESETS = { labels: ['Min', '50%', 'Pot', 'Max'], xs: [700, 784, 868, 951], y: 557, size: 12.5 };
export const BET_AMOUNT = { text: '400', x: 700, y: 595, size: 16 };
// The bar that hides the picture's own buttons, from its left edge to the picture's right.
export const ACTION_BAR = { left: 661, top: 615, height: 70 };
export const ACTION_BOX = { left: 663, right: 990, top: 617, bottom: 683, gap: 6, radius: 7, size: 19 };
export const ACTIONS: readonly { label: string; amount?: string }[] = [
  { label: 'Fold' },
  { label: 'Call', amount: '200' },
  { label: 'Raise to', amount: '400' },
];

// Each action button's width: the box less its two gaps, in three.
export const ACTION_WIDTH = (ACTION_BOX.right - ACTION_BOX.left - 2 * ACTION_BOX.gap) / ACTIONS.length;
