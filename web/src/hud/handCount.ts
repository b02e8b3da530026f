// The hand count as panels show it: as it is below 1,000, else thousands with one decimal and "k".
import { formatNumber } from './stats';

export function handCountText(hands: number, locale = 'en-US'): string {
  if (hands < 1000) return formatNumber(hands, locale);
  return `${formatNumber(Math.round(hands / 100) / 10, locale, 1)}k`;
}
