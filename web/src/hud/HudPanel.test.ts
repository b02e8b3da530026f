import fc from 'fast-check';
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { handCountText } from './handCount';
import { HudPanel, HudPanelProps } from './HudPanel';
import { hudPlayerOf } from './players';
import { closeOnScroll, restTimer } from '../kit/restTimer';
import { SEAT_WINDOWS } from './SeatWindows';
import { FORMATS, FormatKey, hudForTable, readHudSettings } from './settings';
import { StatTipBody } from './StatTip';
import { englishForTests } from './testSetup';
import type { HudPlayer } from './types';

beforeAll(englishForTests);

const draw = (props: HudPanelProps) => renderToStaticMarkup(createElement(HudPanel, props));
const text = (markup: string) => markup.replace(/<[^>]*>/g, '');
const statsIn = (markup: string) => [...markup.matchAll(/data-stat="(\w+)"/g)].map((m) => m[1]);
const formats = FORMATS.map(([key]) => key);
const nobody = (name = 'nobody', hands = 0): HudPlayer => ({ ...hudPlayerOf(name, null), hands });

describe('the hand count', () => {
  it.each([
    [0, 'en-US', '0'],
    [999, 'en-US', '999'],
    [1250, 'en-US', '1.3k'],
    [1250, 'de', '1,3k'],
    [12000, 'en-US', '12.0k'],
    [999_949, 'en-US', '999.9k'],
  ])('%i hands in %s read %s', (hands, locale, shown) => {
    expect(handCountText(hands, locale)).toBe(shown);
  });
});

describe('panels in every format', () => {
  it.each(formats)('%s: a statistic without chances shows "–", and the name as text', (format) => {
    const settings = readHudSettings({ format, visibleStats: ['vpip', 'af', 'wsd'], customStats: ['vpipBtn', null, null] });
    const markup = draw({ player: nobody('<b>x</b>', 999), settings, note: null });
    const shown = statsIn(markup);
    expect(shown.length).toBeGreaterThan(0);
    expect(text(markup).split('–').length - 1).toBe(shown.length);
    expect(markup).not.toContain('<b>x</b>');
    expect(markup).toContain('&lt;b&gt;x&lt;/b&gt;');
    expect(markup).toContain('data-player="&lt;b&gt;x&lt;/b&gt;"');
    expect(markup).toContain('data-note-mark');
    expect(text(markup)).toContain('999');
  });

  it.each(formats.filter((f) => f !== 'seatTarvo' && f !== 'twoStreets'))(
    '%s shows the chosen statistics in panel order, then the custom ones',
    (format: FormatKey) => {
      const settings = readHudSettings({ format, visibleStats: ['wtsd', 'vpip'], customStats: [null, 'vpipEp', 'vpip'] });
      expect(statsIn(draw({ player: nobody(), settings }))).toEqual(['vpip', 'wtsd', 'vpipEp']);
    },
  );

  it('around the seat ignores the chosen statistics and custom places', () => {
    const settings = readHudSettings({ format: 'seatTarvo', visibleStats: ['limp'], customStats: ['vpipEp', null, null] });
    const fixed = [...SEAT_WINDOWS.top, ...SEAT_WINDOWS.side, ...SEAT_WINDOWS.bottom].flat().map(([stat]) => stat);
    expect(statsIn(draw({ player: nobody(), settings })).sort()).toEqual(fixed.sort());
  });

  it('around the seat leaves labels out when bare', () => {
    const settings = readHudSettings({ format: 'seatTarvo' });
    expect(text(draw({ player: nobody(), settings }))).toContain('F vBTN');
    expect(text(draw({ player: nobody(), settings, bare: true }))).not.toContain('F vBTN');
  });

  it.each([
    [['af', 'cbet', 'wtsd'], ['Post']],
    [['vpip', 'pfr'], ['Pre']],
    [
      ['vpip', 'wtsd'],
      ['Pre', 'Post'],
    ],
  ])('two streets with %o draws the rows %o', (visibleStats, rows) => {
    const markup = draw({ player: nobody(), settings: readHudSettings({ format: 'twoStreets', visibleStats }) });
    expect([...markup.matchAll(/data-street="(\w+)"/g)].map((m) => m[1])).toEqual(rows);
  });

  it('shows values, tones and counts of a real pair', () => {
    const player = hudPlayerOf('p', { hands: 40, vpip: { count: 12, total: 40 } });
    const markup = draw({ player, settings: readHudSettings({ format: 'chips', visibleStats: ['vpip'], statValue: 'both' }) });
    expect(text(markup)).toContain('30 12/40');
    expect(markup).toContain('color:#ff5f5b');
  });

  it.each(['extended', 'compact', 'tiles', 'columns', 'cells', 'chips'])(
    '%s with a stored width keeps its measuring copies unmarked',
    (format) => {
      const markup = draw({
        player: nobody('p', 5),
        settings: readHudSettings({ format, widths: { [format]: 10 }, visibleStats: ['vpip', 'pfr'] }),
      });
      expect(markup).toContain('luckyduck');
      expect(statsIn(markup)).toEqual(['vpip', 'pfr']);
      expect([...markup.matchAll(/data-player="(\w+)"/g)].map((m) => m[1])).toEqual(['p']);
      expect(markup).toContain('min-width:160px');
    },
  );

  it('draws a layout given in place of the settings rows', () => {
    const markup = draw({ player: nobody(), settings: readHudSettings({ format: 'compact' }), layout: [['wsd'], ['vpip', 'pfr']] });
    expect(statsIn(markup)).toEqual(['wsd', 'vpip', 'pfr']);
  });
});

describe('the statistic tooltip', () => {
  it.each([
    [{ count: 0, total: 0 }, 'No opportunities yet', false],
    [{ count: 3, total: 12 }, '3 of 12', true],
  ])('for %o tells %s', (counter, chances, withValue) => {
    const markup = renderToStaticMarkup(createElement(StatTipBody, { stat: 'vpip', counter }));
    expect(text(markup)).toContain('VPIP · Voluntarily Put $ In Pot');
    expect(text(markup)).toContain(chances);
    expect(text(markup).includes('25%')).toBe(withValue);
  });

  it('opens once the pointer has rested 150 ms, and not when it leaves before', () => {
    vi.useFakeTimers();
    try {
      const changes: boolean[] = [];
      const timer = restTimer((open) => changes.push(open));
      timer.enter();
      vi.advanceTimersByTime(149);
      expect(changes).toEqual([]);
      timer.enter();
      vi.advanceTimersByTime(1);
      expect(changes).toEqual([true]);
      timer.leave();
      timer.enter();
      vi.advanceTimersByTime(100);
      timer.leave();
      vi.advanceTimersByTime(500);
      expect(changes).toEqual([true, false]);
      timer.enter();
      timer.dispose();
      vi.advanceTimersByTime(500);
      expect(changes).toEqual([true, false]);
    } finally {
      vi.useRealTimers();
    }
  });

  it('closes on a scroll until it stops listening', () => {
    const page = new EventTarget();
    let closes = 0;
    const stop = closeOnScroll(page, () => closes++);
    page.dispatchEvent(new Event('scroll'));
    expect(closes).toBe(1);
    stop();
    page.dispatchEvent(new Event('scroll'));
    expect(closes).toBe(1);
  });
});

describe('any overlay state', () => {
  it('draws every seat without throwing', () => {
    const counters = fc.oneof(
      fc.constant(null),
      fc.constant(undefined),
      fc.jsonValue(),
      fc.dictionary(
        fc.constantFrom('hands', 'vpip', 'af', 'pfr', 'wsd', 'x'),
        fc.oneof(fc.jsonValue(), fc.record({ count: fc.double(), total: fc.double() })),
      ),
    );
    const state = fc.record({
      tableSize: fc.oneof(fc.integer({ min: -2, max: 12 }), fc.double(), fc.constant(null)),
      seats: fc.array(
        fc.record({ seat: fc.oneof(fc.constantFrom(0, 11, 1, 6), fc.double()), player: fc.oneof(fc.string(), fc.jsonValue()), counters }),
        {
          maxLength: 4,
        },
      ),
      positions: fc.dictionary(fc.string(), fc.record({ x: fc.double(), y: fc.double() })),
      hud: fc.oneof(
        fc.jsonValue(),
        fc.record({ format: fc.constantFrom(...formats), widths: fc.jsonValue(), visibleStats: fc.jsonValue() }),
      ),
    });
    fc.assert(
      fc.property(state, (s) => {
        const settings = hudForTable(readHudSettings(s.hud), typeof s.tableSize === 'number' ? s.tableSize : null);
        for (const seat of s.seats) {
          const player = hudPlayerOf(seat.player, seat.counters);
          expect(Number.isFinite(player.hands)).toBe(true);
          draw({ player, settings, note: null });
        }
      }),
      { numRuns: 150 },
    );
    // 150 drawings of up to four panels: room for a loaded machine.
  }, 30_000);
});
