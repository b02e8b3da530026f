// The practice hands as the core keeps them (`practice_hands` and the five commands beside
// it): a spot of the odds calculator with the chances counted on the page, under a name.

export interface PracticeSeat {
  // 0 is the user's seat; seat n is shown as "Player {{number}}" with n + 1.
  seat: number;
  cards: string[];
  win: number;
  tie: number;
  // The kind of hand made with the board (0 high card to 8 straight flush); null preflop.
  made: number | null;
}

export interface PracticeSpot {
  seats: PracticeSeat[];
  board: string[];
  exact: boolean;
  deals: number;
}

export interface PracticeHand {
  id: number;
  name: string;
  savedAt: string;
  spot: PracticeSpot;
}

export const MOST_PRACTICE_HANDS = 500;
export const PRACTICE_NAME_CHARS = 80;

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null;
const isText = (value: unknown): value is string => typeof value === 'string';

function readSeat(value: unknown): PracticeSeat | null {
  if (!isObject(value)) return null;
  const { seat, cards, win, tie, made } = value;
  if (typeof seat !== 'number' || !Array.isArray(cards) || !cards.every(isText)) return null;
  if (typeof win !== 'number' || typeof tie !== 'number') return null;
  if (made !== null && made !== undefined && typeof made !== 'number') return null;
  return { seat, cards: [...cards], win, tie, made: typeof made === 'number' ? made : null };
}

// A hand as the core answers it, or null when its shape is not a practice hand's.
export function readPracticeHand(value: unknown): PracticeHand | null {
  if (!isObject(value) || typeof value.id !== 'number' || !isText(value.name) || !isText(value.savedAt)) return null;
  const spot = value.spot;
  if (!isObject(spot) || !Array.isArray(spot.seats) || !Array.isArray(spot.board) || !spot.board.every(isText)) return null;
  const seats = spot.seats.map(readSeat);
  if (seats.some((seat) => seat === null) || typeof spot.exact !== 'boolean' || typeof spot.deals !== 'number') return null;
  return {
    id: value.id,
    name: value.name,
    savedAt: value.savedAt,
    spot: { seats: seats as PracticeSeat[], board: [...spot.board], exact: spot.exact, deals: spot.deals },
  };
}
