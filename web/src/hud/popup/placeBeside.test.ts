import { describe, expect, it } from 'vitest';
import { placeBeside } from './placeBeside';

const bounds = { left: 0, top: 0, width: 1000, height: 700 };
const box = { width: 320, height: 300 };

describe('a pop-up beside its panel', () => {
  it.each([
    { where: 'top left', anchor: { left: 40, top: 40, width: 120, height: 50 }, side: 'right', fits: true },
    { where: 'bottom right', anchor: { left: 840, top: 600, width: 120, height: 50 }, side: 'left', fits: true },
    {
      where: 'centre of a narrow picture',
      anchor: { left: 400, top: 20, width: 200, height: 50 },
      side: 'below',
      fits: true,
      size: { width: 700, height: 300 },
    },
    {
      where: 'bottom right, too wide for the sides',
      anchor: { left: 700, top: 600, width: 120, height: 50 },
      side: 'above',
      fits: true,
      size: { width: 700, height: 300 },
    },
  ])('at the $where goes $side', ({ anchor, side, fits, size }) => {
    const placed = placeBeside(anchor, size ?? box, bounds);
    expect(placed.side).toBe(side);
    expect(placed.fits).toBe(fits);
    const r = placed.rect;
    expect(r.left).toBeGreaterThanOrEqual(8);
    expect(r.top).toBeGreaterThanOrEqual(8);
    expect(r.left + r.width).toBeLessThanOrEqual(992);
    expect(r.top + r.height).toBeLessThanOrEqual(692);
    const overlaps =
      r.left < anchor.left + anchor.width &&
      anchor.left < r.left + r.width &&
      r.top < anchor.top + anchor.height &&
      anchor.top < r.top + r.height;
    expect(overlaps).toBe(false);
  });

  it('shrinks a box larger than the bounds to them less the margins, and keeps the arrow 12 px from the ends', () => {
    const placed = placeBeside({ left: 0, top: 300, width: 10, height: 10 }, { width: 2000, height: 2000 }, bounds);
    expect(placed.fits).toBe(false);
    expect(placed.rect).toMatchObject({ width: 984, height: 684 });
    expect(placed.arrow).toBeGreaterThanOrEqual(12);
    expect(placed.arrow).toBeLessThanOrEqual(684 - 12);
  });
});
