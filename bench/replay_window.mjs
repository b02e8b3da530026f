// The replay window's figures in the real window (Chromium of the desktop shell, over CDP):
// the example hand played at 4x from the deal to the end, with every long task (over 50 ms)
// the page reports; then the page's equity work in the same window: seven-card scores a
// second (goal 3 million), a heads-up share of 20,000 sampled runouts (goal under 40 ms) and
// three-way odds of 40,000 samples (goal under 120 ms). The equity helpers are bundled from
// web/src/equity by esbuild and run in the replay window's page.
//   node bench/replay_window.mjs build/tarvo-hud [plays]
import { realpathSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { mainPage, startApp, startDisplay } from '../tests/e2e/harness.mjs';
import { pageScript } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const PLAYS = Number(process.argv[3] ?? 5);

// The equity helpers as one script that leaves them on `window.__equityBench`.
const equityScript = () =>
  pageScript(
    'equity',
    `import { scoreCodes } from './score';
    import { runoutShares } from './runouts';
    import { winAndTieChances } from './odds';
    import { randomSevenCardSets } from './random';
    window.__equityBench = { scoreCodes, runoutShares, winAndTieChances, randomSevenCardSets };`,
  );

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const display = await startDisplay();
const app = await startApp({ binary, display: display.display });
try {
  const main = await mainPage(app);
  // REPLAYER may give other replayer settings to measure with (JSON).
  const replayer = JSON.parse(process.env.REPLAYER ?? '{"speed":"fastest","showActionLog":true}');
  await main.evaluate(
    (settings) =>
      window.__TARVO_SHELL__.invoke('update_settings', {
        patch: { replayer: settings },
      }),
    replayer,
  );
  await main.evaluate(() =>
    window.__TARVO_SHELL__.shell('webview:create_webview_window', {
      label: 'replay',
      url: 'index.html?replay=example',
      title: 'Replay',
      width: 1180,
      height: 780,
      minWidth: 1180,
      minHeight: 780,
      decorations: false,
      backgroundThrottling: false,
    }),
  );
  const page = await app.page('tarvo://localhost/index.html?replay=example');
  await page.waitForFunction(() => document.querySelector('[data-replayer]'), null, { timeout: 60000 });
  await page.keyboard.press('Escape');
  await sleep(500);

  const plays = [];
  for (let n = 0; n < PLAYS; n++) {
    const play = await page.evaluate(async () => {
      const tasks = [];
      const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries().map((entry) => entry.duration)));
      observer.observe({ entryTypes: ['longtask'] });
      const replayer = document.querySelector('[data-replayer]');
      const started = performance.now();
      document.querySelector('[data-play]').click();
      await new Promise((resolve) => {
        const check = () => {
          const button = document.querySelector('[data-play]');
          if (performance.now() - started > 500 && !button.textContent.includes('Pause')) resolve();
          else setTimeout(check, 20);
        };
        check();
      });
      observer.disconnect();
      return {
        ms: performance.now() - started,
        steps: Number(replayer.dataset.step) + 1,
        tasks,
      };
    });
    plays.push(play);
  }
  const tasks = plays.flatMap((p) => p.tasks);
  console.log(
    `playback at 4x: ${PLAYS} plays of ${plays[0].steps} steps, ${median(plays.map((p) => p.ms)).toFixed(0)} ms each (median); ` +
      `long tasks over 50 ms: ${tasks.length}${tasks.length ? `, longest ${Math.max(...tasks).toFixed(0)} ms` : ''}`,
  );

  await page.evaluate(await equityScript());
  const equity = await page.evaluate(() => {
    const { scoreCodes, runoutShares, winAndTieChances, randomSevenCardSets } = window.__equityBench;
    const SETS = 1_000_000;
    const sevens = randomSevenCardSets(SETS, 7);
    let sink = 0;
    const rates = [];
    for (let round = 0; round < 5; round++) {
      const start = performance.now();
      for (let n = 0; n < SETS; n++) sink ^= scoreCodes(sevens.subarray(n * 7, n * 7 + 7), 7);
      rates.push(SETS / ((performance.now() - start) / 1000));
    }
    const time = (work, rounds) =>
      Array.from({ length: rounds }, () => {
        const start = performance.now();
        work();
        return performance.now() - start;
      });
    const shares = time(
      () =>
        runoutShares(
          [
            ['As', 'Kd'],
            ['Qc', 'Qh'],
          ],
          [],
          [[0, 1]],
          1,
          20_000,
        ),
      15,
    );
    const odds = time(
      () =>
        winAndTieChances(
          [
            ['As', 'Kd'],
            ['Qc', 'Qh'],
            ['7s', '8s'],
          ],
          [],
          1,
          40_000,
        ),
      15,
    );
    return { rates, shares, odds, sink };
  });
  console.log(
    `seven-card scores a second: ${(median(equity.rates) / 1e6).toFixed(2)} million (median of 5 rounds of 1,000,000; best ${(Math.max(...equity.rates) / 1e6).toFixed(2)})`,
  );
  console.log(
    `heads-up share of 20,000 runouts: ${median(equity.shares).toFixed(1)} ms (median of 15; best ${Math.min(...equity.shares).toFixed(1)})`,
  );
  console.log(
    `three-way odds of 40,000 samples: ${median(equity.odds).toFixed(1)} ms (median of 15; best ${Math.min(...equity.odds).toFixed(1)})`,
  );
} finally {
  await app.stop();
  display.stop();
}
