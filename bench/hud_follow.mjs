// How fast an overlay follows its table: the real application under a private Xvfb with one
// PokerStars table (the end-to-end set-up), the table window moved 20 times; for each move,
// the time from the end of the tracker's 150 ms rest (the move plus 150 ms) until the overlay
// is mapped again exactly on the table's new place. The windows are polled over the checks'
// one X connection (tests/e2e/x_windows.mjs), so each figure is late by at most one poll (well
// under a millisecond). Goal: under 50 ms, median and worst.
//   node bench/hud_follow.mjs build/tarvo-hud
import { realpathSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { PANEL, startWithTable, until } from '../tests/e2e/overlay_app.mjs';
import { overlayOnTable, x } from '../tests/e2e/overlay_tables.mjs';

const REST_MS = 150;
const MOVES = 20;
const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');

const run = await startWithTable({ binary });
const display = run.display.display;
try {
  await run.call(run.overlay, 'overlay_panels', { panels: [PANEL] });
  await until('the overlay shown on the table', () => overlayOnTable(display, run.table.id));
  const figures = [];
  for (let i = 0; i < MOVES; i++) {
    const to = { x: 150 + (i % 5) * 60, y: 120 + (i % 4) * 40 };
    x(display, 'xdotool', ['windowmove', '--sync', String(run.table.id), String(to.x), String(to.y)]);
    const moved = performance.now();
    // An overlay replaced meanwhile is followed: whichever lies mapped on the table.
    for (;;) {
      if (await overlayOnTable(display, run.table.id)) break;
      if (performance.now() - moved > 5000) throw new Error(`move ${i + 1}: the overlay never came back on the table`);
    }
    figures.push(performance.now() - moved - REST_MS);
    await sleep(400);
  }
  const sorted = [...figures].sort((a, b) => a - b);
  const median = (sorted[9] + sorted[10]) / 2;
  console.log(`moves: ${MOVES}`);
  console.log(`from the end of the ${REST_MS} ms rest to the overlay in place (ms): median ${median.toFixed(1)}, worst ${sorted.at(-1).toFixed(1)}, best ${sorted[0].toFixed(1)}`);
  console.log(`each (ms): ${figures.map((f) => f.toFixed(1)).join(' ')}`);
  if (process.env.HUD_FOLLOW_LOG) console.log(run.app.log().split("\n").filter((l) => /looked|moved|shown over|hidden/.test(l)).slice(-12).join("\n"));
} finally {
  run.table.stop();
  await run.app.stop();
  run.display.stop();
}
