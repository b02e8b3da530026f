// The sample pop-up of the editor's previews: where it stands beside the previewed panel, how
// tall the preview grows to hold it, its note and its showdowns. The showdowns are sample
// hands of our own, the first five in which a player other than the hero showed cards, with
// that player renamed as the previewed one.
import type { ParsedHand } from '../../format/parsedHand';
import type { NoteRecord } from '../notes/noteKey';
import type { Box } from '../popup/placeBeside';
import { placeBeside, Placed } from '../popup/placeBeside';

export type PreviewKind = 'closeUp' | 'table';

export const POPUP_MARGIN = 8;
// Past the width handle that stands at the panel's right edge: wider in the close-up, zoomed.
const HANDLE_GAPS: Record<PreviewKind, number> = { closeUp: 44, table: 28 };
export const MIN_POPUP_PREVIEW_HEIGHT = 224;

export function popupGap(preview: PreviewKind, handle: boolean): number {
  return handle ? HANDLE_GAPS[preview] : POPUP_MARGIN;
}

// The preview's height with the pop-up in it: the content's, and room for the pop-up with its
// margins, at least 224 pixels.
export function popupPreviewHeight(content: number, popup: { height: number }): number {
  return Math.max(MIN_POPUP_PREVIEW_HEIGHT, content, popup.height + 2 * POPUP_MARGIN);
}

// The pop-up beside the panel inside a preview `width` wide holding `content` pixels.
export function placePreviewPopup(
  anchor: Box,
  popup: { width: number; height: number },
  preview: { width: number; content: number },
  kind: PreviewKind,
  handle: boolean,
): Placed & { height: number } {
  const height = popupPreviewHeight(preview.content, popup);
  const bounds = { left: 0, top: 0, width: preview.width, height };
  return { ...placeBeside(anchor, popup, bounds, popupGap(kind, handle), POPUP_MARGIN), height };
}

export const SAMPLE_NOTE: NoteRecord = {
  note: 'Folds to a 3-bet unless deep. Calls down light with any pair.',
  updatedAt: '2026-10-16T12:00:00.000Z',
};

const HERO = 'Hero';
const SHOWER = 'Villain';

// One sample hand: the hero against one player, the cards each showed, the board and who won.
function sampleHand(id: number, local: string, board: string[], shown: [string, string[]][], winner: string, pot: number): ParsedHand {
  return {
    id,
    site: 'pokerstars',
    format: 'regular',
    playedAt: { local, zone: 'UTC' },
    table: 'Sample',
    maxSeats: 6,
    buttonSeat: 1,
    smallBlind: 50,
    bigBlind: 100,
    currency: 'usd',
    tournament: null,
    seats: [
      { number: 1, player: HERO, stack: 10_000, sittingOut: false },
      { number: 2, player: SHOWER, stack: 10_000, sittingOut: false },
    ],
    hero: { player: HERO, cards: shown.find(([p]) => p === HERO)?.[1] ?? ['As', 'Kd'] },
    actions: [],
    board,
    uncalled: [],
    collected: [{ player: winner, amount: pot }],
    shown: shown.map(([player, cards]) => ({ player, cards })),
    totalPot: pot,
    rake: 0,
    finishes: [],
    bounties: [],
  };
}

// Newest first, as the core answers a player's shown hands. The third is the hero's alone.
const SAMPLE_HANDS: readonly ParsedHand[] = [
  sampleHand(
    6,
    '2026-10-16T11:48:00',
    ['Qs', '9h', '4d', '4c', '2s'],
    [
      [SHOWER, ['Qd', 'Jd']],
      [HERO, ['Ah', 'Qc']],
    ],
    HERO,
    2_400,
  ),
  sampleHand(5, '2026-10-16T11:31:00', ['8c', '7c', '2h', 'Kd', '5s'], [[SHOWER, ['9s', '9d']]], SHOWER, 1_150),
  sampleHand(4, '2026-10-16T11:17:00', ['Ac', 'Td', '6h', '3s', '3d'], [[HERO, ['Ad', 'Kc']]], HERO, 900),
  sampleHand(
    3,
    '2026-10-16T10:56:00',
    ['Jh', 'Th', '3c', '7h', 'Ks'],
    [
      [SHOWER, ['6h', '5h']],
      [HERO, ['Js', 'Jc']],
    ],
    SHOWER,
    5_800,
  ),
  sampleHand(
    2,
    '2026-10-16T10:40:00',
    ['5d', '5c', '9s', 'Qh', '2d'],
    [
      [SHOWER, ['Ks', '2c']],
      [HERO, ['Tc', 'Td']],
    ],
    HERO,
    3_100,
  ),
  sampleHand(
    1,
    '2026-10-16T10:22:00',
    ['Kh', '8s', '3h', '8d', 'Ah'],
    [
      [SHOWER, ['Ac', '7d']],
      [HERO, ['Qs', 'Qd']],
    ],
    SHOWER,
    4_450,
  ),
  sampleHand(
    0,
    '2026-10-16T10:05:00',
    ['Tc', '6d', '2c', '9c', 'Jd'],
    [
      [SHOWER, ['Th', '9h']],
      [HERO, ['Kd', 'Qd']],
    ],
    SHOWER,
    1_700,
  ),
];

const renamed = (name: string, player: string) => (name === SHOWER ? player : name);

// The first five sample hands in which a player other than the hero showed, that player
// named `player`.
export function sampleShowdowns(player: string): ParsedHand[] {
  return SAMPLE_HANDS.filter((hand) => hand.shown.some((s) => s.player !== HERO))
    .slice(0, 5)
    .map((hand) => ({
      ...hand,
      seats: hand.seats.map((seat) => ({ ...seat, player: renamed(seat.player, player) })),
      collected: hand.collected.map((c) => ({ ...c, player: renamed(c.player, player) })),
      shown: hand.shown.map((s) => ({ ...s, player: renamed(s.player, player) })),
    }));
}
