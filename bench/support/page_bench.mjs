// What the benchmarks of the windows' pages share: the summary of a series of figures, page
// modules bundled into one script to run in a window, the init script that marks a page's
// first answer and the frame painting it, and one timed opening of a page (the window reloaded
// into Settings, so that no answer is kept, then the page opened from its navigation entry,
// and the marks its init script keeps in `window[marksName]`, `answeredAt` and `paintedAt`,
// read once painted).
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { reloadInto, until } from '../../tests/e2e/harness.mjs';

const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

export const sorted = (values) => [...values].sort((a, b) => a - b);

// "median …, worst …, best … ms (count rounds)".
export function summary(values, unit = 'ms') {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ${unit} (${s.length} rounds)`;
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
