import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { bandsForSize, usualBandsFor } from '../hud/stats';
import { restrictionsOf, RestrictionsContext } from '../shell/restrictions';
import { howToUseOf } from './explainTexts';
import { explainedBands, StatExplainer } from './StatExplainer';

beforeAll(englishForTests);

describe('the bands of an explanation', () => {
  it('are those in force, with the tones in the order of the statistic and the advice at each end', () => {
    // The editor's thresholds at 9 seats, with an own VPIP there.
    const inForce = bandsForSize({ '9': { vpip: [12, 30] } }, 9);
    expect(explainedBands('vpip', inForce, 'en-US', true)).toEqual([
      { text: '< 12', tone: 'cold', word: 'Tight', advice: 'Respect their bets' },
      { text: '12–30', tone: 'neutral', word: 'Usual', advice: null },
      { text: '30+', tone: 'hot', word: 'Loose', advice: 'Value bet them more' },
    ]);
    // Higher is cold: the hot tone first.
    expect(explainedBands('foldToThreeBet', usualBandsFor(9), 'en-US', true).map((b) => [b.text, b.tone])).toEqual([
      ['< 60', 'hot'],
      ['60–72', 'neutral'],
      ['72+', 'cold'],
    ]);
    // A ratio keeps its decimal, in the language's sign.
    expect(explainedBands('af', usualBandsFor(9), 'de', true).map((b) => b.text)).toEqual(['< 1,7', '1,7–3,5', '3,5+']);
  });

  it('give limp no advice under the low band, and none at all while a client is open', () => {
    expect(explainedBands('limp', {}, 'en-US', true).map((b) => b.advice)).toEqual([null, null, 'Isolate them with a raise']);
    expect(explainedBands('vpip', {}, 'en-US', false).map((b) => b.advice)).toEqual([null, null, null]);
  });
});

describe('how to use a statistic', () => {
  it.each([
    ['vpip', { low: '20', high: '28' }],
    ['af', { low: '2', high: '3.5' }],
    ['vpipBtn', { short: 'BTN' }],
    ['pfrEp', {}],
    ['cbetIp', {}],
  ] as const)('%s takes %j', (key, values) => expect(howToUseOf(key, 'en-US').values).toEqual(values));

  it('pairs the positional steals and c-bets with their parents', () => {
    expect(howToUseOf('stealCo', 'en-US')).toEqual(howToUseOf('steal', 'en-US'));
    expect(howToUseOf('foldToCbetOop', 'en-US')).toEqual(howToUseOf('foldToCbet', 'en-US'));
    expect(howToUseOf('vpipEp', 'en-US').range).toBe(howToUseOf('pfrBb', 'en-US').range);
  });
});

describe('the explanation dialog', () => {
  const render = (anyClientOpen: boolean) =>
    renderToStaticMarkup(
      createElement(
        RestrictionsContext.Provider,
        { value: { ...restrictionsOf({ sites: anyClientOpen ? ['pokerstars'] : [], answered: true, failed: false }) } },
        createElement(StatExplainer, { stat: 'vpip', onClose: () => {} }),
      ),
    );

  it('shows the advice and the use without a client, and hides both while PokerStars is open', () => {
    const free = render(false);
    expect(free).toContain('VPIP · Voluntarily Put $ In Pot');
    expect(free).toContain('Respect their bets');
    expect(free).toContain('Winning regulars sit around 20–28% at 6-max.');
    expect(free).not.toContain('data-hidden-advice');
    const open = render(true);
    expect(open).not.toContain('data-advice');
    expect(open).not.toContain('Winning regulars');
    expect(open).toContain('Hidden while a poker client is open');
    expect(open).toContain('Got it');
  });
});
