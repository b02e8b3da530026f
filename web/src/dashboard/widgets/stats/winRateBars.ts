// The win-rate bars of the report widgets: the report's rows labelled and ordered as the
// Reports page does (every weekday or hour present, empty ones added), each row's big blinds
// per 100 hands, the scale set by the rows of at least 100 hands (a smaller row is clamped to
// it and dimmed), the axis around zero, the hour labels under columns, and the Hands page cut
// of one bar.
import type { Translate } from '../../../format/translate';
import type { HandFilter } from '../../../hands/filters/filterRules';
import { msg } from '../../../i18n/msg';
import { groupLabel, naturalOrder } from '../../../stats/reports/reportGroupings';
import { rowFigures, type ReportRow } from '../../../stats/reports/reportRows';

export type BarGrouping = 'stakes' | 'tableSize' | 'weekday' | 'hour' | 'sessionLength' | 'position';

// Rows with fewer hands are drawn within the scale of the others, dimmed.
export const STEADY_HANDS = 100;
export const DIM_OPACITY = 0.45;

export interface WinRateBar {
  key: string;
  label: string;
  hands: number;
  // Big blinds per 100 hands.
  rate: number;
  // The value drawn: the rate, clamped for a row under 100 hands.
  drawn: number;
  dim: boolean;
}

export interface BarChart {
  bars: WinRateBar[];
  // The axis: from the lower of 0 and the lowest drawn value to the higher of 0 and the highest.
  low: number;
  high: number;
}

const FILLED_KEYS: Partial<Record<BarGrouping, number>> = { weekday: 7, hour: 24 };

function emptyRow(key: string): ReportRow {
  return { key, hands: 0, net: 0, netBb: 0, evBb: 0, sawFlop: 0, showdowns: 0, wonAtShowdown: 0 };
}

// The rows with the missing weekdays or hours added, in the Reports page's order.
export function barRows(rows: readonly ReportRow[], grouping: BarGrouping): ReportRow[] {
  const all = [...rows];
  const filled = FILLED_KEYS[grouping];
  if (filled !== undefined) {
    for (let n = 0; n < filled; n++) if (!all.some((row) => row.key === String(n))) all.push(emptyRow(String(n)));
  }
  return all.sort((a, b) => naturalOrder(grouping, a.key, b.key));
}

export function barChart(rows: readonly ReportRow[], grouping: BarGrouping, locale: string, t: Translate): BarChart {
  const rated = barRows(rows, grouping).map((row) => ({ row, rate: rowFigures(row).bbPer100 }));
  const steady = rated.filter(({ row }) => row.hands >= STEADY_HANDS).map(({ rate }) => Math.abs(rate));
  const most = steady.length > 0 ? Math.max(...steady) : Infinity;
  const bars = rated.map(({ row, rate }) => {
    const dim = row.hands < STEADY_HANDS;
    return {
      key: row.key,
      label: groupLabel(grouping, row.key, locale, t),
      hands: row.hands,
      rate,
      drawn: dim ? Math.min(most, Math.max(-most, rate)) : rate,
      dim,
    };
  });
  const drawn = bars.filter((bar) => bar.hands > 0).map((bar) => bar.drawn);
  return { bars, low: Math.min(0, ...drawn), high: Math.max(0, ...drawn) };
}

export function anyHands(rows: readonly ReportRow[]): boolean {
  return rows.some((row) => row.hands > 0);
}

// Where a value falls on the axis, from 0 (its low end) to 1 (its high end).
export function axisShare(value: number, chart: Pick<BarChart, 'low' | 'high'>): number {
  const span = chart.high - chart.low;
  return span > 0 ? (value - chart.low) / span : 0;
}

// The "0" beside the zero line of columns stands only away from the ends.
export function zeroLabelShown(chart: Pick<BarChart, 'low' | 'high'>): boolean {
  const share = axisShare(0, chart);
  return share >= 0.12 && share <= 0.88;
}

// Under hour columns only every third hour is written ("00", "03", …).
export function columnLabel(grouping: BarGrouping, bar: Pick<WinRateBar, 'key' | 'label'>): string {
  if (grouping !== 'hour') return bar.label;
  const hour = Number(bar.key);
  return Number.isInteger(hour) && hour % 3 === 0 ? String(hour).padStart(2, '0') : '';
}

export const TOO_FEW = msg('too few to say much');

// "BTN: +4.2 bb/100 over 350 hands", and " · too few to say much" under 100 hands.
export function barTooltip(bar: WinRateBar, rateText: string, handsText: string, t: Translate): string {
  const over = `${bar.label}: ${t('{{rate}} bb/100 over {{n}} hands', { count: bar.hands, rate: rateText, n: handsText })}`;
  return bar.hands < STEADY_HANDS ? `${over} · ${t(TOO_FEW)}` : over;
}

// The Hands page on one bar: the widget's hand filter cut to that group.
export function barHandsFilter(
  filter: Partial<HandFilter>,
  grouping: BarGrouping,
  bar: Pick<WinRateBar, 'key' | 'label'>,
): Partial<HandFilter> {
  return { ...filter, report: { cuts: [{ grouping, key: bar.key }], positions: [], label: bar.label } };
}
