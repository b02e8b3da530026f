// What the benchmarks of the windows' pages share: the summary of a series of figures and the
// machine's load beside them, page modules bundled into one script to run in a window, the app
// started on the Reports page's store with its main window sized, the init script that marks a
// page's first answer and the frame painting it, and one timed opening of a page (the window reloaded
// into Settings, so that no answer is kept, then the page opened from its navigation entry,
// and the marks its init script keeps in `window[marksName]`, `answeredAt` and `paintedAt`,
// read once painted).
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { loadavg } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { appDataFolder, freshHome, mainPage, reloadInto, startApp, startDisplay, until } from '../../tests/e2e/harness.mjs';
import { sizeMainWindow } from '../../tests/e2e/main_window.mjs';
import { buildReportsStore } from '../../tests/e2e/reports_store.mjs';

const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

export const sorted = (values) => [...values].sort((a, b) => a - b);

// "median …, worst …, best … ms (count rounds)".
export function summary(values, unit = 'ms') {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ${unit} (${s.length} rounds)`;
}

// "load before: 1.2 0.9 0.7", the machine's load averages when the figures were taken.
export function printLoad(when) {
  console.log(
    `load ${when}: ${loadavg()
      .map((n) => n.toFixed(1))
      .join(' ')}`,
  );
}

// Runs `body(main)` on the app started over the store of the Reports page's end-to-end checks
// (tests/e2e/reports_store.mjs) with `settings` stored, its main window `width` × `height` on a
// 1920 × 1200 screen, once the start's bringing up to date is over. Without the corpus there is
// no store: the benchmark ends, having measured nothing.
export async function withReportsStoreApp({ binary, settings, width = 1600, height = 1100 }, body) {
  const display = await startDisplay({ size: '1920x1200' });
  const folders = freshHome();
  if (!buildReportsStore(binary, folders)) {
    display.stop();
    process.exit(0);
  }
  writeFileSync(join(appDataFolder(folders), 'settings.json'), JSON.stringify(settings));
  const app = await startApp({ binary, display: display.display, folders });
  try {
    const main = await mainPage(app);
    await sizeMainWindow(display.display, main, width, height);
    await until(
      'the hands brought up to date',
      () => main.evaluate(() => !document.body.innerText.includes('Bringing your hands up to date')),
      120000,
      250,
    );
    return await body(main);
  } finally {
    await app.stop();
    display.stop();
  }
}

// The module text `contents`, its imports resolved from the folder `folder` of web/src, as one
// script for Chromium 102.
export async function pageScript(folder, contents) {
  const esbuild = createRequire(join(web, 'package.json'))('esbuild');
  const built = await esbuild.build({
    stdin: { contents, resolveDir: join(web, 'src', folder), loader: 'ts' },
    bundle: true,
    write: false,
    format: 'iife',
    target: 'chrome102',
  });
  return built.outputFiles[0].text;
}

// The time from the page's answer to the frame that paints it.
export async function answerToPaint(main, navigation, marksName) {
  await reloadInto(main, 'settings');
  await until('Settings', () => main.evaluate(() => document.querySelector('[data-card="import"]') !== null).catch(() => false), 30000);
  await sleep(1500);
  await main.evaluate((nav) => document.querySelector(`[data-nav="${nav}"]`).click(), navigation);
  const marks = await until(
    'the rows painted',
    () => main.evaluate((name) => (window[name]?.paintedAt ? window[name] : null), marksName).catch(() => null),
    30000,
    20,
  );
  return marks.paintedAt - marks.answeredAt;
}

// An init script (run before the page's own): in `window[marksName]` the moment the first
// answer of `command` comes (`answeredAt`) and that of the frame after `rowsReady` (a
// JavaScript condition) first holds once it came (`paintedAt`). `prelude` and `alter` (the
// source of a function of the answer) let a benchmark change the answers the page gets.
export function paintMarksScript({ command, marksName, rowsReady, prelude = '', alter = '(value) => value' }) {
  return `(() => {
  const marks = (window.${marksName} = { answeredAt: null, paintedAt: null });
  ${prelude}
  const alter = ${alter};
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      const answer = invoke(command, args, options);
      if (command !== '${command}') return answer;
      return answer.then((value) => {
        if (marks.answeredAt === null) marks.answeredAt = performance.now();
        return alter(value);
      });
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  // The rows' commit seen as it happens, then the frame that paints it.
  const rows = new MutationObserver(() => {
    if (marks.answeredAt === null || !(${rowsReady})) return;
    rows.disconnect();
    requestAnimationFrame(() => { marks.paintedAt = performance.now(); });
  });
  const observe = () => rows.observe(document.documentElement, { childList: true, subtree: true });
  if (document.documentElement) observe();
  else document.addEventListener('readystatechange', observe, { once: true });
})();`;
}
