// The application with one PokerStars table for the overlay checks and the benchmark: a
// private display, a fresh home with the table's fake install and hands, the hero a screen
// name, the HUD on for PokerStars, the table window started and its overlay opened.
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { freshHome, mainPage, startApp, startDisplay } from './harness.mjs';
import { HERO, STARS_TITLE, WINE_USER, preparePokerStarsTable, starsInstall, startTable } from './overlay_tables.mjs';

export const TABLE = { x: 200, y: 150, width: 800, height: 560 };
export const PANEL = { left: 20, top: 20, width: 120, height: 50 };

export async function until(what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(25);
  }
}

// One application with one table, for the checks in order.
export async function startWithTable({ binary, scale, compositor = true }) {
  const tableProgram = process.env.TARVO_X_TABLE_WINDOW ?? join(dirname(binary), 'tests', 'x_table_window');
  const framebuffer = mkdtempSync(join(tmpdir(), 'tarvo-fb-'));
  const display = await startDisplay({ compositor, framebuffer });
  const folders = freshHome();
  preparePokerStarsTable(folders, tableProgram);
  const env = { USER: WINE_USER, TARVO_HUD_LOG: 'info,tarvo_hud_lib::overlay=debug' };
  if (scale) env.QT_SCALE_FACTOR = String(scale);
  const app = await startApp({ binary, display: display.display, folders, env });
  const main = await mainPage(app);
  const call = (page, command, args) =>
    page.evaluate(
      ([c, a]) => window.__TARVO_SHELL__.invoke(c, a).then((value) => ({ ok: true, value }), (error) => ({ ok: false, error: String(error) })),
      [command, args],
    );
  const named = await call(main, 'add_screen_name', { name: HERO, ownAccount: true, site: 'pokerstars' });
  assert.equal(named.ok, true, named.error);
  const on = await call(main, 'set_site_hud', { site: 'pokerstars', on: true, warned: true });
  assert.equal(on.ok, true, on.error);
  const table = await startTable(display.display, join(starsInstall(folders), 'PokerStars.exe'), STARS_TITLE, TABLE);
  await app.waitForLog('Overlay opened', 30000);
  const overlay = await app.page('tarvo://localhost/overlay.html');
  await overlay.waitForFunction(() => document.documentElement.dataset.shown === 'true', null, { timeout: 30000 });
  return { display, framebuffer, folders, app, main, table, overlay, call };
}

