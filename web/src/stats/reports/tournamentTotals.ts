// The user's tournaments as the reports count them: read from the `tournaments` answer, the
// kinds of money their buy-ins come in, and per buy-in the played, finished and in-the-money
// counts, the average place and the money figures. Cost, net and return on investment are
// all counted over the same tournaments, those whose cost is known (`knownCostTotals`): a
// tournament of unknown cost would otherwise add its prizes to the net without its cost.
import { isPlainObject } from '../../query/jsonValues';

export interface Tournament {
  id: string;
  buyIn: string;
  buyInCents: number | null;
  // A currency code, or "play" for play money and chips.
  money: string;
  costCents: number | null;
  place: number | null;
  finished: boolean;
  prizeCents: number | null;
  bountiesCents: number;
}

const numberOrNull = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : null);

export function readTournaments(value: unknown): Tournament[] | null {
  if (!Array.isArray(value)) return null;
  return value.flatMap((item) => {
    if (!isPlainObject(item) || typeof item.buyIn !== 'string') return [];
    return [
      {
        id: typeof item.id === 'string' ? item.id : String(item.id),
        buyIn: item.buyIn,
        buyInCents: numberOrNull(item.buyInCents),
        money: typeof item.currency === 'string' ? item.currency : 'play',
        costCents: numberOrNull(item.costCents),
        place: numberOrNull(item.place),
        finished: item.finished === true,
        prizeCents: numberOrNull(item.prizeCents),
        bountiesCents: numberOrNull(item.bountiesCents) ?? 0,
      },
    ];
  });
}

// The kinds of money of the tournaments, most tournaments first, then by code.
export function tournamentMoneyKinds(tournaments: readonly Tournament[]): string[] {
  const counts = new Map<string, number>();
  for (const one of tournaments) counts.set(one.money, (counts.get(one.money) ?? 0) + 1);
  return [...counts.entries()].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0)).map(([money]) => money);
}

export interface CostTotals {
  // Over the tournaments whose cost is known; none when no cost is known.
  cost: number | null;
  net: number | null;
  // Net over cost; none when that cost is 0 or unknown.
  roi: number | null;
  counted: number;
  // Tournaments left out for an unknown cost.
  leftOut: number;
}

export function knownCostTotals(tournaments: readonly Pick<Tournament, 'costCents' | 'prizeCents' | 'bountiesCents'>[]): CostTotals {
  let cost = 0;
  let won = 0;
  let counted = 0;
  for (const one of tournaments) {
    if (one.costCents === null) continue;
    counted += 1;
    cost += one.costCents;
    won += (one.prizeCents ?? 0) + one.bountiesCents;
  }
  if (counted === 0) return { cost: null, net: null, roi: null, counted, leftOut: tournaments.length };
  const net = won - cost;
  return { cost, net, roi: cost > 0 ? net / cost : null, counted, leftOut: tournaments.length - counted };
}

export interface BuyInRow {
  buyIn: string;
  buyInCents: number | null;
  played: number;
  finished: number;
  inTheMoney: number;
  // Of the finished ones; none when none finished.
  inTheMoneyShare: number | null;
  averagePlace: number | null;
  totals: CostTotals;
}

const wonMoney = (one: Tournament) => one.place === 1 || (one.prizeCents ?? 0) > 0;

// The tournaments of one kind of money, per buy-in text, the highest buy-in per entry first.
export function buyInRows(tournaments: readonly Tournament[], money: string | null): BuyInRow[] {
  const groups = new Map<string, Tournament[]>();
  for (const one of tournaments) {
    if (money !== null && one.money !== money) continue;
    const group = groups.get(one.buyIn);
    if (group) group.push(one);
    else groups.set(one.buyIn, [one]);
  }
  const rows = [...groups.entries()].map(([buyIn, group]): BuyInRow => {
    const finished = group.filter((one) => one.finished);
    const inTheMoney = finished.filter(wonMoney).length;
    const places = group.flatMap((one) => (one.place === null ? [] : [one.place]));
    const cents = group.map((one) => one.buyInCents).filter((c): c is number => c !== null);
    return {
      buyIn,
      buyInCents: cents.length ? Math.max(...cents) : null,
      played: group.length,
      finished: finished.length,
      inTheMoney,
      inTheMoneyShare: finished.length ? inTheMoney / finished.length : null,
      averagePlace: places.length ? places.reduce((a, b) => a + b, 0) / places.length : null,
      totals: knownCostTotals(group),
    };
  });
  return rows.sort((a, b) => (b.buyInCents ?? -1) - (a.buyInCents ?? -1) || (a.buyIn < b.buyIn ? -1 : a.buyIn > b.buyIn ? 1 : 0));
}
