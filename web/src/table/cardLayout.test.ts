import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { Card } from './Card';
import { cardLayoutOf, cardPieces } from './cardLayout';

beforeAll(englishForTests);

const kinds = (card: string, width: number) => cardPieces(card, width).map((p) => p.kind);

describe('card faces by width', () => {
  it.each([
    [24, 'compact'],
    [28, 'compact'],
    [29, 'index'],
    [69, 'index'],
    [70, 'large'],
  ] as const)('%i pixels wide is the %s layout', (width, layout) => {
    expect(cardLayoutOf(width)).toBe(layout);
  });

  it.each([
    ['compact: the rank and one suit, no picture', 'Kh', 28, ['rank', 'suit']],
    ['index: rank, pip and a big suit on number cards', '7c', 29, ['rank', 'suit', 'suit']],
    ['index: the picture of a face card', 'Qd', 40, ['picture', 'rank', 'suit']],
    ['large: two corner indices and the real pips', '7c', 70, ['rank', 'suit', 'rank', 'suit', ...Array(7).fill('suit')]],
    ['large: ten pips on a ten', 'Ts', 70, ['rank', 'suit', 'rank', 'suit', ...Array(10).fill('suit')]],
    ['large: one big pip on an ace', 'As', 70, ['rank', 'suit', 'rank', 'suit', 'suit']],
    ['large: a picture in each half and the waist line', 'Ks', 80, ['rank', 'suit', 'rank', 'suit', 'picture', 'picture', 'waist']],
  ])('%s', (_, card, width, expected) => {
    expect(kinds(card, width)).toEqual(expected);
  });

  it('keeps every large pip inside the card, the lower ones turned, the diamond centre pips larger', () => {
    const pips = cardPieces('8d', 80).slice(4);
    for (const pip of pips) {
      if (pip.kind !== 'suit') throw new Error('not a pip');
      expect(pip.x).toBeGreaterThan(0);
      expect(pip.y + pip.h).toBeLessThan(1.4);
      expect(pip.turned).toBe(pip.y + pip.h / 2 > 0.33 + 0.5 * 0.74 + 1e-9);
    }
    const centre = pips.filter((p) => p.kind === 'suit' && Math.abs(p.x + p.w / 2 - 0.5) < 1e-9);
    expect(centre.map((p) => (p.kind === 'suit' ? p.w : 0))).toEqual([0.18 * 1.12, 0.18 * 1.12]);
  });

  it('never puts the index pip past the left margin', () => {
    for (const rank of 'A23456789TJQK') {
      const pip = cardPieces(`${rank}s`, 40).find((p) => p.kind === 'suit');
      expect(pip && pip.kind === 'suit' ? pip.x : -1).toBeGreaterThanOrEqual(0.08);
    }
  });
});

describe('a card drawn in a scaled table', () => {
  const suits = (scale: number | undefined, size = 60) =>
    [...renderToStaticMarkup(createElement(Card, { card: '7h', size, scale })).matchAll(/data-piece="suit"/g)].length;
  it.each([
    ['a 60-pixel board card at its own size shows the index face', 60, undefined, 2],
    ['a 60-pixel board card in a table scaled by 1.2 is 72 wide on screen: the real pips', 60, 1.2, 9],
    ['a 46-pixel hole card in a table scaled by 0.6 is 27.6 wide on screen: the compact face', 46, 0.6, 1],
  ])('%s', (_, size, scale, pieces) => {
    expect(suits(scale, size)).toBe(pieces);
  });
});
