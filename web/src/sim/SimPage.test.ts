import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { ACTION_WIDTH, PLATES } from './dressing';
import { pictureOf, readSimQuery } from './query';
import { SimPage } from './SimApp';

beforeAll(englishForTests);

const draw = (search: string, width = 997, height = 687) =>
  renderToStaticMarkup(createElement(SimPage, { query: readSimQuery(search), window: { width, height } }));

describe('the simulator page', () => {
  it.each([
    ['?seats=6', { style: 'pokerstars', seats: 6, drawn: false }, 'pokerstars-6'],
    ['?seats=6&site=winamax', { style: 'winamax', seats: 6, drawn: false }, 'winamax-6'],
    ['?seats=6&site=Winamax', { style: 'pokerstars', seats: 6, drawn: false }, 'pokerstars-6'],
    ['?seats=9', { style: 'pokerstars', seats: 9, drawn: false }, null],
    ['?seats=1', { style: 'pokerstars', seats: 6, drawn: false }, 'pokerstars-6'],
    ['?seats=11&site=winamax', { style: 'winamax', seats: 6, drawn: false }, 'winamax-6'],
    ['?seats=6.5', { style: 'pokerstars', seats: 6, drawn: false }, 'pokerstars-6'],
    ['?seats=+7', { style: 'pokerstars', seats: 6, drawn: false }, 'pokerstars-6'],
    ['', { style: 'pokerstars', seats: 6, drawn: false }, 'pokerstars-6'],
    ['?seats=6&drawn', { style: 'pokerstars', seats: 6, drawn: true }, null],
    ['?seats=6&drawn=no&lab=x&boxes', { style: 'pokerstars', seats: 6, drawn: true }, null],
  ])('reads %s', (search, query, picture) => {
    expect(readSimQuery(search)).toEqual(query);
    expect(pictureOf(readSimQuery(search))).toBe(picture);
  });

  it.each([
    ['?seats=6', 6, 'pokerstars-6', true],
    ['?seats=6&site=winamax', 6, 'winamax-6', false],
    ['?seats=9', 9, null, false],
    ['?seats=6&drawn', 6, null, false],
  ])('draws %s: %i seats, the picture %s, the dressing %s', (search, seats, picture, dressed) => {
    const markup = draw(search);
    expect(markup).toContain(`data-sim-table="${seats}"`);
    expect(markup).toContain('data-sim-drawing="plain"');
    if (picture) expect(markup).toContain(`${picture}.svg`);
    else expect(markup).not.toContain('data-sim-picture');
    expect(markup.includes('data-sim-dressing')).toBe(dressed);
  });

  it('dresses the PokerStars picture with the sample table, taking no input', () => {
    const markup = draw('?seats=6');
    const dressing = markup.slice(markup.indexOf('data-sim-dressing'));
    expect(dressing).toMatch(/^data-sim-dressing="" aria-hidden="true" class="pointer-events-none select-none"/);
    for (const plate of PLATES) {
      expect(dressing).toContain(`data-sim-plate="${plate.name}"`);
      expect(dressing).toContain(`>${plate.name}</span><span style="font-size:${plate.under === 'Sitting Out' ? 17 : 16}px`);
      expect(dressing).toContain(`>${plate.under}</span>`);
    }
    for (const text of ['>Pot: 756<', '>D<', '>High card Ace<', '>Min<', '>50%<', '>Pot<', '>Max<', '>400<'])
      expect(dressing).toContain(text);
    expect(dressing).toMatch(/data-sim-action="Fold" style="[^"]*"><span>Fold<\/span><\/div>/);
    expect(dressing).toMatch(/data-sim-action="Call" style="[^"]*"><span>Call<\/span><span>200<\/span>/);
    expect(dressing).toMatch(/data-sim-action="Raise to" style="[^"]*"><span>Raise to<\/span><span>400<\/span>/);
    expect(ACTION_WIDTH).toBe(105);
    expect(dressing).toContain('left:774px');
    expect(dressing).toContain('left:885px');
  });

  const wide = (687 * 792) / 546; // about 996.5
  it.each([
    [997, 687, (997 - wide) / 2, 0, wide, 687],
    [1400, 687, (1400 - wide) / 2, 0, wide, 687],
    [997, 900, 0, (900 - (997 * 546) / 792) / 2, 997, (997 * 546) / 792],
  ])('fits a window %i × %i with the table area of the PokerStars proportions, centred', (width, height, left, top, w, h) => {
    const markup = draw('?seats=6', width, height);
    const area = /data-sim-area="" style="([^"]*)"/.exec(markup)![1];
    const px = (name: string) => Number(new RegExp(`(?:^|;)${name}:([-\\d.e]+)(?:px)?(?:;|$)`).exec(area)![1]);
    expect(px('left')).toBeCloseTo(left, 6);
    expect(px('top')).toBeCloseTo(top, 6);
    expect(px('width')).toBeCloseTo(w, 6);
    expect(px('height')).toBeCloseTo(h, 6);
    // The dressing keeps its places on the picture: scaled with the area.
    expect(Number(/transform:scale\(([\d.e-]+)\)/.exec(markup)![1])).toBeCloseTo(w / 997, 9);
  });
});
