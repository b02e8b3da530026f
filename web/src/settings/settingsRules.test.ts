import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readCountrySection, detectCountry, COUNTRY_CODES, countryOptions } from './countries';
import { conversionNotice, foundInHands, nextThemeMode, readCurrencyChoice, zoneOptions } from './generalRules';
import { failureSentence, problemSentence, readRestoreOutcome, WAIT_FOR_IMPORT, NOT_A_BACKUP } from './dataRules';
import { backupStamp, sizeText, summaryText } from './sizes';
import { markerPosition, speedLevel } from './speed';

// A translator that writes the key with its values put in, as English does.
const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? `{{${name}}}`));

describe('sizes on disk', () => {
  it.each([
    [0, '0 bytes'],
    [1023, '1,023 bytes'],
    [1024, '1.0 KB'],
    [10_000, '9.8 KB'],
    [10_240, '10 KB'],
    [245_760, '240 KB'],
    [1_572_864, '1.5 MB'],
    [5 * 1024 ** 4, '5,120 GB'],
  ])('%d bytes read %s', (bytes, text) => {
    expect(sizeText(bytes, 'en-US')).toBe(text);
  });

  it('use the language’s decimal sign', () => {
    expect(sizeText(10_000, 'de')).toBe('9,8 KB');
  });

  it('give the size alone when the hands were not counted', () => {
    expect(summaryText({ hands: null, bytes: 10_240 }, 'en-US', t)).toBe('10 KB');
    expect(summaryText({ hands: 12_345, bytes: 10_240 }, 'en-US', t)).toBe('12,345 hands · 10 KB');
  });
});

describe('the backup stamp', () => {
  it('is the local date and time, every part two digits but the year', () => {
    expect(backupStamp(new Date(2026, 2, 7, 9, 5, 59))).toBe('2026-03-07 09-05');
    expect(backupStamp(new Date(2026, 11, 31, 23, 59))).toBe('2026-12-31 23-59');
  });
});

describe('the speed levels', () => {
  it.each([
    [0, 'smooth', 0],
    [99_999, 'smooth', 99_999 / 100_000 / 3],
    [100_000, 'slower', 1 / 3],
    [200_000, 'slower', 0.5],
    [300_000, 'heavy', 2 / 3],
    [450_000, 'heavy', 5 / 6],
    [600_000, 'heavy', 1],
    [2_000_000, 'heavy', 1],
  ] as const)('%d hands: %s, marker at %f', (hands, level, marker) => {
    expect(speedLevel(hands)).toBe(level);
    expect(markerPosition(hands)).toBeCloseTo(marker, 10);
  });

  it('put 99,999 hands just before the first third', () => {
    expect(markerPosition(99_999)).toBeLessThan(1 / 3);
    expect(markerPosition(99_999)).toBeGreaterThan(0.333);
  });
});

describe('the quick theme switch', () => {
  it.each([
    ['system', true, 'light'],
    ['system', false, 'dark'],
    ['dark', true, 'system'],
    ['light', false, 'system'],
    ['dark', false, 'light'],
    ['light', true, 'dark'],
  ] as const)('from %s with the computer dark=%s goes to %s', (mode, dark, next) => {
    expect(nextThemeMode(mode, dark)).toBe(next);
  });
});

describe('the time zones offered', () => {
  it('label each zone by its display name and offset, sorted by label', () => {
    const options = zoneOptions(Date.UTC(2026, 0, 15), ['Europe/Madrid', 'America/Argentina/Buenos_Aires', 'UTC', 'Asia/Kathmandu']);
    expect(options.map((o) => o.label)).toEqual([
      'Argentina / Buenos Aires (America) · UTC-3',
      'Kathmandu (Asia) · UTC+5:45',
      'Madrid (Europe) · UTC+1',
      'UTC · UTC',
    ]);
  });
});

describe('the country', () => {
  it('knows the 247 countries of the time-zone table, each named in the language', () => {
    expect(COUNTRY_CODES).toHaveLength(247);
    const german = countryOptions('de');
    expect(german.find((c) => c.code === 'ES')?.name).toBe('Spanien');
    const names = german.map((c) => c.name);
    expect(names).toEqual([...names].sort(new Intl.Collator('de').compare));
  });

  it.each([
    ['Europe/Madrid', ['en-US'], 'en-US', 'ES'],
    ['America/Toronto', ['fr'], 'fr', 'CA'],
    ['Etc/GMT+5', ['de-AT', 'de'], 'en-US', 'AT'],
    ['Etc/GMT+5', ['de'], 'pl-PL', 'PL'],
    ['Etc/GMT+5', ['de'], 'de', null],
    ['UTC', [], 'en', null],
  ] as const)('in %s with the languages %j and the locale %s is %s', (zone, languages, locale, code) => {
    expect(detectCountry(zone, languages, locale)).toBe(code);
  });

  it('reads a chosen code, and any malformed section as no choice and nothing dismissed', () => {
    expect(readCountrySection({ chosen: 'es', dismissed: ['a', 3, 'b'] })).toEqual({ chosen: 'ES', dismissed: ['a', 'b'] });
    expect(readCountrySection({ chosen: 'XX' })).toEqual({ chosen: null, dismissed: [] });
    expect(readCountrySection({ dismissed: Array.from({ length: 250 }, (_, i) => `k${i}`) }).dismissed).toHaveLength(200);
    fc.assert(
      fc.property(fc.anything(), (value) => {
        const read = readCountrySection(value);
        expect(read.chosen === null || COUNTRY_CODES.includes(read.chosen)).toBe(true);
        expect(read.dismissed.every((key) => typeof key === 'string')).toBe(true);
        expect(read.dismissed.length).toBeLessThanOrEqual(200);
      }),
    );
  });
});

describe('the currency', () => {
  it('reads a known code, anything else as automatic', () => {
    expect(readCurrencyChoice({ currency: 'gbp' })).toBe('gbp');
    expect(readCurrencyChoice({ currency: 'chf' })).toBe('auto');
    fc.assert(
      fc.property(fc.anything(), (value) => {
        expect(['auto', 'eur', 'usd', 'gbp', 'cad']).toContain(readCurrencyChoice(value));
      }),
    );
  });

  const name = (c: string) => c.toUpperCase();
  const played = [
    { currency: 'eur' as const, cashHands: 1200, tournaments: 3 },
    { currency: 'usd' as const, cashHands: 4, tournaments: 0 },
  ];

  it('tells the currencies found with their counts', () => {
    expect(foundInHands(played, name, String, t)).toBe('Found in your hands: EUR (1200 cash hands and 3 tournaments); USD (4 cash hands).');
  });

  it('warns of a chosen currency never played, naming every played one', () => {
    expect(conversionNotice('gbp', played, name, t)).toBe(
      'You have no hands in GBP. Every amount is converted into it from EUR and USD, at the rate of the day it was played.',
    );
    expect(conversionNotice('eur', played, name, t)).toBeNull();
    expect(conversionNotice('auto', played, name, t)).toBeNull();
  });
});

describe('restores and deletes', () => {
  it('read the outcome of a restore', () => {
    expect(readRestoreOutcome({ kind: 'restored' })).toEqual({ kind: 'restored' });
    expect(readRestoreOutcome({ kind: 'refused', problem: { kind: 'newer', found: 30, supported: 26 } })).toEqual({
      kind: 'refused',
      problem: 'newer',
    });
    expect(readRestoreOutcome(null)).toBeNull();
    expect(problemSentence('somethingElse')).toBe(NOT_A_BACKUP);
  });

  it('say to wait where the core refused because an import is running', () => {
    expect(failureSentence('Could not delete the data: an import is running', 'fixed')).toBe(WAIT_FOR_IMPORT);
    expect(failureSentence('Could not delete the data: disk full', 'fixed')).toBe('fixed');
    expect(failureSentence(new Error('x'), 'fixed')).toBe('fixed');
  });
});
