// The "Customize the HUD" page's figures in the real main window (Chromium of the desktop
// shell, over CDP), the page's content 1,440 pixels wide (the wide previews with the sample
// table): from the answer of `get_settings` to the page painted, on a reload that opens it
// (goal under 300 ms); a statistic switched to the previews redrawn (goal under 16 ms); the
// presets dialog's 15 cards drawn (goal under 150 ms); and typing in the statistic picker's
// search, each key's work and every long task (goal: none over 50 ms).
//   node bench/hud_editor.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { loadavg } from 'node:os';
import { execFileSync } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';
import { mainPage, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);

const sorted = (values) => [...values].sort((a, b) => a - b);
const summary = (values) => {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ms (${s.length} rounds)`;
};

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
console.log(`load before: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
try {
  const main = await mainPage(app);
  await main.locator('nav [data-nav="hud-customize"]').click({ force: true });
  await until('the HUD page', () => main.evaluate(() => document.querySelector('[data-hud-form]') !== null));
  const id = x(['search', '--name', '^Tarvo HUD$'])
    .trim()
    .split('\n')
    .find((w) => !/Geometry: 1x1\b/.test(x(['getwindowgeometry', w])));
  const frame = await main.evaluate(() => window.innerWidth - document.querySelector('[data-hud-page]').clientWidth);
  x(['windowmove', '--sync', id, '0', '0']);
  x(['windowsize', '--sync', id, String(1440 + frame), '900']);
  await until('the wide page', () => main.evaluate(() => document.querySelector('[data-hud-customizer]')?.dataset.hudCustomizer === 'wide'));
  await until('the sample table', () => main.evaluate(() => document.querySelectorAll('[data-sample-table] [data-player]').length >= 6));

  // 1. A reload that opens the page: the answer of get_settings to the page painted.
  await main.addInitScript(TIMING);
  const painted = [];
  for (let round = 0; round < ROUNDS; round++) {
    await main
      .evaluate(() => {
        sessionStorage.setItem('tarvo-hud.reopen-page', 'hud-customize');
        setTimeout(() => window.location.reload(), 0);
      })
      .catch(() => {}); // the page already going
    await sleep(200);
    const marks = await until(
      'the page painted',
      () => main.evaluate(() => (window.__hudBench?.paintedAt && window.__hudBench.settingsAt ? window.__hudBench : null)).catch(() => null),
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
          if ((drawn >= 6) !== on) throw new Error(`the previews did not follow: ${drawn} panels with W$SD`);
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
    new PerformanceObserver((list) => list.getEntries().forEach((e) => bench.longTasks.push(e.duration))).observe({ entryTypes: ['longtask'] });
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
  console.log(`load after: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
  await app.stop();
  display.stop();
}
