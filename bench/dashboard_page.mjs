// The Dashboard's figures in the real main window (Chromium of the desktop shell, over CDP), on
// the store of the Reports page's end-to-end checks (tests/e2e/reports_store.mjs: the corpus's
// cash hands and PokerStars tournaments), the window 1,600 pixels wide:
// 1. from the answer of `dashboard` to the frame that paints the grid with the key numbers
//    drawn from it, the page opened from Settings after a reload (so that no answer is kept;
//    goal under 300 ms), with the default layout and with all eighteen widgets;
// 2. for both, the time from that answer until no widget shows "Reading your hands…" any more
//    (every widget's own answers in and drawn).
// The core's side of `dashboard` is timed by bench/page_queries.
//   node bench/dashboard_page.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { until } from '../tests/e2e/harness.mjs';
import { answerToPaint, paintMarksScript, printLoad, summary, withReportsStoreApp } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const READING = 'Reading your hands…';
const DEFAULT_WIDGETS = 6;

// Every widget, two or three to a row.
const ROWS = [
  [['keyNumbers', 24]],
  [
    ['resultsGraph', 16],
    ['calendar', 8],
  ],
  [
    ['recent', 16],
    ['records', 8],
  ],
  [
    ['allInEv', 16],
    ['resultsBy', 8],
  ],
  [
    ['whenYouWin', 16],
    ['sessionLength', 8],
  ],
  [
    ['statGauges', 16],
    ['leaks', 8],
  ],
  [
    ['recentHands', 16],
    ['positions', 8],
  ],
  [
    ['handMatrix', 8],
    ['today', 8],
    ['regulars', 8],
  ],
  [
    ['recentNotes', 8],
    ['betaFeedback', 8],
  ],
];
const ALL_PLACES = ROWS.flatMap((row, y) => {
  let x = 0;
  return row.map(([widget, w]) => {
    const place = { widget, x, y, w };
    x += w;
    return place;
  });
});

const timing = (widgets) =>
  paintMarksScript({
    command: 'dashboard',
    marksName: '__dashboardBench',
    rowsReady: `document.querySelectorAll('.dashboard-grid [data-widget]').length === ${widgets} && document.querySelector('[data-key-tile]') !== null`,
    // The click on the navigation entry, for the time the page waits for its widgets' own
    // first answers (at most the navigation window).
    prelude: `window.addEventListener('click', (event) => { if (event.target.closest?.('[data-nav="dashboard"]')) marks.clickedAt = performance.now(); }, true);`,
  });

async function series(layout, name) {
  const widgets = layout?.places.length ?? DEFAULT_WIDGETS;
  await withReportsStoreApp({ binary, settings: { onboarded: true, dashboard: layout } }, async (main) => {
    await main.addInitScript(timing(widgets));
    const painted = [];
    const settledAll = [];
    const clickToAnswer = [];
    const clickToPaint = [];
    for (let round = 0; round < ROUNDS; round++) {
      painted.push(await answerToPaint(main, 'dashboard', '__dashboardBench'));
      const done = await until(
        'every widget drawn',
        () =>
          main
            .evaluate((reading) => {
              const grid = document.querySelector('.dashboard-grid');
              if (!grid || grid.textContent.includes(reading)) return null;
              return performance.now() - window.__dashboardBench.answeredAt;
            }, READING)
            .catch(() => null),
        60000,
        10,
      );
      settledAll.push(done);
      const marks = await main.evaluate(() => window.__dashboardBench);
      clickToAnswer.push(marks.answeredAt - marks.clickedAt);
      clickToPaint.push(marks.paintedAt - marks.clickedAt);
    }
    console.log(`${name}: dashboard answered to the grid painted: ${summary(painted)}`);
    console.log(`${name}: dashboard answered to every widget drawn: ${summary(settledAll)}`);
    console.log(`${name}: click to the dashboard answer: ${summary(clickToAnswer)}; click to the grid painted: ${summary(clickToPaint)}`);
  });
}

printLoad('before');
// No stored layout: the default one.
await series(undefined, 'default layout');
await series({ places: ALL_PLACES, introduced: ['betaFeedback'] }, 'all 18 widgets');
printLoad('after');
