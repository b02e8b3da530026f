import { describe, expect, it } from 'vitest';
import { cardsText, cardWords, POSITIONS, sortCards } from './cards';
import { axisTicks, minutesText, monthLabels, relativeTime, shortDay } from './dates';
import { inPeriod, periodBounds } from './period';

const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name])) +
  (values && 'count' in values ? `#${String(values.count)}` : '');
const NOW = Date.UTC(2026, 8, 20, 12, 0);
const MIN = 60_000;

describe('durations and relative times', () => {
  it.each([
    [45, '45m'],
    [59.4, '59m'],
    [120, '2h'],
    [90.4, '1h 30m'],
    [119.7, '2h'],
  ])('%f minutes read %s', (minutes, text) => {
    expect(minutesText(minutes, t)).toBe(text);
  });

  it.each([
    [0.4 * MIN, 'just now'],
    [5 * MIN, '5 minutes ago#5'],
    [59.6 * MIN, '1 hours ago#1'],
    [23.4 * 60 * MIN, '23 hours ago#23'],
    [23.6 * 60 * MIN, 'yesterday'],
    [13 * 24 * 60 * MIN, '13 days ago#13'],
    [20 * 24 * 60 * MIN, '3 weeks ago#3'],
    [60 * 24 * 60 * MIN, 'Jul 22, 2026'],
  ])('%f ms ago reads %s', (ago, text) => {
    expect(relativeTime(NOW - ago, NOW, 'en-US', 'UTC', t)).toBe(text);
  });

  it('writes short days in the zone', () => {
    expect(shortDay(Date.UTC(2026, 8, 20, 23, 30), 'en-US', 'Europe/Paris')).toBe('Sep 21');
    expect(shortDay(Date.UTC(2026, 8, 20, 23, 30), 'de', 'UTC')).toBe('20. Sept.');
  });
});

describe('axis ticks and month labels', () => {
  it.each([
    [0, 100, 5, [0, 20, 40, 60, 80, 100]],
    [-13, 87, 5, [-20, 0, 20, 40, 60, 80, 100]],
    [0, 1, 4, [0, 0.5, 1]],
    [0.12, 0.31, 5, [0.1, 0.15, 0.2, 0.25, 0.3, 0.35]],
    [7, 7, 5, [7]],
  ])('from %f to %f (about %i)', (low, high, n, ticks) => {
    expect(axisTicks(low, high, n)).toEqual(ticks);
  });

  const days = ['2025-11-03', '2025-11-20', '2025-12-01', '2026-01-05', '2026-02-02', '2026-03-02', '2026-04-06', '2026-05-04'];
  it('labels the first day of each month, with the year when it changes', () => {
    const labels = monthLabels(days, (i) => i * 100, 100, 60, 'en-US');
    expect(labels.map((l) => [l.index, l.text])).toEqual([
      [0, 'Nov 2025'],
      [2, 'Dec'],
      [3, 'Jan 2026'],
      [4, 'Feb'],
      [5, 'Mar'],
      [6, 'Apr'],
      [7, 'May'],
    ]);
  });

  it('labels every third month when months are narrow, dropping labels too close', () => {
    expect(monthLabels(days, (i) => i * 30, 30, 80, 'en-US').map((l) => l.text)).toEqual(['Jan 2026', 'Apr']);
    expect(monthLabels(days, (i) => i * 40, 100, 60, 'en-US').map((l) => l.text)).toEqual(['Nov 2025', 'Dec', 'Feb 2026', 'Apr']);
  });
});

describe('periods', () => {
  const clock = { nowMs: Date.UTC(2026, 8, 20, 12), today: '2026-09-20' };
  it.each([
    ['today', 'today', '2026-09-20T04:00:00.000Z', '2026-09-21T04:00:00.000Z'],
    ['this year', 'year', '2026-01-01T05:00:00.000Z', null],
    ['the last 7 days', '7d', '2026-09-13T12:00:00.000Z', null],
    ['a range of days', { from: '2026-03-01', to: '2026-03-08' }, '2026-03-01T05:00:00.000Z', '2026-03-09T04:00:00.000Z'],
  ] as const)('%s', (_, period, start, end) => {
    const bounds = periodBounds(period, clock, 'America/New_York');
    expect([bounds.start && new Date(bounds.start).toISOString(), bounds.end && new Date(bounds.end).toISOString()]).toEqual([start, end]);
  });

  it('holds an item that ends at its start or starts before its end', () => {
    const bounds = { start: 100, end: 200 };
    expect([inPeriod(50, 100, bounds), inPeriod(199, 300, bounds), inPeriod(200, 300, bounds), inPeriod(10, 99, bounds)]).toEqual([
      true,
      true,
      false,
      false,
    ]);
    expect(inPeriod(0, 1, periodBounds('all', clock, 'UTC'))).toBe(true);
  });
});

describe('cards and positions', () => {
  it('writes and orders cards', () => {
    expect(cardsText(['Ts', 'Ah', '2d', '9c'])).toBe('10♠ A♥ 2♦ 9♣');
    expect(cardWords('Qh', t)).toBe('Queen of hearts');
    expect(sortCards(['2c', 'Ah', 'Td', 'As', 'Tc'])).toEqual(['As', 'Ah', 'Td', 'Tc', '2c']);
  });

  it('labels every position', () => {
    expect(Object.values(POSITIONS).map((p) => p.label)).toEqual(['UTG', 'UTG+1', 'UTG+2', 'MP', 'LJ', 'HJ', 'CO', 'BTN', 'SB', 'BB']);
  });
});
