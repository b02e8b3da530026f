// The Hands page's figures in the real main window (Chromium of the desktop shell, over CDP), on
// the store of the Hands page's end-to-end checks (tests/e2e/hands_store.mjs, about 43,300 hands)
// on a 2,560-pixel screen, every optional column chosen:
// 1. from the answer of `hands_page` to the first frame with its 20 rows, the page opened from
//    Settings after a reload (so that no answer is cached; goal under 50 ms);
// 2. 25 pages (500 rows) stepped with "Next page", every long task counted (goal: none over
//    50 ms), and each click to the frame with the next page's rows;
// 3. a key typed into the Stakes chip's search over 300 stakes (the page's answers given 300
//    made-up stakes), from the key to the frame that shows its list (goal under 16 ms);
// 4. "Export 500 as text" with PokerStars chosen: the click to "Saved", the hands read and the
//    file written through a scripted save dialog (goal under 3 s).
// The core's side of `hands_page` is timed by bench/page_queries.
//   node bench/hands_page.mjs build/tarvo-hud [rounds]
import { existsSync, realpathSync, rmSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { clickOn, freshHome, mainPage, reloadInto, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { buildHandsStore } from '../tests/e2e/hands_store.mjs';
import { mainWindowId, settled } from '../tests/e2e/main_window.mjs';
import { x } from '../tests/e2e/overlay_tables.mjs';
import { summary } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const PAGES = 25;
const STAKES = 300;

// Before the page's own scripts: the moment the first `hands_page` answer comes, the frame
// after its 20 rows are put in the document, and (when asked) 300 stakes in every answer.
const TIMING = `(() => {
  const marks = (window.__handsBench = { answeredAt: null, paintedAt: null, manyStakes: false });
  const stakes = Array.from({ length: ${STAKES} }, (_, i) => ({
    currency: ['USD', 'EUR', 'GBP'][i % 3],
    smallBlind: Math.round((i + 1) * 1.7) / 100,
    bigBlind: Math.round((i + 1) * 3.4) / 100,
  }));
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      const answer = invoke(command, args, options);
      if (command !== 'hands_page') return answer;
      return answer.then((value) => {
        if (marks.answeredAt === null) marks.answeredAt = performance.now();
        return marks.manyStakes ? { ...value, stakes } : value;
      });
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  // The rows' commit seen as it happens, then the frame that paints it.
  const rows = new MutationObserver(() => {
    if (marks.answeredAt === null || document.querySelectorAll('[data-hand-row]').length !== 20) return;
    rows.disconnect();
    requestAnimationFrame(() => { marks.paintedAt = performance.now(); });
  });
  const observe = () => rows.observe(document.documentElement, { childList: true, subtree: true });
  if (document.documentElement) observe();
  else document.addEventListener('readystatechange', observe, { once: true });
})();`;

const display = await startDisplay({ size: '2560x1440' });
const folders = freshHome();
if (!buildHandsStore(binary, folders)) process.exit(0);
const dialogs = join(folders.home, 'dialogs.json');
const app = await startApp({ binary, display: display.display, folders, env: { TARVO_HUD_SCRIPTED_DIALOGS: dialogs } });
console.log(`load before: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
try {
  const main = await mainPage(app);
  const click = (selector) => clickOn(main, selector);
  const has = (selector) => main.evaluate((s) => document.querySelector(s) !== null, selector);
  const id = await until('the main window', () => mainWindowId(display.display));
  x(display.display, 'xdotool', ['windowmove', '--sync', id, '0', '0']);
  x(display.display, 'xdotool', ['windowsize', '--sync', id, '2560', '1400']);
  await until('the wide window', () => main.evaluate(() => window.innerWidth === 2560), 20000);
  await until('the hands brought up to date', () => main.evaluate(() => !document.body.innerText.includes('Bringing your hands up to date')), 120000, 250);
  await click('[data-nav="hands"]');
  await until('the rows', () => has('[data-hand-row]'), 30000);
  // Every optional column chosen.
  await click('[data-columns-menu]');
  await until('the columns menu', () => has('[data-column-choice]'));
  await main.evaluate(() => document.querySelectorAll('[data-column-choice]').forEach((box) => box.checked || box.click()));
  await main.keyboard.press('Escape');
  await sleep(1000);
  console.log(`columns shown: ${await main.evaluate(() => document.querySelector('[data-hand-table]').dataset.columns)}`);
  await main.addInitScript(TIMING);

  // 1. The Hands page opened from Settings on a fresh reload (so that nothing is cached): the
  // answer of hands_page to its 20 rows painted.
  const painted = [];
  for (let round = 0; round < ROUNDS; round++) {
    await reloadInto(main, 'settings');
    await until('Settings', () => main.evaluate(() => document.querySelector('[data-card="import"]') !== null).catch(() => false), 30000);
    await sleep(1500);
    await main.evaluate(() => document.querySelector('[data-nav="hands"]').click());
    const marks = await until(
      'the rows painted',
      () => main.evaluate(() => (window.__handsBench?.paintedAt ? window.__handsBench : null)).catch(() => null),
      30000,
      20,
    );
    painted.push(marks.paintedAt - marks.answeredAt);
  }
  console.log(`hands_page answered to its 20 rows painted (every column): ${summary(painted)}`);
  await settled(main);

  // 2. 25 pages stepped with "Next page".
  await main.evaluate(() => {
    window.__longTasks = [];
    new PerformanceObserver((list) => list.getEntries().forEach((e) => window.__longTasks.push(e.duration))).observe({ entryTypes: ['longtask'] });
  });
  const stepped = [];
  for (let step = 0; step < PAGES; step++) {
    const took = await main.evaluate(
      (next) =>
        new Promise((resolve, reject) => {
          const before = document.querySelector('[data-hand-row]')?.dataset.handRow;
          const at = performance.now();
          document.querySelector('[data-pager] button[aria-label="Next page"]').click();
          const started = performance.now();
          const watch = () => {
            const page = document.querySelector('[data-hands-page]').dataset.pageNumber;
            const first = document.querySelector('[data-hand-row]')?.dataset.handRow;
            if (page === String(next) && first !== before) requestAnimationFrame(() => resolve(performance.now() - at));
            else if (performance.now() - started > 20000) reject(new Error(`page ${next} not shown`));
            else requestAnimationFrame(watch);
          };
          requestAnimationFrame(watch);
        }),
      step + 1,
    );
    stepped.push(took);
  }
  await sleep(300);
  const longTasks = await main.evaluate(() => window.__longTasks);
  const over = longTasks.filter((d) => d > 50);
  console.log(`${PAGES} pages stepped, each click to the next page's rows painted: ${summary(stepped)}`);
  console.log(
    `long tasks ${longTasks.length}, over 50 ms: ${over.length}${longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''}`,
  );

  // 3. Keys in the Stakes chip's search over 300 stakes.
  await main.evaluate(() => (window.__handsBench.manyStakes = true));
  await click('[data-sort-group="result"] button'); // a new answer, with the stakes
  await until('the answer with 300 stakes', () => main.evaluate(() => window.__handsBench.answeredAt !== null), 20000);
  await sleep(500);
  if (!(await has('[data-chip="stakes"]'))) await click('[data-more-filters]');
  const keys = [];
  for (const typed of ['NL10', '0.05', '25nl', 'c$0.5']) {
    await click('[data-chip="stakes"] button');
    await until('the stakes search', () => has('[data-option-search]'), 10000);
    await main.evaluate(() => document.querySelector('[data-option-search]').focus());
    for (const key of typed) {
      await main.evaluate(() => {
        window.__keyAt = null;
        window.__keyShown = null;
        document.addEventListener(
          'keydown',
          () => {
            window.__keyAt = performance.now();
            requestAnimationFrame(() => (window.__keyShown = performance.now()));
          },
          { capture: true, once: true },
        );
      });
      await main.keyboard.press(key);
      const mark = await until('the key shown', () => main.evaluate(() => (window.__keyShown ? window.__keyShown - window.__keyAt : null)), 10000, 5);
      keys.push(mark);
    }
    await main.keyboard.press('Escape');
    await sleep(200);
  }
  console.log(`a key in the search of ${STAKES} stakes to its list's frame: ${summary(keys)}`);
  await main.evaluate(() => (window.__handsBench.manyStakes = false));
  await click('[data-sort-group="when"] button');

  // 4. "Export 500 as text" with PokerStars chosen.
  if (!(await has('[data-chip="site"]'))) await click('[data-more-filters]');
  await click('[data-chip="site"] button');
  await until('the site options', () => has('[data-option="pokerstars"]'));
  await click('[data-option="pokerstars"]');
  await until('the PokerStars rows', () => main.evaluate(() => [...document.querySelectorAll('[data-hand-row]')].every((r) => r.dataset.site === 'pokerstars')));
  await until('the export button', () => main.evaluate(() => document.querySelector('[data-export]')?.dataset.export === 'ready'), 20000);
  const exports = [];
  for (let round = 0; round < Math.max(3, ROUNDS / 4); round++) {
    const file = join(folders.home, `export-${round}.txt`);
    writeFileSync(dialogs, JSON.stringify([[file]]));
    const took = await main.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const at = performance.now();
          document.querySelector('[data-export]').click();
          const watch = () => {
            const state = document.querySelector('[data-export]')?.dataset.export;
            if (state === 'saved') resolve(performance.now() - at);
            else if (state === 'failed') reject(new Error('the export failed'));
            else if (performance.now() - at > 60000) reject(new Error('no export'));
            else setTimeout(watch, 5);
          };
          watch();
        }),
    );
    if (!existsSync(file)) throw new Error('no file written');
    rmSync(file);
    exports.push(took);
    await until('the button back', () => main.evaluate(() => document.querySelector('[data-export]')?.dataset.export === 'ready'), 10000);
  }
  console.log(`"Export 500 as text", the click to "Saved": ${summary(exports)}`);
} finally {
  console.log(`load after: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
  await app.stop();
  display.stop();
}
