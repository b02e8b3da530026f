import { describe, expect, it } from 'vitest';
import german from '../i18n/locales/de.json';
import { POSITIONS, RANK_WORDS, SUIT_WORDS, cardWords } from './cards';
import { minutesText, relativeTime } from './dates';
import { CATEGORY_NAMES } from './handCategories';
import { madeHand, MOVE_WORDS, preflopLine, preflopSpot } from '../equity/heroPlay';
import { CURRENCY_NAMES, stakes, tableOfHand, tableSize } from './money';
import { PERIOD_LABELS } from './period';
import { CAPTION_SENTENCES } from './replaySteps';

// Every sentence the helpers hand to the translator, found by running them with a translator
// that records its keys, beside the lists they show from.
function sentencesUsed(): Set<string> {
  const used = new Set<string>();
  const t = (key: string, values?: Record<string, unknown>) => {
    used.add(values && 'count' in values ? `${key}_other` : key);
    return key;
  };
  const now = Date.UTC(2026, 8, 20);
  for (const minutes of [0, 5, 90, 60 * 5, 60 * 30, 60 * 24 * 5, 60 * 24 * 20, 60 * 24 * 90])
    relativeTime(now - minutes * 60_000, now, 'en-US', 'UTC', t);
  for (const minutes of [5, 60, 90]) minutesText(minutes, t);
  for (const [raises, callers] of [
    [0, 0],
    [0, 1],
    [1, 0],
    [1, 1],
    [2, 0],
    [2, 1],
  ])
    preflopSpot({ raises, callers }, t);
  preflopLine({ raises: 1, callers: 0, moves: [{ kind: 'raise', bet: 3 }] }, t);
  const play = {
    cards: ['Ah', 'Kh'],
    showdown: true,
    preflop: { raises: 0, callers: 0, moves: [] },
    postflop: { flop: [], turn: [], river: [] },
  };
  madeHand(play, ['2c', '3d', '9s'], t);
  madeHand(play, [], t);
  madeHand({ ...play, preflop: { raises: 0, callers: 0, moves: [{ kind: 'fold' as const }] } }, [], t);
  for (const street of ['flop', 'turn', 'river'] as const)
    madeHand(
      { ...play, postflop: { flop: [], turn: [], river: [], [street]: [{ kind: 'fold' as const }] } },
      ['2c', '3d', '9s', 'Td', 'Jc'],
      t,
    );
  const tournament = { smallBlind: 1, bigBlind: 2, table: 'x', tournament: { id: 1, level: 1 } };
  stakes(tournament, 'en-US', t);
  tableOfHand(tournament, t);
  tableSize(2, t);
  cardWords('As', t);
  for (const list of [
    CAPTION_SENTENCES,
    CATEGORY_NAMES,
    MOVE_WORDS,
    Object.values(PERIOD_LABELS),
    Object.values(CURRENCY_NAMES),
    Object.values(RANK_WORDS),
    Object.values(SUIT_WORDS),
    Object.values(POSITIONS).flatMap((p) => [p.name, p.explanation]),
  ])
    for (const key of list) used.add(key);
  return used;
}

describe('the sentences of the formatting helpers', () => {
  it('all have translations', () => {
    const missing = [...sentencesUsed()].filter((key) => !(key in german));
    expect(missing).toEqual([]);
  });
});
