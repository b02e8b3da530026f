// The Players page's figures in the real main window (Chromium of the desktop shell, over CDP),
// on the store of the Hands page's end-to-end checks (tests/e2e/hands_store.mjs, about 900
// opponents) on a 2,560-pixel screen:
// 1. from the answer of `players_page` to the frame with its first rows, the page opened from
//    Settings after a reload (so that no answer is kept; goal under 100 ms);
// 2. the list scrolled from the top to its 500th row a few rows a frame, every long task
//    counted (goal: none over 50 ms), with the time until the 500th row is drawn.
// The core's side of `players_page` is timed by bench/page_queries.
//   node bench/players_page.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { loadavg } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';
import { freshHome, mainPage, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { buildHandsStore } from '../tests/e2e/hands_store.mjs';
import { mainWindowId, settled } from '../tests/e2e/main_window.mjs';
import { x } from '../tests/e2e/overlay_tables.mjs';
import { answerToPaint, paintMarksScript, summary } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const SCROLLED_ROWS = 500;
const ROW_HEIGHT = 44;
const ROWS_A_FRAME = 4;

// Before the page's own scripts: when the first `players_page` answer comes, and the frame
// after the first rows it brings are in the document.
const TIMING = paintMarksScript({
  command: 'players_page',
  marksName: '__playersBench',
  rowsReady: "document.querySelector('[data-player-row]') !== null",
});

const display = await startDisplay({ size: '2560x1440' });
const folders = freshHome();
if (!buildHandsStore(binary, folders)) process.exit(0);
const app = await startApp({ binary, display: display.display, folders });
console.log(
  `load before: ${loadavg()
    .map((n) => n.toFixed(1))
    .join(' ')}`,
);
try {
  const main = await mainPage(app);
  const has = (selector) => main.evaluate((s) => document.querySelector(s) !== null, selector);
  const id = await until('the main window', () => mainWindowId(display.display));
  x(display.display, 'xdotool', ['windowmove', '--sync', id, '0', '0']);
  x(display.display, 'xdotool', ['windowsize', '--sync', id, '2560', '1400']);
  await until('the wide window', () => main.evaluate(() => window.innerWidth === 2560), 20000);
  await until(
    'the hands brought up to date',
    () => main.evaluate(() => !document.body.innerText.includes('Bringing your hands up to date')),
    120000,
    250,
  );
  await main.addInitScript(TIMING);

  // 1. The page opened from Settings on a fresh reload: players_page's answer to its first rows.
  const painted = [];
  for (let round = 0; round < ROUNDS; round++) painted.push(await answerToPaint(main, 'players', '__playersBench'));
  const total = await main.evaluate(() => document.querySelector('[data-players-count]')?.textContent.trim());
  console.log(`players_page answered to its first rows painted (${total}): ${summary(painted)}`);
  await settled(main);

  // 2. The list scrolled to its 500th row, a few rows a frame.
  const scrolls = [];
  const tasks = [];
  for (let round = 0; round < Math.max(3, ROUNDS / 4); round++) {
    await main.evaluate(() => document.querySelector('[data-players-table]').scrollTo({ top: 0 }));
    await until('the top', () => has('[data-player-row="0"]'));
    await sleep(500);
    const run = await main.evaluate(
      ([last, step, rowHeight]) =>
        new Promise((resolve, reject) => {
          const longTasks = [];
          const observer = new PerformanceObserver((list) => list.getEntries().forEach((e) => longTasks.push(e.duration)));
          observer.observe({ entryTypes: ['longtask'] });
          const table = document.querySelector('[data-players-table]');
          const at = performance.now();
          const frame = () => {
            if (document.querySelector(`[data-player-row="${last}"]`)) {
              requestAnimationFrame(() => {
                observer.disconnect();
                resolve({ took: performance.now() - at, longTasks });
              });
              return;
            }
            if (performance.now() - at > 60000) return reject(new Error(`row ${last} never drawn`));
            table.scrollTop = Math.min(table.scrollTop + step, last * rowHeight);
            requestAnimationFrame(frame);
          };
          requestAnimationFrame(frame);
        }),
      [SCROLLED_ROWS - 1, ROWS_A_FRAME * ROW_HEIGHT, ROW_HEIGHT],
    );
    scrolls.push(run.took);
    tasks.push(...run.longTasks);
  }
  const over = tasks.filter((d) => d > 50);
  console.log(`${SCROLLED_ROWS} rows scrolled, ${ROWS_A_FRAME} rows a frame, to the last drawn: ${summary(scrolls)}`);
  console.log(
    `long tasks ${tasks.length}, over 50 ms: ${over.length}${tasks.length ? ` (longest ${Math.max(...tasks).toFixed(0)} ms)` : ''}`,
  );
} finally {
  console.log(
    `load after: ${loadavg()
      .map((n) => n.toFixed(1))
      .join(' ')}`,
  );
  await app.stop();
  display.stop();
}
