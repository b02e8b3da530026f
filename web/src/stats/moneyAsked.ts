// The kind of money the Statistics page asks for. Tournaments ask none. For cash the wanted
// money is the saved one, else the display currency; before any answer the page asks for it,
// after one it asks for it only when the newest answer lists it among the kinds of money the
// user has, else for the first kind listed (none when there is none or it is unknown). An
// answer is shown only when its money is the money asked.
import type { MoneyKind } from './statRecords';
import type { StatisticsGame } from './statisticsSettings';

const KNOWN = ['eur', 'usd', 'gbp', 'cad', 'play'];

export function moneyToAsk(game: StatisticsGame, wanted: string | null, kinds: readonly MoneyKind[] | null): string | null {
  if (game === 'tournament') return null;
  if (kinds === null) return wanted;
  if (wanted !== null && kinds.some((kind) => kind.money === wanted)) return wanted;
  const first = kinds[0]?.money;
  return first !== undefined && KNOWN.includes(first) ? first : null;
}

export function answersAsked(answerMoney: string | null, asked: string | null): boolean {
  return answerMoney === asked;
}
