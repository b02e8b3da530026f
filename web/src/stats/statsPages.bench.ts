// The drawing of the Statistics and Hand matrix pages from an answer: the Table view, the
// Gauges, the stat explorer and the matrix (goal: each drawn within 50 ms of its answer), and
// what a metric switch or a key in the explorer's search draws again (goal: 16 ms). Each bench
// renders the view to markup, React's whole work for it; the page draws the same elements.
// Run: cd web && NODE_ENV=production npx vitest bench --run src/stats (React's build in the app;
// without NODE_ENV its development build, about twice as slow).
import { createElement, ReactElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, bench, describe } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { StatDef, statCatalogue, StatKey } from '../hud/stats';
import { useT } from '../i18n';
import { restrictionsOf, RestrictionsContext } from '../shell/restrictions';
import { Explorer } from './explorer/Explorer';
import { searchGroups } from './explorer/explorerStats';
import { HandDetail } from './matrix/HandDetail';
import { HandGrid } from './matrix/HandGrid';
import { MATRIX_HANDS } from './matrix/handNames';
import { MatrixMetric, readMatrixRows } from './matrix/matrixResults';
import { MatrixTable } from './matrix/MatrixTable';
import { POSITION_GROUPS } from './positions';
import { readStatisticsAnswer } from './statRecords';
import { usualRange } from './verdict';
import { GaugesView } from './views/GaugesView';
import { TableView } from './views/TableView';

beforeAll(englishForTests);

// Every statistic with chances, overall and at every position, as a player of 40,000 hands.
function counters(hands: number): Record<string, unknown> {
  const record: Record<string, unknown> = { hands };
  statCatalogue.forEach((def, i) => {
    const total = Math.max(1, Math.round(hands / (1 + (i % 7))));
    record[def.id] = { count: Math.round(total * (0.08 + (i % 5) * 0.07)), total };
  });
  return record;
}
const answer = readStatisticsAnswer({
  overall: counters(40_000),
  ...Object.fromEntries(POSITION_GROUPS.map((group) => [group, counters(6_600)])),
  summary: { hands: 40_000, bbPer100: 3.2, flopsSeen: 9_100 },
  today: { hands: 420, bbPer100: -1.5, flopsSeen: 90 },
  inPeriod: { hands: 40_000, bbPer100: 3.2, flopsSeen: 9_100 },
  firstDay: '2025-04-01',
  lastDay: '2026-03-01',
  handsBySeats: [
    { seats: 6, hands: 31_000 },
    { seats: 9, hands: 9_000 },
  ],
  commonestSeats: 6,
  seats: null,
  money: null,
  moneyKinds: [{ money: 'usd', hands: 40_000 }],
})!;

// Every starting hand dealt, won or lost.
const results = readMatrixRows(
  MATRIX_HANDS.flat().map((hand, i) => ({ hand, dealt: 20 + (i % 40) * 9, netBb: ((i * 37) % 160) - 70, won: 4 + (i % 30) })),
);

const rangeOf = (def: StatDef) => usualRange(def, {}, 6);
const bandsOf = (def: StatDef) => rangeOf(def).bands;
const noClient = restrictionsOf({ sites: [], answered: true, failed: false });
const nothing = () => undefined;

function draw(element: ReactElement): void {
  renderToStaticMarkup(createElement(RestrictionsContext.Provider, { value: noClient }, element));
}

describe('the Statistics page from its answer', () => {
  bench('Table view', () => {
    draw(
      createElement(TableView, {
        answer,
        period: null,
        periodIsAll: true,
        onAllTime: nothing,
        rangeOf,
        seatsCounted: null,
        onPosition: nothing,
      }),
    );
  });
  bench('Gauges view', () => {
    draw(
      createElement(GaugesView, {
        answer,
        period: null,
        periodIsAll: true,
        onAllTime: nothing,
        bandsOf,
        colors: { cold: null, hot: null },
        onExplain: nothing as (stat: StatKey) => void,
        onPosition: nothing,
      }),
    );
  });
  // A key in the search draws the explorer again, list and card.
  bench('stat explorer (and a key in its search)', () => {
    draw(createElement(Explorer, { answer, rangeOf }));
  });
  bench('the search itself, "rai"', () => {
    draw(
      createElement(function Search() {
        searchGroups('rai', useT());
        return null;
      }),
    );
  });
});

describe('the Hand matrix page from its answer', () => {
  const matrix = (metric: MatrixMetric) =>
    createElement('div', null, [
      createElement(HandGrid, { key: 'grid', results, metric, chosen: 'AKs', onChoose: nothing }),
      createElement(HandDetail, { key: 'detail', results, chosen: 'AKs', onShowHands: nothing }),
    ]);
  bench('matrix with the chosen hand', () => {
    draw(matrix('net'));
  });
  // A metric switch draws the grid again in the other colours.
  bench('metric switch: the grid coloured per hand', () => {
    draw(createElement(HandGrid, { results, metric: 'perHand', chosen: 'AKs', onChoose: nothing }));
  });
  bench('table of the 169 hands', () => {
    draw(createElement(MatrixTable, { results, chosen: 'AKs', onChoose: nothing }));
  });
});
