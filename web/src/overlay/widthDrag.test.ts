import { describe, expect, it } from 'vitest';
import { readHudSettings, WidthStop } from '../hud';
import { draggedWidth, hasWidthHandle, keptPending, PendingWidth, rowsAt, startWidth, withShownWidth } from './widthDrag';

const stops: WidthStop[] = [
  { width: 150, rows: 3, columns: 2 },
  { width: 220, rows: 2, columns: 3 },
  { width: 300, rows: 1, columns: 6 },
];

describe('the width drag', () => {
  it.each([
    { name: 'both edges follow the pointer', start: 200, travel: 30, scale: 1, font: 14, width: 260 },
    { name: 'the travel is undone of scale and font', start: 200, travel: 27, scale: 1.5, font: 16, width: 232 },
    { name: 'narrower than the narrowest stop is the narrowest', start: 200, travel: -100, scale: 1, font: 14, width: 150 },
    { name: 'wider than the widest stop is the widest', start: 200, travel: 400, scale: 1, font: 14, width: 300 },
    { name: 'a broken travel leaves the start', start: 200, travel: Number.NaN, scale: 1, font: 14, width: 200 },
  ])('$name', ({ start, travel, scale, font, width }) => {
    expect(draggedWidth(start, travel, scale, font, stops)).toBeCloseTo(width, 9);
  });

  it.each([
    { name: 'a stored width, in units of 16 pixels', hud: { format: 'extended', widths: { extended: 10 } }, start: 160 },
    { name: 'without one, the stop drawn by default (extended: the widest of at most 3 columns)', hud: { format: 'extended' }, start: 220 },
    { name: 'a stored width of another format does not count', hud: { format: 'tiles', widths: { extended: 10 } }, start: 220 },
  ])('starts from $name', ({ hud, start }) => {
    expect(startWidth(readHudSettings(hud), stops)).toBe(start);
  });

  it('has nothing to start from before the stops are measured', () => {
    expect(startWidth(readHudSettings({ format: 'extended' }), [])).toBeNull();
  });

  it.each([
    ['extended', true],
    ['compact', true],
    ['chips', true],
    ['strip', false],
    ['seatTarvo', false],
  ] as const)('a %s panel has a handle: %s', (format, handle) => {
    expect(hasWidthHandle(format)).toBe(handle);
  });

  it('says the rows of the stop a width draws', () => {
    expect([140, 150, 219, 220, 400].map((w) => rowsAt(stops, w))).toEqual([3, 3, 3, 2, 1]);
  });
});

describe('the width drawn', () => {
  const settings = readHudSettings({ format: 'compact', widths: { compact: 8 } });
  const pending: PendingWidth = { format: 'compact', width: 192, against: { compact: 8 } };

  it('is the dragged width while the drag moves', () => {
    expect(withShownWidth(settings, 176, pending).widths).toEqual({ compact: 11 });
  });

  it('is a pending width while the settings keep the widths it was made against', () => {
    const fresh = readHudSettings({ format: 'compact', widths: { compact: 8 } });
    expect(withShownWidth(fresh, null, pending).widths).toEqual({ compact: 12 });
  });

  it.each([
    { name: 'the settings took a width', hud: { format: 'compact', widths: { compact: 12 } }, widths: { compact: 12 } },
    { name: 'another width came from elsewhere', hud: { format: 'compact', widths: { compact: 9 } }, widths: { compact: 9 } },
    { name: 'another format is drawn', hud: { format: 'tiles', widths: { compact: 8 } }, widths: { compact: 8 } },
  ])('is the stored one once $name', ({ hud, widths }) => {
    expect(withShownWidth(readHudSettings(hud), null, pending).widths).toEqual(widths);
  });

  // The widths a table's settings hold in turn, with the pending width kept from one to the next.
  it.each([
    {
      name: 'a width the settings took, then dragged back elsewhere, stays back',
      widths: [{ compact: 8 }, { compact: 12 }, { compact: 8 }],
      drawn: [12, 12, 8],
    },
    { name: 'a width that came from elsewhere, then went, is not held again', widths: [{ compact: 9 }, { compact: 8 }], drawn: [9, 8] },
    { name: 'the same widths again keep it held', widths: [{ compact: 8 }, { compact: 8 }], drawn: [12, 12] },
  ])('is forgotten once the widths change: $name', ({ widths, drawn }) => {
    let kept: PendingWidth | null = pending;
    const shown = widths.map((w) => {
      kept = keptPending(kept, w);
      return withShownWidth(readHudSettings({ format: 'compact', widths: w }), null, kept).widths?.compact;
    });
    expect(shown).toEqual(drawn);
  });
});
