import { describe, expect, it } from 'vitest';
import { amount, currencyName, money, shortMoney, signedAmount, signedMoney, stakes, stakesKey, tableOfHand, tableSize } from './money';
import { compact, fixed, percent, readDecimal, signed, signedFixed, signedPercent, upTo, whole } from './numbers';

// Non-breaking spaces as plain ones, so that the expectations stay readable.
const plain = (text: string) => text.replace(/[\u00a0\u202f]/g, ' ');
const t = (key: string, values?: Record<string, unknown>) => key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name]));

describe('numbers', () => {
  it.each([
    ['compact', compact(1234, 'en-US'), '1.2K'],
    ['whole', whole(1234567.891, 'en-US'), '1,234,567.891'],
    ['whole in German', whole(1234567, 'de'), '1.234.567'],
    ['fixed', fixed(2, 'en-US'), '2.0'],
    ['fixed, 2 digits', fixed(2.345, 'en-US', 2), '2.35'],
    ['up to', upTo(2, 'en-US'), '2'],
    ['up to, rounded', upTo(2.26, 'en-US'), '2.3'],
    ['signed', signed(3.25, 'en-US'), '+3.3'],
    ['signed zero', signed(0, 'en-US'), '0'],
    ['signed fixed', signedFixed(-1, 'en-US'), '-1.0'],
    ['signed fixed, missing', signedFixed(null, 'en-US'), '–'],
    ['percent', percent(42.4, 'en-US'), '42%'],
    ['percent in Portuguese', percent(42.45, 'pt-PT', 1), '42,5%'],
    ['signed percent', signedPercent(5, 'en-US'), '+5%'],
    ['signed percent, zero', signedPercent(0, 'en-US'), '0%'],
  ])('%s', (_, shown, expected) => {
    expect(plain(shown)).toBe(expected);
  });

  it.each([
    [' 1,5 ', 1.5],
    ['2.25', 2.25],
    ['1,000,5', Number.NaN],
    ['', Number.NaN],
    ['abc', Number.NaN],
  ])('reads "%s" as %f', (text, value) => {
    expect(readDecimal(text)).toBe(value);
  });
});

describe('money', () => {
  it.each([
    ['250 cents', money(250, 'en-US'), '€2.50'],
    ['200 cents', money(200, 'en-US'), '€2'],
    ['Canadian dollars', money(150, 'en-US', 'cad'), 'C$1.50'],
    ['Canadian dollars in French', money(150, 'fr', 'cad'), '1,50 C$'],
    ['pounds', money(-1999, 'en-US', 'gbp'), '-£19.99'],
    ['pt-PT', money(123456, 'pt-PT'), '1234,56 €'],
    ['signed', signedMoney(250, 'en-US', 'usd'), '+$2.50'],
    ['signed zero', signedMoney(0, 'en-US', 'usd'), '$0'],
    ['a column amount', shortMoney(123456, 'en-US'), '€1.2K'],
    ['a column amount below 1,000', shortMoney(99900, 'en-US'), '€999'],
    ['a whole amount in a column with cents', shortMoney(500, 'en-US', 'eur', [500, 250, 123456]), '€5.00'],
    ['a whole amount in a column of whole amounts', shortMoney(500, 'en-US', 'eur', [500, 200, 123456]), '€5'],
    ['chips', amount(12345, 'en-US', null), '12,345'],
    ['signed chips', signedAmount(-12345, 'en-US', null), '-12,345'],
    ['signed zero chips', signedAmount(0, 'en-US', null), '0'],
  ])('%s', (_, shown, expected) => {
    expect(plain(shown)).toBe(expected);
  });

  it('names stakes, tables and currencies', () => {
    const cash = { smallBlind: 5, bigBlind: 10, currency: 'usd' as const, table: 'Alcyone' };
    const tournament = { smallBlind: 100, bigBlind: 200, currency: null, table: '1 2', tournament: { id: 3571234567, level: 7 } };
    expect(stakes(cash, 'en-US', t)).toBe('$0.05/$0.10');
    expect(stakes(tournament, 'en-US', t)).toBe('Level 7 · 100/200');
    expect([stakesKey(cash), stakesKey(tournament)]).toEqual(['usd:10', '200']);
    expect([tableOfHand(cash, t), tableOfHand(tournament, t)]).toEqual(['Alcyone', 'Tournament #3571234567']);
    expect([tableSize(2, t), tableSize(6, t)]).toEqual(['Heads-up', '6-max']);
    expect([currencyName('cad', t), currencyName(null, t)]).toEqual(['Canadian dollars (C$)', 'Play money']);
  });
});
