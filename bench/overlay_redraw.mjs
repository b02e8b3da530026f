// How fast the overlay page redraws, and what it holds: the real application under a private
// Xvfb with one PokerStars table (the end-to-end set-up); the overlay page sends itself
// "overlay:state" for a 9-seat table 30 times, each with other counters, and the time from the
// emission to the frame after every one of the 9 panels shows its new hand count is taken
// (goal: under 16 ms), with the time to the frame that first draws them (the one before) and
// the part from the event to the panels drawn (the page's own work, seen by a mutation
// observer). Then the memory of the overlay's renderer process with the 9 panels (the process
// that came with the overlay window) and the size of the overlay page's scripts as the build
// embeds them.
//   node bench/overlay_redraw.mjs build/tarvo-hud
import { readdirSync, readFileSync, realpathSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { brotliCompressSync } from 'node:zlib';
import { startWithTables, until } from '../tests/e2e/overlay_app.mjs';
import { windowGeometry } from '../tests/e2e/x_windows.mjs';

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

// The processes below the application, by process id.
function processTree(root) {
  const parents = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const below = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (below.has(parent) && !below.has(pid)) {
        below.add(pid);
        grew = true;
      }
    }
  }
  return below;
}

// Resident and proportional set sizes in KiB.
function memoryOf(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(rollup)[1]);
  return { rss: field('Rss'), pss: field('Pss') };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mib = (kib) => `${(kib / 1024).toFixed(1)} MiB`;

const run = await startWithTables({ binary, sites: [], later: ['pokerstars'] });
try {
  const before = processTree(run.app.child.pid);
  const { overlay, overlayId } = await run.openTable('pokerstars');
  await until('the overlay shown', async () => (await windowGeometry(run.display.display, overlayId))?.mapped, 30000);
  const renderers = [...processTree(run.app.child.pid)].filter((pid) => !before.has(pid));
  const figures = await overlay.evaluate(async (rounds) => {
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
    let heard = 0;
    await shell.listen('overlay:state', () => {
      heard = performance.now();
    });
    const out = [];
    for (let round = 1; round <= rounds; round++) {
      let drawn = 0;
      const watch = new MutationObserver(() => {
        if (!drawn && shown(round)) drawn = performance.now();
      });
      watch.observe(document.body, {
        subtree: true,
        childList: true,
        characterData: true,
      });
      const start = performance.now();
      await shell.shell('event:emit_to', {
        target: facts.label,
        event: 'overlay:state',
        payload: stateWith(round),
      });
      let frame = NaN;
      await new Promise((resolve) => {
        // `inFrame`: called by a frame, which draws what it finds shown; else before the first.
        const check = (inFrame) => {
          if (!shown(round)) return requestAnimationFrame(() => check(true));
          if (inFrame) frame = performance.now() - start;
          requestAnimationFrame(() => {
            if (!inFrame) frame = performance.now() - start;
            resolve();
          });
        };
        check(false);
      });
      out.push({
        total: performance.now() - start,
        frame,
        page: drawn && heard ? drawn - heard : NaN,
      });
      watch.disconnect();
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return out;
  }, ROUNDS);
  const totals = figures.map((f) => f.total);
  const sorted = [...totals].sort((a, b) => a - b);
  console.log(
    `"overlay:state" to 9 panels redrawn, ${ROUNDS} rounds (ms): median ${median(totals).toFixed(1)}, worst ${sorted.at(-1).toFixed(1)}, best ${sorted[0].toFixed(1)}`,
  );
  console.log(`  to the frame that first draws them (ms): median ${median(figures.map((f) => f.frame)).toFixed(1)}`);
  const page = figures.map((f) => f.page).filter(Number.isFinite);
  if (page.length)
    console.log(
      `  of which the page, from the event to the 9 panels drawn (ms): median ${median(page).toFixed(1)}, worst ${Math.max(...page).toFixed(1)}`,
    );
  const cdp = await overlay.context().newCDPSession(overlay);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  for (const pid of renderers) {
    try {
      const { rss, pss } = memoryOf(pid);
      console.log(`overlay renderer process ${pid} with 9 panels: RSS ${mib(rss)}, PSS ${mib(pss)}`);
    } catch {
      // not a process of the overlay any more
    }
  }
  if (metrics.JSHeapUsedSize)
    console.log(`overlay page script heap: ${mib(metrics.JSHeapUsedSize / 1024)} used of ${mib(metrics.JSHeapTotalSize / 1024)}`);
  console.log(`overlay page scripts: ${scriptSizes()}`);
} finally {
  await run.stop();
}
