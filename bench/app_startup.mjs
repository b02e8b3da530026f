// Start-up of the real application: from the moment the process is started to the main
// window shown with its application drawn and answering (its first command answered), and
// the memory of all its processes (the application and the web engine's helpers) then.
// The first start makes the data folder and the database; the later ones find them, as a
// user's usual start does.
// Run by hand after a build:
//   node bench/app_startup.mjs build/tarvo-hud [runs]
// (playwright-core comes from tests/e2e/node_modules: run scripts/setup first).
import { readFileSync, readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { rmSync } from 'node:fs';
import { freshHome, mainPage, startApp, startDisplay } from '../tests/e2e/harness.mjs';

const binary = resolve(process.argv[2] ?? 'build/tarvo-hud');
const runs = Number(process.argv[3] ?? 5);

// The process and all its descendants, from /proc.
function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      parents.set(Number(name), ppid);
    } catch {
      // the process ended meanwhile
    }
  }
  const tree = [root];
  for (let i = 0; i < tree.length; i++) {
    for (const [pid, ppid] of parents) if (ppid === tree[i]) tree.push(pid);
  }
  return tree;
}

// Processor time (user and system) a process has used, in ms.
function cpuMs(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return ((Number(fields[11]) + Number(fields[12])) * 1000) / 100;
  } catch {
    return 0;
  }
}

function memoryKiB(pid, field) {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const match = rollup.match(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm'));
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const display = await startDisplay();
const folders = freshHome();
let first = 0;
const shown = [];
const pss = [];
const rss = [];
const cpu = [];
let processes = 0;
try {
  for (let run = 0; run <= runs; run++) {
    const started = Date.now();
    const app = await startApp({ binary, display: display.display, folders, connect: false });
    app.home = null;
    try {
      // The page notes when it was shown; it is read afterwards, so that the debugging
      // connection does not slow the start it measures.
      await new Promise((done) => setTimeout(done, 8000));
      const cpuBySettled = processTree(app.child.pid).reduce((sum, pid) => sum + cpuMs(pid), 0);
      await app.connect();
      const page = await mainPage(app);
      const answeredAt = await page.evaluate(() => window.__tarvoShownAt);
      const cpuUntilShown = cpuBySettled;
      if (run === 0) {
        first = answeredAt - started;
        continue;
      }
      shown.push(answeredAt - started);
      cpu.push(cpuUntilShown);
      const tree = processTree(app.child.pid);
      processes = tree.length;
      pss.push(tree.reduce((sum, pid) => sum + memoryKiB(pid, 'Pss'), 0));
      rss.push(tree.reduce((sum, pid) => sum + memoryKiB(pid, 'Rss'), 0));
    } finally {
      await app.stop();
    }
  }
} finally {
  display.stop();
  rmSync(folders.home, { recursive: true, force: true });
}
console.log(`first start (new data folder and database) to shown, interactive main window: ${first} ms`);
console.log(`usual start to shown, interactive main window: median ${median(shown)} ms over ${runs} runs (${shown.join(', ')} ms)`);
console.log(`processor time of the application's processes in their first 8 seconds: median ${median(cpu)} ms`);
console.log(`memory of ${processes} processes: PSS ${(median(pss) / 1024).toFixed(1)} MiB, RSS sum ${(median(rss) / 1024).toFixed(1)} MiB (medians)`);
