// The Reports page's figures in the real main window (Chromium of the desktop shell, over CDP), on
// the store of the Reports page's end-to-end checks (tests/e2e/reports_store.mjs: the Hands
// page's store, about 43,000 hands, and the corpus's PokerStars tournaments), 1,440 by 960:
// 1. 500-odd pending all-ins valued by the background rounds, from the page's opening to the
//    last one kept, every long task counted (goal: none over 50 ms);
// 2. for each tab, from the answer its content waits for (report, results_chart,
//    hero_statistics, tournaments) to the first frame that shows it, the page opened from
//    Settings after a reload, so that no answer is cached (goal under 50 ms);
// 3. a chart of 10,000 points (the results_chart answer replaced by made-up points) from the
//    answer to the frame that draws it (goal under 100 ms);
// 4. the "Hand held" table (169 rows) scrolled through in steps of 120 pixels, each step to its
//    frame, every long task counted (goal: none over 50 ms).
// The core's side of the queries is timed by bench/page_queries.
//   node bench/reports_page.mjs build/tarvo-hud [rounds]
import { execFileSync } from 'node:child_process';
import { realpathSync } from 'node:fs';
import { loadavg } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';
import { clickOn, freshHome, mainPage, reloadInto, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { databasePath } from '../tests/e2e/hands_store.mjs';
import { mainWindowId, settled } from '../tests/e2e/main_window.mjs';
import { x } from '../tests/e2e/overlay_tables.mjs';
import { buildReportsStore } from '../tests/e2e/reports_store.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 10);
const CHART_POINTS = 10_000;

const sorted = (values) => [...values].sort((a, b) => a - b);
const summary = (values, unit = 'ms') => {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ${unit} (${s.length})`;
};
const longTaskLine = (tasks) => {
  const over = tasks.filter((d) => d > 50);
  return `long tasks ${tasks.length}, over 50 ms: ${over.length}${tasks.length ? ` (longest ${Math.max(...tasks).toFixed(0)} ms)` : ''}`;
};

// Before the page's own scripts: the moment of each answer of the tab queries, and (when
// asked) 10,000 made-up points in place of the results_chart answer.
const TIMING = `(() => {
  const marks = (window.__reportsBench = { answers: [], manyPoints: false });
  const points = Array.from({ length: ${CHART_POINTS} + 1 }, (_, i) => {
    const wave = Math.sin(i / 300) * 400 + i * 0.2;
    return { hands: i, net: wave, ev: wave * 0.9 + 40, showdown: wave * 0.7, nonShowdown: wave * 0.3, at: new Date(Date.UTC(2025, 0, 1) + i * 3600000).toISOString() };
  });
  const timed = new Set(['report', 'results_chart', 'hero_statistics', 'tournaments']);
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      const answer = invoke(command, args, options);
      if (!timed.has(command)) return answer;
      return answer.then((value) => {
        marks.answers.push({ command, at: performance.now() });
        return command === 'results_chart' && marks.manyPoints ? points : value;
      });
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
})();`;

// In the page: from the last timed answer before the element `selector` appears to the frame
// that paints it.
const PAINTED = (selector) => `new Promise((resolve, reject) => {
  const started = performance.now();
  // The commit that puts it in the document seen as it happens, then the frame that paints it.
  const painted = () => {
    const answered = window.__reportsBench.answers.at(-1)?.at ?? started;
    requestAnimationFrame(() => resolve(performance.now() - answered));
  };
  const watch = new MutationObserver(() => {
    if (!document.querySelector(${JSON.stringify(selector)})) return;
    watch.disconnect();
    clearTimeout(late);
    painted();
  });
  const late = setTimeout(() => {
    watch.disconnect();
    reject(new Error('not shown: ${selector}'));
  }, 30000);
  watch.observe(document.documentElement, { childList: true, subtree: true, attributes: true });
})`;

const display = await startDisplay({ size: '1440x1000' });
const folders = freshHome();
if (!buildReportsStore(binary, folders)) process.exit(0);
const db = databasePath(folders);
const pending = () => Number(execFileSync('sqlite3', ['-readonly', db, "SELECT count(*) FROM hands WHERE hero_all_in = 1 AND hero_all_in_ev IS NULL AND site <> 'winamax'"]).toString());
const app = await startApp({ binary, display: display.display, folders });
console.log(`load before: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
try {
  const main = await mainPage(app);
  const has = (selector) => main.evaluate((s) => document.querySelector(s) !== null, selector);
  const id = await until('the main window', () => mainWindowId(display.display));
  x(display.display, 'xdotool', ['windowmove', '--sync', id, '0', '0']);
  x(display.display, 'xdotool', ['windowsize', '--sync', id, '1440', '960']);
  await until('the window', () => main.evaluate(() => window.innerWidth >= 1400), 20000);
  await until('the hands brought up to date', () => main.evaluate(() => !document.body.innerText.includes('Bringing your hands up to date')), 120000, 250);

  // 1. The pending all-ins valued while the page is open.
  const waiting = pending();
  await main.evaluate(() => {
    window.__longTasks = [];
    window.__longTaskStarts = [];
    new PerformanceObserver((list) =>
      list.getEntries().forEach((e) => {
        window.__longTasks.push(e.duration);
        window.__longTaskStarts.push(e.startTime - window.__openedAt);
      }),
    ).observe({ entryTypes: ['longtask'] });
  });
  const openedAt = Date.now();
  await main.evaluate(() => (window.__openedAt = performance.now()));
  await clickOn(main, '[data-nav="reports"]');
  await until('the intro', () => has('[data-reports-intro]'), 30000);
  await clickOn(main, '[data-reports-intro] button.bg-accent');
  await until('every all-in valued', () => pending() === 0, 300000, 100);
  const valuedIn = Date.now() - openedAt;
  await sleep(300);
  const starts = await main.evaluate(() => window.__longTaskStarts.map((ms) => ms.toFixed(0)).join(', '));
  console.log(`${waiting} pending all-ins valued in ${(valuedIn / 1000).toFixed(1)} s; ${longTaskLine(await main.evaluate(() => window.__longTasks))}; they start at ${starts || '–'} ms after the page's opening`);
  await until('the EV shown', () => main.evaluate(() => document.querySelector('[data-tile="evWinRate"] [data-tile-value]')?.textContent !== '…'), 30000);
  await main.addInitScript(TIMING);

  // 2. Each tab's first paint after its answer, from a fresh reload.
  const tabs = [
    { name: 'Results', game: 'Cash', selector: '[data-results-chart]' },
    { name: 'Where you win', game: 'Cash', selector: '[data-grouped-table="position"] [data-row="total"]' },
    { name: 'Sessions and time', game: 'Cash', selector: '[data-grouped-table="month"] [data-row="total"]' },
    { name: 'Leak finder', game: 'Cash', selector: '[data-leak-table]' },
    { name: 'Tournaments', game: 'Tournaments', selector: '[data-tournament-table]' },
  ];
  const choose = (group, label) =>
    main.evaluate(
      ([g, l]) => {
        const options = [...document.querySelectorAll('[role="radiogroup"]')].find((r) => r.getAttribute('aria-label') === g);
        [...options.querySelectorAll('[role="radio"]')].find((b) => b.textContent.trim() === l).click();
      },
      [group, label],
    );
  // The page opened from Settings after a reload, with nothing cached (in a fresh window the
  // chart first measures its width).
  const timedOpenings = async (selector, manyPoints = false) => {
    const painted = [];
    for (let round = 0; round < ROUNDS; round++) {
      await reloadInto(main, 'settings');
      await until('Settings', () => has('[data-card="import"]').catch(() => false), 30000);
      await sleep(800);
      await main.evaluate((many) => {
        window.__reportsBench.answers = [];
        window.__reportsBench.manyPoints = many;
        document.querySelector('[data-nav="reports"]').click();
      }, manyPoints);
      painted.push(await main.evaluate(PAINTED(selector)));
    }
    return painted;
  };
  for (const tab of tabs) {
    await reloadInto(main, 'reports');
    await until('the page', () => has('[data-reports-page] [role="radiogroup"]').catch(() => false), 30000);
    await choose('Game', tab.game);
    await sleep(300);
    await choose('Reports', tab.name);
    await until(tab.name, () => has(tab.selector), 30000);
    await sleep(1000);
    console.log(`${tab.name}: its answer to the first frame that shows it: ${summary(await timedOpenings(tab.selector))}`);
  }

  // 3. A chart of 10,000 points.
  await reloadInto(main, 'reports');
  await until('the page', () => has('[data-reports-page] [role="radiogroup"]').catch(() => false), 30000);
  await choose('Game', 'Cash');
  await choose('Reports', 'Results');
  await until('the chart', () => has('[data-results-chart]'), 30000);
  const charts = await timedOpenings('[data-results-chart] [data-line="net"]', true);
  console.log(`the chart's end label: ${await main.evaluate(() => document.querySelector('[data-end-label="net"]')?.textContent)}`);
  console.log(`a chart of ${CHART_POINTS.toLocaleString('en')} points, its answer to the frame that draws it: ${summary(charts)}`);

  // 4. The Hand held table scrolled.
  await choose('Reports', 'Where you win');
  await until('the table', () => has('[data-grouped-table] [data-row="total"]'), 30000);
  await main.locator('[data-grouped-table] select[aria-label="Group by"]').selectOption('holding', { force: true });
  await until('169 rows', () => main.evaluate(() => document.querySelectorAll('[data-grouped-table="holding"] tr[data-row]').length >= 150), 30000);
  const rows = await main.evaluate(() => document.querySelectorAll('[data-grouped-table="holding"] tr[data-row]').length - 1);
  await settled(main);
  await main.evaluate(() => (window.__longTasks = []));
  const steps = await main.evaluate(
    () =>
      new Promise((resolve) => {
        const box = document.querySelector('main');
        const took = [];
        const step = () => {
          if (box.scrollTop + box.clientHeight >= box.scrollHeight - 1) return resolve(took);
          const at = performance.now();
          box.scrollTop += 120;
          requestAnimationFrame(() => {
            took.push(performance.now() - at);
            step();
          });
        };
        step();
      }),
  );
  await sleep(300);
  console.log(`the Hand held table (${rows} rows) scrolled in ${steps.length} steps, each to its frame: ${summary(steps)}; ${longTaskLine(await main.evaluate(() => window.__longTasks))}`);
} finally {
  await app.stop();
  display.stop();
}
console.log(`load after: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
