// How soon the HUD shows what happens: the real application under a private Xvfb (the
// end-to-end set-up). First, with one PokerStars table of real data (the test table window as
// the client's program, its hands appended to the client's hand-history file): from a hand
// appended to the panel showing the hero's new hand count, 20 rounds. Goal: under 1 s, median
// and worst. Then the table simulator: from the toggle's call to its table's overlay shown
// on the screen, 3 rounds, each stopped again before the next; from its window closed to the
// application's note of it (goal: within a second); from the application killed to the
// simulator's end (goal: within 1.5 s).
//   node bench/hud_latency.mjs build/tarvo-hud
import { existsSync, readdirSync, readFileSync, realpathSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { invoke, startWithTable, until } from '../tests/e2e/overlay_app.mjs';
import { appendStarsHand, HERO, overlayWindowIds, x } from '../tests/e2e/overlay_tables.mjs';
import { windowGeometry } from '../tests/e2e/x_windows.mjs';

const HAND_ROUNDS = 20;
const TOGGLE_ROUNDS = 3;
const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');

// The running simulator's process id and window, from its window list.
function simulatorOf(run) {
  const windows = join(run.folders.runtime, 'tarvo-hud-simulator', 'windows');
  const file = existsSync(windows) ? readdirSync(windows).find((name) => name.endsWith('.json')) : undefined;
  if (!file) return null;
  return { pid: Number(file.slice(0, -5)), id: JSON.parse(readFileSync(join(windows, file), 'utf8')).windows[0].id };
}

function ended(pid) {
  try {
    return readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].startsWith('Z');
  } catch {
    return true;
  }
}

const summary = (figures) => {
  const sorted = [...figures].sort((a, b) => a - b);
  return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)}, worst ${sorted.at(-1).toFixed(0)}, best ${sorted[0].toFixed(0)}`;
};

const run = await startWithTable({ binary });
const display = run.display.display;
try {
  const mapped = async (id) => (await windowGeometry(display, id))?.mapped;
  await until('the overlay shown', () => mapped(run.overlayId), 30000);
  const heroHands = () =>
    run.overlay.evaluate((name) => document.querySelector(`[data-player="${name}"] [data-hands]`)?.textContent ?? null, HERO);
  await until("the hero's panel", heroHands, 30000);

  const handFigures = [];
  for (let round = 0; round < HAND_ROUNDS; round++) {
    const before = await heroHands();
    const start = Date.now();
    appendStarsHand(run.folders);
    // Looked at in the page, frame by frame: the moment the panel reads otherwise.
    const shownAt = await run.overlay.evaluate(
      ([name, old]) =>
        new Promise((resolve) => {
          const check = () => {
            const text = document.querySelector(`[data-player="${name}"] [data-hands]`)?.textContent ?? null;
            if (text !== null && text !== old) resolve(Date.now());
            else requestAnimationFrame(check);
          };
          check();
        }),
      [HERO, before],
    );
    handFigures.push(shownAt - start);
    await sleep(300);
  }
  console.log(`a hand appended to the panel showing it, ${HAND_ROUNDS} rounds (ms): ${summary(handFigures)}`);

  const toggleFigures = [];
  for (let round = 0; round < TOGGLE_ROUNDS; round++) {
    const known = await overlayWindowIds(display);
    const start = Date.now();
    const on = await invoke(run.main, 'toggle_simulator', {});
    if (!on.ok || on.value !== true) throw new Error(`the simulator did not start: ${on.error}`);
    await until(
      "the simulator table's overlay shown",
      async () => {
        for (const id of await overlayWindowIds(display)) if (!known.includes(id) && (await mapped(id))) return true;
        return false;
      },
      60000,
    );
    toggleFigures.push(Date.now() - start);
    await invoke(run.main, 'toggle_simulator', {});
    await until('its overlay gone', async () => (await overlayWindowIds(display)).every((id) => known.includes(id)), 30000);
    await sleep(500);
  }
  console.log(`the toggle to the simulator table's overlay shown, ${TOGGLE_ROUNDS} rounds (ms): ${summary(toggleFigures)}`);

  const closes = (run.app.log().match(/The table simulator was closed/g) ?? []).length;
  await invoke(run.main, 'toggle_simulator', {});
  const closed = await until('the simulator window', () => simulatorOf(run), 30000);
  await sleep(1000);
  const closedAt = Date.now();
  x(display, 'wmctrl', ['-ic', String(closed.id)]);
  await until('the note of its end', () => (run.app.log().match(/The table simulator was closed/g) ?? []).length > closes, 10000);
  console.log(`the simulator's window closed to the application's note of it (ms): ${Date.now() - closedAt}`);

  await invoke(run.main, 'toggle_simulator', {});
  await until('a new simulator window', () => simulatorOf(run)?.pid !== closed.pid && simulatorOf(run), 30000);
  const { pid } = simulatorOf(run);
  await sleep(1000);
  const killedAt = Date.now();
  run.app.child.kill('SIGKILL');
  await until('the simulator ended', () => ended(pid), 10000);
  console.log(`the application killed to the simulator's end (ms): ${Date.now() - killedAt}`);
} finally {
  run.table.stop();
  await run.app.stop();
  run.display.stop();
}
