// Today beside all time: the two result blocks of `hero_statistics` (`today`, `summary`) read
// defensively, and the table's rows in groups: hands played; then for cash the win rate and
// the money won, for tournaments the tournaments played, won per tournament, total winnings,
// return on investment and in the money; then flops seen and won without showdown. A figure
// without a value shows "–".
import { signedAmount, signedMoney, type Currency } from '../../../format/money';
import { percent, signedFixed, signedPercent, whole } from '../../../format/numbers';
import type { Translate } from '../../../format/translate';
import { msg } from '../../../i18n/msg';
import { isPlainObject } from '../../../query/jsonValues';
import type { StatisticsGame } from './statisticsAsks';

export interface ResultBlock {
  hands: number;
  bbPer100: number | null;
  chipsWon: number;
  // A currency, "play", or none.
  cashKind: string | null;
  tournaments: number;
  tournamentNetCents: number;
  tournamentCurrency: string;
  roi: number | null;
  roiLeftOut: number;
  inTheMoney: number | null;
  flopsSeen: number | null;
  wonWithoutShowdown: number | null;
}

const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const count = (value: unknown): number => Math.max(0, finite(value) ?? 0);

export function readResultBlock(value: unknown): ResultBlock | null {
  if (!isPlainObject(value)) return null;
  return {
    hands: count(value.hands),
    bbPer100: finite(value.bbPer100),
    chipsWon: finite(value.chipsWon) ?? 0,
    cashKind: typeof value.cashKind === 'string' ? value.cashKind : null,
    tournaments: count(value.tournaments),
    tournamentNetCents: finite(value.tournamentNetCents) ?? 0,
    tournamentCurrency: typeof value.tournamentCurrency === 'string' ? value.tournamentCurrency : 'eur',
    roi: finite(value.roi),
    roiLeftOut: count(value.roiLeftOut),
    inTheMoney: finite(value.inTheMoney),
    flopsSeen: finite(value.flopsSeen),
    wonWithoutShowdown: finite(value.wonWithoutShowdown),
  };
}

// All time (`summary`) and today, or none when the answer holds neither.
export function readTodayAnswer(value: unknown): { allTime: ResultBlock; today: ResultBlock } | null {
  if (!isPlainObject(value)) return null;
  const allTime = readResultBlock(value.summary);
  const today = readResultBlock(value.today);
  return allTime && today ? { allTime, today } : null;
}

export interface TodayRow {
  label: string;
  today: string;
  allTime: string;
  // The all-time cell's tooltip.
  allTimeTip?: string;
}

const NONE = '–';
const CURRENCIES = new Set(['eur', 'usd', 'gbp', 'cad']);
const asCurrency = (kind: string): Currency => (CURRENCIES.has(kind) ? (kind as Currency) : 'eur');

export const ROI_KNOWN_ONLY = msg('return on the buy-ins known, tournaments without one left out');

function cashWon(block: ResultBlock, locale: string): string {
  if (block.hands === 0 || block.cashKind === null) return NONE;
  return signedAmount(block.chipsWon, locale, block.cashKind === 'play' ? null : asCurrency(block.cashKind));
}

function orNone<T>(value: T | null, write: (value: T) => string): string {
  return value === null ? NONE : write(value);
}

export function todayRows(game: StatisticsGame, today: ResultBlock, allTime: ResultBlock, locale: string, t: Translate): TodayRow[][] {
  const both = (label: string, cell: (block: ResultBlock) => string): TodayRow => ({
    label: t(label),
    today: cell(today),
    allTime: cell(allTime),
  });
  const share = (pick: (block: ResultBlock) => number | null) => (block: ResultBlock) => orNone(pick(block), (v) => percent(v, locale));
  const tournamentMoney = (cents: (block: ResultBlock) => number) => (block: ResultBlock) =>
    block.tournaments === 0 ? NONE : signedMoney(cents(block), locale, asCurrency(block.tournamentCurrency));
  const middle =
    game === 'cash'
      ? [
          both(msg('Big blinds won / 100 hands'), (b) => (b.hands === 0 ? NONE : signedFixed(b.bbPer100, locale, 1))),
          both(msg('Won at cash games'), (b) => cashWon(b, locale)),
        ]
      : [
          both(msg('Tournaments played'), (b) => whole(b.tournaments, locale)),
          both(
            msg('Won per tournament'),
            tournamentMoney((b) => Math.round(b.tournamentNetCents / b.tournaments)),
          ),
          both(
            msg('Total winnings'),
            tournamentMoney((b) => b.tournamentNetCents),
          ),
          {
            ...both(msg('Return on investment'), (b) => orNone(b.roi, (v) => signedPercent(v, locale))),
            ...(allTime.roiLeftOut > 0 ? { allTimeTip: t(ROI_KNOWN_ONLY) } : {}),
          },
          both(
            msg('In the money'),
            share((b) => b.inTheMoney),
          ),
        ];
  return [
    [both(msg('Hands played'), (b) => whole(b.hands, locale))],
    middle,
    [
      both(
        msg('Flops seen'),
        share((b) => b.flopsSeen),
      ),
      both(
        msg('Won without showdown'),
        share((b) => b.wonWithoutShowdown),
      ),
    ],
  ];
}
