import { describe, expect, it } from 'vitest';
import { AmountContext, DEFAULT_AMOUNTS, formatAmount, formatRaiseBy, formatSignedAmount } from './amounts';

const ctx = (over: Partial<AmountContext>): AmountContext => ({ ...DEFAULT_AMOUNTS, ...over });

describe('amounts in a table', () => {
  it.each([
    ['chips', 1500, ctx({ bigBlind: 100 }), '1,500'],
    ['big blinds', 250, ctx({ unit: 'bigBlinds', bigBlind: 100 }), '2.5 bb'],
    ['big blinds with a big blind of 0 fall back to chips', 150, ctx({ unit: 'bigBlinds', bigBlind: 0 }), '150'],
    ['money at a rate', 1000, ctx({ currency: 'usd', rate: 1.255 }), '$12.55'],
    ['big blinds in German', 250, ctx({ unit: 'bigBlinds', bigBlind: 100, locale: 'de' }), '2,5 bb'],
  ])('%s', (_, value, context, shown) => {
    expect(formatAmount(value, context)).toBe(shown);
  });

  it.each([
    ['under a twentieth of a big blind', 4, ctx({ unit: 'bigBlinds', bigBlind: 100 }), '0 bb'],
    ['a loss in big blinds', -250, ctx({ unit: 'bigBlinds', bigBlind: 100 }), '-2.5 bb'],
    ['a win in money', 250, ctx({ currency: 'eur' }), '+€2.50'],
    ['nothing left after the rate', 0.4, ctx({ currency: 'eur' }), '€0'],
    ['zero chips', 0, ctx({}), '0'],
    ['a loss in chips', -1200, ctx({}), '-1,200'],
  ])('signed: %s', (_, value, context, shown) => {
    expect(formatSignedAmount(value, context)).toBe(shown);
  });

  // A raise of 70 to 105: at 0.85 the "to" shows 89 and the earlier 35 shows 30, so "by" is 59
  // (70 × 0.85 alone would round to 60).
  it.each([
    ['money at a rate: the shown "to" less the shown earlier bet', ctx({ currency: 'gbp', rate: 0.85 }), '£0.59'],
    ['money without a rate', ctx({ currency: 'eur' }), '€0.70'],
    ['chips', ctx({}), '70'],
    ['big blinds', ctx({ unit: 'bigBlinds', bigBlind: 10 }), '7.0 bb'],
  ])('raise "by": %s', (_, context, shown) => {
    expect(formatRaiseBy(70, 105, context)).toBe(shown);
  });
});
