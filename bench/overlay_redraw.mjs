// How fast the overlay page redraws: the real application under a private Xvfb with one
// PokerStars table (the end-to-end set-up); the overlay page sends itself "overlay:state" for a
// 9-seat table 30 times, each with other counters, and the time from the emission to the frame
// after every one of the 9 panels shows its new hand count is taken. Goal: under 16 ms. Also
// the size of the overlay page's scripts as the build embeds them.
//   node bench/overlay_redraw.mjs build/tarvo-hud
import { readdirSync, readFileSync, realpathSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { brotliCompressSync } from 'node:zlib';
import { startWithTable, until } from '../tests/e2e/overlay_app.mjs';
import { overlayWindowId, windowInfo } from '../tests/e2e/overlay_tables.mjs';

const ROUNDS = 30;
const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');

function scriptSizes() {
  const dist = join(dirname(new URL(import.meta.url).pathname), '..', 'web', 'dist');
  let html;
  try {
    html = readFileSync(join(dist, 'overlay.html'), 'utf8');
  } catch {
    return 'web/dist/overlay.html not found: build the pages first';
  }
  const files = [...html.matchAll(/(?:src|href)="\/(assets\/[^"]+\.(?:js|css))"/g)].map((m) => m[1]);
  let raw = 0;
  let packed = 0;
  for (const file of files) {
    const bytes = readFileSync(join(dist, file));
    raw += bytes.length;
    packed += brotliCompressSync(bytes).length;
  }
  const translations = readdirSync(join(dist, 'assets')).filter((f) => /^[a-z]{2}-.*\.js$/.test(f));
  const table = translations.length ? statSync(join(dist, 'assets', translations[0])).size : 0;
  return `${files.length} files loaded at start: ${(raw / 1024).toFixed(1)} KiB, ${(packed / 1024).toFixed(1)} KiB compressed; one translation table ${(table / 1024).toFixed(1)} KiB`;
}

const run = await startWithTable({ binary });
const display = run.display.display;
try {
  const overlay = await until('the overlay window', () => overlayWindowId(display));
  await until('the overlay shown', () => windowInfo(display, overlay).mapped, 30000);
  const figures = await run.overlay.evaluate(async (rounds) => {
    const shell = window.__TARVO_SHELL__;
    const facts = await shell.ready;
    const base = window.__tarvoOverlay?.state ?? {};
    const stats = ['vpip', 'pfr', 'threeBet', 'af', 'cbet', 'wtsd'];
    const stateWith = (round) => ({
      ...base,
      tableSize: 9,
      heroSeat: 1,
      seats: Array.from({ length: 9 }, (_, i) => {
        const hands = 100 + round * 10 + i;
        const counters = { hands };
        for (const key of stats) counters[key] = { count: (round + i) % hands, total: hands };
        return { seat: i + 1, player: `Player${i + 1}`, counters };
      }),
    });
    const shown = (round) => {
      const cells = [...document.querySelectorAll('[data-seat] [data-hands]')].map((el) => el.textContent);
      return cells.length === 9 && cells.every((text, i) => text.trim().endsWith(String(100 + round * 10 + i)));
    };
    const out = [];
    for (let round = 1; round <= rounds; round++) {
      const start = performance.now();
      await shell.shell('event:emit_to', { target: facts.label, event: 'overlay:state', payload: stateWith(round) });
      await new Promise((resolve) => {
        const check = () => (shown(round) ? requestAnimationFrame(() => resolve()) : requestAnimationFrame(check));
        check();
      });
      out.push(performance.now() - start);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return out;
  }, ROUNDS);
  const sorted = [...figures].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  console.log(
    `"overlay:state" to 9 panels redrawn, ${ROUNDS} rounds (ms): median ${median.toFixed(1)}, worst ${sorted.at(-1).toFixed(1)}, best ${sorted[0].toFixed(1)}`,
  );
  console.log(`overlay page scripts: ${scriptSizes()}`);
} finally {
  run.table.stop();
  await run.app.stop();
  run.display.stop();
}
