import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { twoRaises } from '../equity/fixtures';
import type { Currency } from '../format/money';
import { replaySteps } from '../format/replaySteps';
import { englishForTests } from '../hud/testSetup';
import { DEFAULT_AMOUNTS } from '../table';
import { ActionHistory } from './ActionHistory';

beforeAll(englishForTests);

// The "by" and "to" of every raise line of the history, in order.
const raiseLines = (markup: string) =>
  [...markup.matchAll(/<span class="inline-flex items-center gap-0.5">([^<]*)<svg.*?<\/svg>([^<]*)<\/span>/g)].map((m) => ({
    by: m[1],
    to: m[2],
  }));

describe('the action history of a converted hand', () => {
  it.each<[string, Currency, number]>([
    ['pounds at 0.85', 'gbp', 0.85],
    ['dollars at 1.17', 'usd', 1.17],
    ['the hand’s own euros', 'eur', 1],
  ])('writes each raise as its caption does, in %s', (_, currency, rate) => {
    const steps = replaySteps(twoRaises(), { conversion: { currency, rate } });
    const markup = renderToStaticMarkup(
      createElement(ActionHistory, {
        steps,
        current: 0,
        looks: {},
        amounts: { ...DEFAULT_AMOUNTS, bigBlind: 10, currency, rate },
        onSeek: () => {},
      }),
    );
    const captions = steps.filter((s) => s.event.kind === 'raise').map((s) => ({ by: s.caption.values?.by, to: s.caption.values?.to }));
    expect(captions).toHaveLength(2);
    expect(raiseLines(markup)).toEqual(captions);
  });
});
