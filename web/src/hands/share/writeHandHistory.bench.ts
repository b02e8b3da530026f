// Speed of the pages' own hand history: one hand written, a long tournament hand and, when
// the corpus is there, every corpus hand in turn. `npm run bench` (figures, not pass/fail;
// the goal is 1 ms a hand).
import { bench, describe } from 'vitest';
import { preflopAllIn } from '../../equity/fixtures';
import { corpusHands } from '../../format/corpusHands.mjs';
import type { ParsedHand } from '../../format/parsedHand';
import { writeHandHistory } from './writeHandHistory';

const corpus = corpusHands() ?? [];
// The corpus hand of the most actions.
const longest = corpus.reduce<ParsedHand>((most, h) => (h.actions.length > most.actions.length ? h : most), preflopAllIn());

describe('writeHandHistory', () => {
  bench('a preflop all-in', () => {
    writeHandHistory(preflopAllIn());
  });

  bench(`the corpus hand of the most actions (${longest.actions.length})`, () => {
    writeHandHistory(longest);
  });

  if (corpus.length > 0) {
    let at = 0;
    bench(`each of the ${corpus.length} corpus hands in turn`, () => {
      writeHandHistory(corpus[at]);
      at = (at + 1) % corpus.length;
    });
  }
});
