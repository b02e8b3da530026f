// The Settings pages' figures in the real main window (Chromium of the desktop shell, over
// CDP): from the answer of `data_summary` to the Settings page painted with it, on a reload that
// opens the page (goal under 100 ms); and the Import hands page with 500 imports (the answer of
// `list_imports` made here, each import of three files), opened and scrolled from top to bottom
// and back, every long task counted (goal: none over 50 ms). The core's side of these answers is
// timed by bench/page_queries.
//   node bench/settings_pages.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { loadavg } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';
import { mainPage, reloadInto, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { summary } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const IMPORTS = 500;

// Before the page's own scripts: the moment `data_summary` answers and the first frame after
// the speed row shows its figures; `list_imports` answers the 500 made-up imports.
const TIMING = `(() => {
  const marks = (window.__settingsBench = { summaryAt: null, paintedAt: null });
  const imports = Array.from({ length: ${IMPORTS} }, (_, i) => ({
    id: ${IMPORTS} - i,
    importedAt: new Date(Date.UTC(2026, 0, 1) + i * 3600000).toISOString().slice(0, 19).replace('T', ' '),
    files: ['HH2026 Table ' + i + ' - $0.05-$0.10.txt', 'HH2026 Table ' + i + 'b.txt', 'HH2026 Table ' + i + 'c.txt'],
    hands: 1000 + i,
  }));
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      if (command === 'list_imports') return Promise.resolve(imports);
      const answer = invoke(command, args, options);
      if (command === 'data_summary' && marks.summaryAt === null) answer.then(() => { if (marks.summaryAt === null) marks.summaryAt = performance.now(); }, () => {});
      return answer;
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  const watch = () => {
    if (marks.summaryAt !== null && document.querySelector('[data-speed]')) requestAnimationFrame(() => { marks.paintedAt = performance.now(); });
    else requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

const display = await startDisplay();
const app = await startApp({ binary, display: display.display });
console.log(`load before: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
try {
  const main = await mainPage(app);
  await main.addInitScript(TIMING);

  // 1. A reload that opens Settings: the answer of data_summary to the page painted with it.
  const painted = [];
  for (let round = 0; round < ROUNDS; round++) {
    await reloadInto(main, 'settings');
    const marks = await until(
      'the page painted',
      () => main.evaluate(() => (window.__settingsBench?.paintedAt ? window.__settingsBench : null)).catch(() => null),
      30000,
      20,
    );
    painted.push(marks.paintedAt - marks.summaryAt);
  }
  console.log(`data_summary answered to Settings painted with it: ${summary(painted)}`);

  // 2. Import hands with 500 imports: opened, then scrolled down and up a screen at a time.
  const opened = [];
  const longTasks = [];
  for (let round = 0; round < Math.max(3, ROUNDS / 4); round++) {
    await main.evaluate(() => {
      window.__longTasks = [];
      new PerformanceObserver((list) => list.getEntries().forEach((e) => window.__longTasks.push(e.duration))).observe({ entryTypes: ['longtask'] });
    });
    const start = await main.evaluate(() => {
      const at = performance.now();
      document.querySelector('nav [data-nav="settings"]').click();
      return at;
    });
    await until('Settings', () => main.evaluate(() => document.querySelector('[data-card="import"]') !== null));
    const at = await main.evaluate(() => {
      const t0 = performance.now();
      document.querySelector('[data-card="import"]').click();
      return t0;
    });
    void start;
    const shown = await until(
      'the 500 imports',
      () => main.evaluate((n) => (document.querySelectorAll('[data-import-id]').length === n ? performance.now() : null), IMPORTS),
      30000,
      5,
    );
    opened.push(shown - at);
    for (const direction of [1, -1]) {
      for (let step = 0; step < 60; step++) {
        await main.evaluate((d) => document.querySelector('main').scrollBy(0, d * window.innerHeight * 0.8), direction);
        await sleep(16);
      }
    }
    await sleep(300);
    longTasks.push(...(await main.evaluate(() => window.__longTasks)));
    await main.evaluate(() => document.querySelector('nav [data-nav="dashboard"]').click());
    await sleep(300);
  }
  const over = longTasks.filter((d) => d > 50);
  console.log(`Import hands with ${IMPORTS} imports, the click to every row in the document: ${summary(opened)}`);
  console.log(
    `scrolling it through: long tasks ${longTasks.length}, over 50 ms: ${over.length}${longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''}`,
  );
} finally {
  console.log(`load after: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
  await app.stop();
  display.stop();
}
