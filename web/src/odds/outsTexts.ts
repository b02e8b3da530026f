// The texts of a seat's outs in the three families of layouts: Classic's box (a count line and
// a chance line), Casino's line and the themed designs' shorter line, with the hover title
// that lists the cards. A seat that is ahead, or a spot off the flop and turn, shows none.
import type { Outs } from '../equity/odds';
import { chanceText } from '../equity/odds';
import { cardText } from '../format/cards';
import { outsChances } from './oddsCount';

export type LayoutFamily = 'classic' | 'casino' | 'themed';

export interface OutsTexts {
  // Classic: the count line; Casino and themed: the one line.
  line: string;
  // Classic only: the chances, when there are winning outs.
  chances: string | null;
  // The hover title: the cards, or why there are none.
  title: string | null;
}

type Translate = (key: string, values?: Record<string, unknown>) => string;

// "Outs: A♠ K♥ 2♦ (split)": the winning cards first, then each split card.
export function outsList(outs: Outs, t: Translate): string {
  const cards = [...outs.wins.map(cardText), ...outs.ties.map((card) => t('{{card}} (split)', { card: cardText(card) }))];
  return t('Outs: {{list}}', { list: cards.join(' ') });
}

export function outsTexts(
  family: LayoutFamily,
  outs: Outs | null,
  share: { win: number; tie: number },
  cardsToCome: 1 | 2,
  locale: string,
  t: Translate,
): OutsTexts | null {
  if (!outs || outs.ahead) return null;
  const count = outs.wins.length;
  const split = outs.ties.length;
  const { next, river } = outsChances(outs, cardsToCome);
  // Only the counted sentences get `count`: given it, a sentence is looked up by its plural form.
  const chances = { split, next: chanceText(next, locale), river: river === null ? '' : chanceText(river, locale) };
  const values = { ...chances, count };
  const title = count + split > 0 ? outsList(outs, t) : null;
  const flop = cardsToCome === 2;
  if (family === 'classic') {
    if (count + split === 0)
      return { line: t('{{count}} outs', { count: 0 }), chances: null, title: t('No card puts this hand ahead on the next street') };
    const line = split > 0 ? t('{{count}} outs + {{split}} to split', values) : t('{{count}} outs', values);
    const chanceLine =
      count === 0 ? null : flop ? t('{{next}} next card · {{river}} by the river', chances) : t('{{next}} next card', chances);
    return { line, chances: chanceLine, title };
  }
  const dead = share.win + share.tie === 0;
  if (count === 0 && split > 0) return { line: t('{{split}} to split', chances), chances: null, title };
  if (count === 0) {
    if (family === 'casino') return { line: dead ? t('Drawing dead') : t('No outs on the next card'), chances: null, title: null };
    return { line: dead ? t('drawing dead') : t('no outs on the next card'), chances: null, title: null };
  }
  if (family === 'casino') {
    const line = flop
      ? t('{{count}} outs · {{next}} next card · {{river}} by the river', values)
      : t('{{count}} outs · {{next}} next card', values);
    return { line, chances: null, title };
  }
  const line = flop ? t('{{count}} outs · {{next}} next · {{river}} river', values) : t('{{count}} outs · {{next}} next', values);
  return { line, chances: null, title };
}
