import { describe, expect, it } from 'vitest';
import { hudScale, plateSize, tableAreaInWindow, tableLookOf, tablePictureArea } from './picture';
import type { Rect, Size, TableLook } from './types';

const WINAMAX_ASPECT = 1015 / 755;

describe('the table look', () => {
  it.each([
    ['winamax', false, 'winamax'],
    ['winamax', true, 'pokerstars'],
    ['pokerstars', false, 'pokerstars'],
    ['partypoker', false, 'pokerstars'],
    ['ggpoker', true, 'pokerstars'],
  ] as const)('of %s (simulated outside the lab: %s) is %s', (site, simulated, look) => {
    expect(tableLookOf(site, simulated)).toBe(look);
  });
});

describe('the table picture inside a window', () => {
  const cases: [string, Size, TableLook, Rect][] = [
    [
      'fills a PokerStars window of its own aspect',
      { width: 792, height: 546 },
      'pokerstars',
      { left: 0, top: 0, width: 792, height: 546 },
    ],
    [
      'is centred across a wide PokerStars window',
      { width: 1000, height: 546 },
      'pokerstars',
      { left: 104, top: 0, width: 792, height: 546 },
    ],
    ['is centred down a tall PokerStars window', { width: 792, height: 746 }, 'pokerstars', { left: 0, top: 100, width: 792, height: 546 }],
    [
      // 1500 - 10 - 768 x 1015/755 = 457.5 > 120.5: the side panel takes 241 pixels.
      'leaves out the Winamax frame and side panel on a wide window',
      { width: 1500, height: 800 },
      'winamax',
      { left: 5 + (1249 - 768 * WINAMAX_ASPECT) / 2, top: 27, width: 768 * WINAMAX_ASPECT, height: 768 },
    ],
    [
      // 1100 - 10 - 1032.5 = 57.5: no side panel.
      'leaves out only the Winamax frame when the window is not wide enough for the side panel',
      { width: 1100, height: 800 },
      'winamax',
      { left: 5 + (1090 - 768 * WINAMAX_ASPECT) / 2, top: 27, width: 768 * WINAMAX_ASPECT, height: 768 },
    ],
    [
      'is empty for a Winamax window smaller than its frame',
      { width: 8, height: 20 },
      'winamax',
      { left: 5, top: 27, width: 0, height: 0 },
    ],
    ['is empty for a window without area', { width: 0, height: 0 }, 'pokerstars', { left: 0, top: 0, width: 0, height: 0 }],
    ['is empty for a window of broken size', { width: Number.NaN, height: -5 }, 'pokerstars', { left: 0, top: 0, width: 0, height: 0 }],
  ];
  it.each(cases)('%s', (_, window, look, expected) => {
    const area = tablePictureArea(window, look);
    for (const key of ['left', 'top', 'width', 'height'] as const) expect(area[key]).toBeCloseTo(expected[key], 9);
  });

  it('is the area the table-drawing pages use', () => {
    expect(tableAreaInWindow).toBe(tablePictureArea);
  });

  it('takes the side panel once the spare room exceeds half its width', () => {
    const height = 432; // inner height 400
    const picture = (width: number) => tablePictureArea({ width, height }, 'winamax');
    const threshold = 10 + 400 * WINAMAX_ASPECT + 120.5;
    expect(picture(threshold).width).toBeCloseTo(400 * WINAMAX_ASPECT, 9);
    expect(picture(threshold).left).toBeCloseTo(5 + 120.5 / 2, 9);
    // One pixel more and the side panel shows: the inner width is 241 pixels narrower.
    expect(picture(threshold + 1).width).toBeCloseTo(400 * WINAMAX_ASPECT - 119.5, 9);
    expect(picture(threshold + 1).left).toBeCloseTo(5, 9);
  });
});

describe('sizes that follow the picture', () => {
  it.each([
    [528, 1],
    [1056, 1],
    [1372.8, 1.3],
    [3000, 1.6],
    [Number.NaN, 1],
  ])('the HUD scale of a picture %d wide is %d', (width, scale) => {
    expect(hudScale({ width, height: 500 })).toBeCloseTo(scale, 9);
  });

  it('a name plate is 194 x 58 on the 953 x 657 picture', () => {
    expect(plateSize({ width: 953, height: 657 })).toEqual({ width: 194, height: 58 });
    expect(plateSize({ width: 1906, height: 1314 })).toEqual({ width: 388, height: 116 });
  });
});
