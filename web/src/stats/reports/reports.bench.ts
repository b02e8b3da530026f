// The Reports page's own work, outside the window (bench/reports_page.mjs times it in the real
// main window): the "Hand held" table of 169 rows drawn to markup (React's whole work for it);
// a chart of 10,000 points read and drawn into its four paths (goal: 100 ms); one all-in's
// worth; and 500 pending all-ins valued by the loop on real timers, the longest task printed
// (goal: none over 50 ms).
// Run: cd web && NODE_ENV=production npx vitest bench --run src/stats/reports
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, bench, describe } from 'vitest';
import { preflopAllIn } from '../../equity/fixtures';
import type { ParsedHand } from '../../format/parsedHand';
import { MATRIX_HANDS } from '../matrix/handNames';
import { englishForTests } from '../../hud/testSetup';
import { AllInEvLoops } from './allInEv';
import { allInWorth } from './allInWorth';
import { GroupedTable } from './GroupedTable';
import { GROUPED_FOOTNOTES } from './reportTexts';
import { readReportAnswer } from './reportRows';
import { chartAxes, linePath, readChartPoints, LINE_KEYS } from './resultsChart';

beforeAll(englishForTests);

const nothing = () => undefined;
const holding = readReportAnswer({
  rows: MATRIX_HANDS.flat().map((key, i) => ({
    key,
    hands: 40 + (i % 50) * 7,
    net: ((i * 3701) % 9000) - 4000,
    netBb: ((i * 37) % 160) - 70,
    evBb: ((i * 41) % 150) - 65,
    sawFlop: 20 + (i % 30),
    showdowns: 8 + (i % 12),
    wonAtShowdown: 4 + (i % 7),
  })),
  total: { key: 'total', hands: 40_000, net: 120_000, netBb: 1_300, evBb: 1_100, sawFlop: 9_000, showdowns: 3_000, wonAtShowdown: 1_600 },
  pendingAllIns: 0,
  tableSizes: [6],
  moneyKinds: [{ money: 'usd', hands: 40_000 }],
})!;

const rawPoints = Array.from({ length: 10_001 }, (_, i) => {
  const wave = Math.sin(i / 300) * 400 + i * 0.2;
  return {
    hands: i,
    net: wave,
    ev: wave * 0.9 + 40,
    showdown: wave * 0.7,
    nonShowdown: wave * 0.3,
    at: new Date(Date.UTC(2025, 0, 1) + i * 3_600_000).toISOString(),
  };
});

describe('the Reports page from its answers', () => {
  bench('the Hand held table, 169 rows', () => {
    renderToStaticMarkup(
      createElement(GroupedTable, {
        title: 'By hand held',
        groupings: ['position', 'holding'],
        grouping: 'holding',
        onGrouping: nothing,
        sort: { by: 'group', descending: true },
        onSort: nothing,
        minHands: { value: 0, onChange: nothing },
        rows: holding.rows,
        total: holding.total,
        game: 'cash',
        ev: { ready: true, restriction: null },
        currency: 'usd',
        footnotes: GROUPED_FOOTNOTES.cash,
        csv: null,
      }),
    );
  });
  // The chart 1,100 pixels wide, 240 high: the axes, then each line's thinned path.
  bench('a chart of 10,000 points read and its four paths made', () => {
    const points = readChartPoints(rawPoints)!;
    const axes = chartAxes(points, LINE_KEYS);
    const span = axes.high - axes.low || 1;
    for (const key of LINE_KEYS)
      linePath(
        points,
        key,
        (hands) => (hands / axes.lastHand) * 1100,
        (value) => ((axes.high - value) / span) * 240,
      );
  });
});

describe('the all-in EV loop', () => {
  bench('one heads-up all-in before the flop, 4,000 runouts', () => {
    allInWorth(preflopAllIn());
  });

  // 500 pending all-ins in rounds of 50, each answered at once; every task timed.
  bench(
    '500 pending all-ins valued on real timers',
    async () => {
      const pending: ParsedHand[] = Array.from({ length: 500 }, (_, i) => ({ ...preflopAllIn(), id: 1_000 + i }));
      const tasks: number[] = [];
      let done: () => void = nothing;
      const finished = new Promise<void>((resolve) => (done = resolve));
      const loops = new AllInEvLoops({
        call: (command) => {
          if (command === 'keep_all_in_ev') return Promise.resolve(null);
          const round = pending.splice(0, 50);
          if (round.length === 0) setTimeout(done, 0);
          return Promise.resolve(round);
        },
        worth: allInWorth,
        raise: nothing,
        log: nothing,
        now: () => performance.now(),
        later: (run) =>
          void setTimeout(() => {
            const at = performance.now();
            run();
            tasks.push(performance.now() - at);
          }, 0),
      });
      loops.setBanned(false);
      const off = loops.switchOn();
      await finished;
      off();
      console.log(
        `500 all-ins: ${tasks.length} slices, the longest ${Math.max(...tasks).toFixed(1)} ms, over 50 ms: ${tasks.filter((t) => t > 50).length}`,
      );
    },
    { iterations: 3, time: 0, warmupIterations: 0 },
  );
});
