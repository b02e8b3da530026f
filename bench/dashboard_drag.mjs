// The Dashboard's edit mode in the real main window (Chromium of the desktop shell, over CDP),
// with all eighteen widgets on the store of the Reports page's end-to-end checks
// (tests/e2e/reports_store.mjs), the window 1,600 pixels wide:
// 1. a widget dragged up across the grid and back, the others making room: each pointer move's
//    work until the page is laid out again (goal under 16 ms, one frame), and every long task;
// 2. the right edge of the hand matrix dragged out past its maximum and back, likewise.
// The lay-out itself is timed by `npm run bench` in web/ (src/dashboard/layout).
//   node bench/dashboard_drag.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { until } from '../tests/e2e/harness.mjs';
import { printLoad, summary, withReportsStoreApp } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 6);
const STEPS = 30;

// Every widget, in the order of the catalogue, three to a row.
const WIDGETS = ['keyNumbers', 'resultsGraph', 'recent', 'allInEv', 'resultsBy', 'calendar', 'whenYouWin', 'sessionLength', 'records'];
const MORE = ['statGauges', 'leaks', 'positions', 'handMatrix', 'today', 'regulars', 'recentNotes', 'recentHands', 'betaFeedback'];
const places = [...WIDGETS, ...MORE].map((widget, at) => ({
  widget,
  x: (at % 3) * 8,
  y: Math.floor(at / 3),
  w: 8,
}));

// Each pointer move's work: from the move to the page laid out after it.
const WATCH = () => {
  const bench = (window.__dragBench = { moves: [], longTasks: [] });
  new PerformanceObserver((list) => list.getEntries().forEach((e) => bench.longTasks.push(e.duration))).observe({
    entryTypes: ['longtask'],
  });
  window.addEventListener(
    'pointermove',
    () => {
      const start = performance.now();
      setTimeout(() => {
        document.body.getBoundingClientRect();
        bench.moves.push(performance.now() - start);
      }, 0);
    },
    true,
  );
};

const centreOf = (page, selector) =>
  page.evaluate((s) => {
    const element = document.querySelector(s);
    element.scrollIntoView({ block: 'center' });
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);

async function dragged(main, selector, dx, dy) {
  await main.evaluate(WATCH);
  for (let round = 0; round < ROUNDS; round++) {
    const from = await centreOf(main, selector);
    await main.mouse.move(from.x, from.y);
    await main.mouse.down();
    for (let step = 1; step <= STEPS; step++) await main.mouse.move(from.x + (dx * step) / STEPS, from.y + (dy * step) / STEPS);
    for (let step = STEPS; step >= 0; step--) await main.mouse.move(from.x + (dx * step) / STEPS, from.y + (dy * step) / STEPS);
    await main.mouse.up();
    await sleep(400);
  }
  return main.evaluate(() => window.__dragBench);
}

const report = (name, { moves, longTasks }) =>
  console.log(
    `${name}: ${summary(moves)}; long tasks over 50 ms: ${longTasks.length}${longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''}`,
  );

printLoad('before');
await withReportsStoreApp(
  {
    binary,
    settings: {
      onboarded: true,
      dashboard: { places, introduced: ['betaFeedback'] },
    },
  },
  async (main) => {
    await until(
      'the grid',
      () => main.evaluate(() => document.querySelectorAll('.dashboard-grid [data-widget]').length === 18),
      60000,
      100,
    );
    await until(
      'every widget drawn',
      () => main.evaluate(() => !document.querySelector('.dashboard-grid').textContent.includes('Reading your hands…')),
      60000,
      100,
    );
    await until(
      'the edit button',
      () => main.evaluate(() => document.querySelector('[data-edit-toolbar="off"] button') !== null),
      60000,
      100,
    );
    await main.evaluate(() => document.querySelector('[data-edit-toolbar="off"] button').click());
    await until('edit mode', () => main.evaluate(() => document.querySelector('[data-resize-handle]') !== null), 10000, 50);
    report('a widget dragged across the grid, each move to the page laid out', await dragged(main, '[data-widget="recentNotes"]', 0, -500));
    report(
      'the hand matrix’s right edge dragged past its maximum, each move to the page laid out',
      await dragged(main, '[data-widget="handMatrix"] [data-resize-handle="right"]', 400, 0),
    );
  },
);
printLoad('after');
