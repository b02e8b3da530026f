// What the simulator's page is asked to show, read once from its address: the client style
// ("site"), the table's seats and whether a drawing is wanted instead of a picture ("drawn").
// "lab" and "boxes" (HUD lab runs) change nothing here.

export type SimStyle = 'pokerstars' | 'winamax';

export interface SimQuery {
  style: SimStyle;
  seats: number;
  drawn: boolean;
}

// The pictures there are, by style and seat count.
export type SimPicture = 'pokerstars-6' | 'winamax-6';
const PICTURES: readonly string[] = ['pokerstars-6', 'winamax-6'];

// "site" exactly "winamax" gives Winamax, anything else PokerStars; "seats" a whole number from
// 2 to 10, else 6; "drawn" counts by its presence alone.
export function readSimQuery(search: string): SimQuery {
  const params = new URLSearchParams(search);
  const seatsText = params.get('seats');
  const seats = seatsText !== null && /^\d+$/.test(seatsText) ? Number(seatsText) : NaN;
  return {
    style: params.get('site') === 'winamax' ? 'winamax' : 'pokerstars',
    seats: seats >= 2 && seats <= 10 ? seats : 6,
    drawn: params.has('drawn'),
  };
}

// The picture the query asks for: the style, a hyphen and the seats, when there is one and no
// drawing is asked for.
export function pictureOf(query: SimQuery): SimPicture | null {
  if (query.drawn) return null;
  const name = `${query.style}-${query.seats}`;
  return PICTURES.includes(name) ? (name as SimPicture) : null;
}
