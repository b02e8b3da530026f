// The calculator's status lines: Classic's line beside the table and its caption under the
// board, and the status of the table in the header of the Casino and themed layouts.
import { whole } from '../format/numbers';
import { msg } from '../i18n/msg';
import type { Counted } from './oddsCount';
import { boardReady, type Street } from './oddsTable';

type Translate = (key: string, values?: Record<string, unknown>) => string;

export interface StatusInput {
  playing: number;
  boardCount: number;
  // The result of the cards on the table, when it is counted (an older one is not).
  fresh: Counted | null;
}

export const STREET_NAMES: Record<Street, string> = {
  Preflop: msg('Preflop'),
  Flop: msg('Flop'),
  Turn: msg('Turn'),
  River: msg('River'),
  'Finish the flop': msg('Finish the flop'),
};

const FLOP_UNFINISHED = msg('The flop is three cards: add the rest of it.');

export function classicStatus({ playing, boardCount, fresh }: StatusInput, locale: string, t: Translate): string {
  if (playing < 2) return t('Give two players or more both their cards to see the odds.');
  if (!boardReady(boardCount)) return t(FLOP_UNFINISHED);
  if (!fresh) return t('Counting…');
  const values = { count: playing, deals: whole(fresh.deals, locale) };
  return fresh.exact
    ? t('{{count}} players. Every one of {{deals}} deals counted.', values)
    : t('{{count}} players. {{deals}} deals sampled: within about half a percent.', values);
}

export function tableStatus({ playing, boardCount, fresh }: StatusInput, locale: string, t: Translate): string {
  if (!boardReady(boardCount)) return t(FLOP_UNFINISHED);
  if (playing < 2) return t('Give two players or more both their cards.');
  if (!fresh) return t('Counting…');
  const deals = whole(fresh.deals, locale);
  return fresh.exact ? t('Every one of {{deals}} deals counted.', { deals }) : t('{{deals}} deals sampled.', { deals });
}

// Classic's caption under the board, from the result shown (maybe an older one).
export function boardCaption(street: Street, shown: Counted | null, t: Translate): string {
  if (street === 'Finish the flop') return t(FLOP_UNFINISHED);
  if (street === 'Preflop') return t('Before the flop');
  if (shown?.exact) return t('{{street}}, every card to come counted', { street: t(STREET_NAMES[street]) });
  return t(STREET_NAMES[street]);
}
