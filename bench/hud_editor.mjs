// The "Customize the HUD" page's figures in the real main window (Chromium of the desktop
// shell, over CDP), the page's content 1,440 pixels wide (the wide previews with the sample
// table): from the answer of `get_settings` to the page painted, on a reload that opens it
// (goal under 300 ms); a statistic switched to the previews redrawn (goal under 16 ms); the
// presets dialog's 15 cards drawn (goal under 150 ms); and typing in the statistic picker's
// search, each key's work and every long task (goal: none over 50 ms). Then, over a PokerStars
// test table: `overlay_customize_hud` from its overlay to the "hud" window's form painted (goal
// under 1 s); a drag of the previews' width handle, each move's work and every long task (goal:
// none over 50 ms); and on the "Table layout" screen a panel dropped to "Not saved yet" painted
// (goal under 16 ms).
//   node bench/hud_editor.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';
import { mainPage, reloadInto, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { sizeHudPage } from '../tests/e2e/main_window.mjs';
import { startWithTables } from '../tests/e2e/overlay_app.mjs';
import { shownWindowNamed } from '../tests/e2e/x_windows.mjs';
import { printLoad, summary } from './support/page_bench.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);

// Before the page's own scripts: the moment `get_settings` answers, and the first frame after
// the form is in the document.
const TIMING = `(() => {
  const marks = (window.__hudBench = { settingsAt: null, paintedAt: null });
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      const answer = invoke(command, args, options);
      if (command === 'get_settings' && marks.settingsAt === null) answer.then(() => { if (marks.settingsAt === null) marks.settingsAt = performance.now(); }, () => {});
      return answer;
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  const watch = () => {
    if (document.querySelector('[data-hud-form]')) requestAnimationFrame(() => { marks.paintedAt = performance.now(); });
    else requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

const display = await startDisplay();
const app = await startApp({ binary, display: display.display });
const x = (args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display.display } }).toString();
printLoad('before');
try {
  const main = await mainPage(app);
  await main.locator('nav [data-nav="hud-customize"]').click({ force: true });
  await until('the HUD page', () => main.evaluate(() => document.querySelector('[data-hud-form]') !== null));
  const id = await until('the main window', () => shownWindowNamed(display.display, 'Tarvo HUD'));
  const frame = await main.evaluate(() => window.innerWidth - document.querySelector('[data-hud-page]').clientWidth);
  x(['windowmove', '--sync', id, '0', '0']);
  x(['windowsize', '--sync', id, String(1440 + frame), '900']);
  await until('the wide page', () =>
    main.evaluate(() => document.querySelector('[data-hud-customizer]')?.dataset.hudCustomizer === 'wide'),
  );
  await until('the sample table', () => main.evaluate(() => document.querySelectorAll('[data-sample-table] [data-player]').length >= 6));

  // 1. A reload that opens the page: the answer of get_settings to the page painted.
  await main.addInitScript(TIMING);
  const painted = [];
  for (let round = 0; round < ROUNDS; round++) {
    await reloadInto(main, 'hud-customize');
    const marks = await until(
      'the page painted',
      () =>
        main.evaluate(() => (window.__hudBench?.paintedAt && window.__hudBench.settingsAt ? window.__hudBench : null)).catch(() => null),
      30000,
      20,
    );
    painted.push(marks.paintedAt - marks.settingsAt);
  }
  console.log(`get_settings answered to the page painted: ${summary(painted)}`);
  await until('the sample table', () => main.evaluate(() => document.querySelectorAll('[data-sample-table] [data-player]').length >= 6));
  await sleep(500);

  // 2. A statistic switched: to the previews (close-up and the six panels of the sample table)
  // laid out with it, and to the next frame.
  const redraw = { work: [], frame: [] };
  for (let round = 0; round < ROUNDS * 2; round++) {
    const t = await main.evaluate(
      () =>
        new Promise((resolve) => {
          const on = !document.querySelector('[data-stat-line="wsd"] [role="switch"]').checked;
          const start = performance.now();
          document.querySelector('[data-stat-line="wsd"] [role="switch"]').click();
          document.body.getBoundingClientRect();
          const drawn = document.querySelectorAll('[data-sample-table] [data-stat="wsd"]').length;
          const work = performance.now() - start;
          if (drawn >= 6 !== on) throw new Error(`the previews did not follow: ${drawn} panels with W$SD`);
          requestAnimationFrame(() => resolve({ work, frame: performance.now() - start }));
        }),
    );
    redraw.work.push(t.work);
    redraw.frame.push(t.frame);
    await sleep(450);
  }
  console.log(`a statistic switched, the wide previews laid out: ${summary(redraw.work)}; to the next frame: ${summary(redraw.frame)}`);

  // 3. The presets dialog: its 15 cards drawn and laid out.
  const presets = { work: [], frame: [] };
  for (let round = 0; round < ROUNDS; round++) {
    const t = await main.evaluate(
      () =>
        new Promise((resolve) => {
          const start = performance.now();
          document.querySelector('[data-preset-button]').click();
          // The dialog comes with the click's update, at the end of its task.
          queueMicrotask(() => {
            document.body.getBoundingClientRect();
            const cards = document.querySelectorAll('[data-preset] [data-hud-format]').length;
            const work = performance.now() - start;
            if (cards !== 15) throw new Error(`${cards} preset panels drawn`);
            requestAnimationFrame(() => resolve({ work, frame: performance.now() - start }));
          });
        }),
    );
    presets.work.push(t.work);
    presets.frame.push(t.frame);
    await main.keyboard.press('Escape');
    await until('the presets closed', () => main.evaluate(() => document.querySelector('[data-preset-picker]') === null));
    await sleep(200);
  }
  console.log(`15 preset cards drawn and laid out: ${summary(presets.work)}; to the next frame: ${summary(presets.frame)}`);

  // 4. Typing in the statistic picker's search: each key to the list laid out, long tasks.
  await main.evaluate(() => document.querySelector('[data-custom-place="0"] button').click());
  await until('the statistic picker', () => main.evaluate(() => document.querySelector('[data-stat-picker] input') !== null));
  await main.evaluate(() => {
    const bench = (window.__typing = { keys: [], longTasks: [] });
    new PerformanceObserver((list) => list.getEntries().forEach((e) => bench.longTasks.push(e.duration))).observe({
      entryTypes: ['longtask'],
    });
    let start = 0;
    window.addEventListener('keydown', () => (start = performance.now()), true);
    window.addEventListener('input', () => {
      document.body.getBoundingClientRect();
      bench.keys.push(performance.now() - start);
    });
    document.querySelector('[data-stat-picker] input').focus();
  });
  for (const word of ['turn', ' ', 'button', ' ', 'raise', ' ', 'fold to steal']) {
    await main.keyboard.type(word, { delay: 60 });
    for (let i = 0; i < word.length; i++) await main.keyboard.press('Backspace', { delay: 40 });
  }
  await sleep(500);
  const typing = await main.evaluate(() => window.__typing);
  const longest = typing.longTasks.length ? Math.max(...typing.longTasks) : 0;
  console.log(
    `typing in the statistic picker's search, each key to the list laid out: ${summary(typing.keys)}; long tasks over 50 ms: ${typing.longTasks.length}${typing.longTasks.length ? ` (longest ${longest.toFixed(0)} ms)` : ''}`,
  );
} finally {
  printLoad('after');
  await app.stop();
  display.stop();
}

// In every page the shell opens: the wall-clock moment the HUD form is first painted.
const FORM_PAINT = `(() => {
  const watch = () => {
    if (document.querySelector('[data-hud-form]')) requestAnimationFrame(() => { window.__formPaintedAt = Date.now(); });
    else requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

// The centre of the element `selector` names, brought into view first.
const centreOf = (page, selector) =>
  page.evaluate((s) => {
    const element = document.querySelector(s);
    element.scrollIntoView({ block: 'center' });
    const r = element.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);

const run = await startWithTables({ binary });
const wm = (args) => execFileSync('wmctrl', args, { env: { ...process.env, DISPLAY: run.display.display } }).toString();
// Open while listed; a window going away while it is listed counts as still open.
const hudWindowOpen = () => {
  try {
    return wm(['-l'])
      .split('\n')
      .some((line) => / Customize the HUD$/.test(line));
  } catch {
    return true;
  }
};
try {
  // 5. The "hud" window opened from the overlay, each round a new window.
  await run.app.browser.contexts()[0].addInitScript(FORM_PAINT);
  const opened = [];
  const seen = new Set();
  let lateRounds = 0;
  for (let round = 0; round < ROUNDS; round++) {
    const askedAt = await run.overlay.evaluate(() => {
      const at = Date.now();
      void window.__TARVO_SHELL__.invoke('overlay_customize_hud', { seats: 6 });
      return at;
    });
    // The new window's page: not one of the rounds before.
    const page = await until(
      'the new window page',
      () =>
        run.app.browser
          .contexts()
          .flatMap((context) => context.pages())
          .find((p) => p.url().startsWith('tarvo://localhost/index.html?hud=1') && !seen.has(p)) ?? null,
      30000,
      10,
    );
    seen.add(page);
    // The moment the script put before the page's own saw the form painted; a page that ran
    // without it is timed from here instead, later than it painted (counted apart).
    const { paintedAt, late } = await until(
      'the window form painted',
      () =>
        page
          .evaluate(() => {
            if (window.__formPaintedAt) return { paintedAt: window.__formPaintedAt, late: false };
            if (window.__lateWatch) return window.__lateWatch.at ? { paintedAt: window.__lateWatch.at, late: true } : null;
            const watch = (window.__lateWatch = { at: null });
            const look = () =>
              document.querySelector('[data-hud-form]')
                ? requestAnimationFrame(() => (watch.at = Date.now()))
                : requestAnimationFrame(look);
            if (typeof window.__formPaintedAt === 'undefined' && document.readyState !== 'loading') look();
            return null;
          })
          .catch(() => null),
      30000,
      10,
    );
    if (late) lateRounds += 1;
    opened.push(paintedAt - askedAt);
    wm(['-c', 'Customize the HUD']);
    await until('the window closed', () => !hudWindowOpen() && page.isClosed(), 10000, 50);
    await sleep(300);
  }
  console.log(
    `overlay_customize_hud to the window's form painted: ${summary(opened)}${lateRounds ? ` (${lateRounds} timed late, without the page's first script)` : ''}`,
  );

  // 6. The width handle of the previews dragged across its stops and back.
  const main = run.main;
  await main.locator('nav [data-nav="hud-customize"]').click({ force: true });
  await until('the HUD page', () => main.evaluate(() => document.querySelector('[data-hud-form]') !== null));
  await sizeHudPage(run.display.display, main, 1000);
  await until('the width handle', () => main.evaluate(() => document.querySelector('[data-preview-width-handle]') !== null));
  await main.evaluate(() => {
    const bench = (window.__drag = { moves: [], longTasks: [] });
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
  });
  for (let round = 0; round < Math.max(2, ROUNDS / 4); round++) {
    const box = await centreOf(main, '[data-preview-width-handle]');
    await main.mouse.move(box.x, box.y);
    await main.mouse.down();
    for (let step = 1; step <= 30; step++) await main.mouse.move(box.x - 200 + step * 13, box.y);
    for (let step = 30; step >= 0; step--) await main.mouse.move(box.x - 200 + step * 13, box.y);
    await main.mouse.up();
    await sleep(400);
  }
  const drag = await main.evaluate(() => window.__drag);
  const longestDrag = drag.longTasks.length ? Math.max(...drag.longTasks) : 0;
  console.log(
    `a width drag, each move to the previews laid out: ${summary(drag.moves)}; long tasks over 50 ms: ${drag.longTasks.length}${drag.longTasks.length ? ` (longest ${longestDrag.toFixed(0)} ms)` : ''}`,
  );

  // 7. A panel dropped on the "Table layout" screen to "Not saved yet" painted.
  const call = (command, args) => main.evaluate(([c, a]) => window.__TARVO_SHELL__.invoke(c, a), [command, args]);
  const settings = await call('get_settings', {});
  await call('update_settings', { patch: { hud: { ...settings.hud, dragKey: 'none' } } });
  await main
    .evaluate(() => {
      sessionStorage.setItem('tarvo-hud.reopen-page', 'hud-layout');
      setTimeout(() => window.location.reload(), 0);
    })
    .catch(() => {});
  await sleep(300);
  await until(
    'the table layout',
    () => main.evaluate(() => document.querySelector('[data-layout-table] [data-seat="1"]') !== null).catch(() => false),
    30000,
  );
  await sleep(800);
  await main.evaluate(() => {
    const bench = (window.__drop = { times: [], start: 0 });
    window.addEventListener('pointerup', () => (bench.start = performance.now()), true);
    new MutationObserver(() => {
      const status = document.querySelector('[data-layout-status]');
      if (bench.start && status?.dataset.layoutStatus === 'unsaved')
        requestAnimationFrame(() => {
          if (!bench.start) return;
          bench.times.push(performance.now() - bench.start);
          bench.start = 0;
        });
    }).observe(document.body, { subtree: true, attributes: true, attributeFilter: ['data-layout-status'] });
  });
  for (let round = 0; round < ROUNDS; round++) {
    const box = await centreOf(main, '[data-layout-table] [data-seat="1"]');
    await main.mouse.move(box.x, box.y);
    await main.mouse.down();
    for (let step = 1; step <= 6; step++) await main.mouse.move(box.x + step * 8, box.y + step * 5);
    await main.mouse.up();
    await until('"Not saved yet"', () => main.evaluate((n) => window.__drop.times.length > n, round), 5000, 10);
    // Discarded, the next drop starts from the saved layout again.
    await main.evaluate(() => document.querySelector('[data-discard-layout]').click());
    await until(
      'nothing pending',
      () => main.evaluate(() => document.querySelector('[data-layout-status]')?.dataset.layoutStatus !== 'unsaved'),
      5000,
      10,
    );
    await sleep(150);
  }
  const drops = await main.evaluate(() => window.__drop.times);
  console.log(`a panel dropped to "Not saved yet" painted: ${summary(drops)}`);
} finally {
  printLoad('after the window figures');
  await run.stop();
}
