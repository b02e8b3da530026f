// The application with poker tables for the overlay checks and the benchmark: a private
// display, a fresh home with each table's fake install and hands, the hero a screen name on
// both sites, the HUD on for PokerStars, the table windows started one after the other and
// their overlays opened. By default one PokerStars 6-max table; `sites: ['pokerstars',
// 'winamax']` adds the Winamax 9-max one beside it.
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { freshHome, mainPage, startApp, startDisplay, until as waitUntil } from './harness.mjs';
import { HERO, SITES, WINE_USER, overlayWindowIds, prepareTable, startTable } from './overlay_tables.mjs';

export const TABLE = { x: 200, y: 150, width: 800, height: 560 };
// Where each site's table window starts, side by side on the 1920x1080 screen.
export const TABLES = {
  pokerstars: TABLE,
  winamax: { x: 1100, y: 120, width: 780, height: 620 },
};
export const PANEL = { left: 20, top: 20, width: 120, height: 50 };

// `until` with the shorter wait of these checks.
export function until(what, test, timeoutMs = 20000, everyMs = 25) {
  return waitUntil(what, test, timeoutMs, everyMs);
}

// The command `command` run by `page` as its page would: { ok, value } or { ok, error }.
export function invoke(page, command, args) {
  return page.evaluate(
    ([c, a]) => window.__TARVO_SHELL__.invoke(c, a).then((value) => ({ ok: true, value }), (error) => ({ ok: false, error: String(error) })),
    [command, args],
  );
}

// The area of the table that the window `cover` covers, as its overlay's page hears it:
// page units, the table's client corner the origin, `scale` physical pixels a unit.
export function coveredInPageUnits(table, cover, scale) {
  return { left: (cover.x - table.x) / scale, top: (cover.y - table.y) / scale, width: cover.width / scale, height: cover.height / scale };
}

// Whether the page's covered areas hold `area` (other windows above the table may add theirs).
export function coversArea(covered, area) {
  const near = (a, b) => Math.abs(a - b) < 1e-6;
  return Array.isArray(covered) && covered.some((c) => ['left', 'top', 'width', 'height'].every((k) => near(c[k], area[k])));
}

// The overlay page whose window has this label ("overlay-1"); each page is asked its label once.
const pageLabels = new WeakMap();
export async function overlayPage(app, label) {
  return until(`the page of ${label}`, async () => {
    for (const context of app.browser.contexts()) {
      for (const page of context.pages()) {
        if (!page.url().startsWith('tarvo://localhost/overlay.html')) continue;
        if (!pageLabels.has(page)) {
          const facts = await page.evaluate(() => window.__TARVO_SHELL__?.ready).catch(() => null);
          if (facts?.label) pageLabels.set(page, facts.label);
        }
        if (pageLabels.get(page) === label) return page;
      }
    }
    return null;
  }, 60000);
}

// One application with its tables, for the checks in order. `tables` maps each site to
// { table, overlay, overlayId, label }: the table window, the overlay's page, its X window
// and its window label; `table` and `overlay` are the first site's. `later` names sites whose
// install and hands are there from the start but whose table window a check opens itself
// with `openTable(site, rect)`; `rects` gives tables other places than `TABLES`.
export async function startWithTables({ binary, scale, compositor = true, sites = ['pokerstars'], later = [], rects = {} }) {
  const tableProgram = process.env.TARVO_X_TABLE_WINDOW ?? join(dirname(binary), 'tests', 'x_table_window');
  const framebuffer = mkdtempSync(join(tmpdir(), 'tarvo-fb-'));
  const display = await startDisplay({ compositor, framebuffer });
  const folders = freshHome();
  for (const site of [...sites, ...later]) prepareTable(site, folders, tableProgram);
  const env = { USER: WINE_USER, TARVO_HUD_LOG: 'info,tarvo_hud_lib::overlay=debug' };
  if (scale) env.QT_SCALE_FACTOR = String(scale);
  let app;
  let main;
  const tables = {};
  const call = invoke;
  const stop = async () => {
    for (const { table } of Object.values(tables)) table?.stop();
    await app?.stop();
    display.stop();
  };
  // Overlays are numbered in the order they open: one table at a time.
  let opened = 0;
  const openTable = async (site, rect = rects[site] ?? TABLES[site]) => {
    const { program, title } = SITES[site];
    const known = await overlayWindowIds(display.display);
    const table = await startTable(display.display, program(folders), title, rect);
    tables[site] = { table };
    const number = ++opened;
    const label = `overlay-${number}`;
    await app.waitForLog(new RegExp(`Overlay opened overlay=${number}\\b`), 30000);
    const overlay = await overlayPage(app, label);
    // Asked from here: a page in a window never shown may run no timers or frames of its own.
    await until(`the page of ${label} started`, () => overlay.evaluate(() => document.documentElement.dataset.shown === 'true').catch(() => false), 60000);
    const overlayId = await until(`the X window of ${label}`, async () => (await overlayWindowIds(display.display)).find((id) => !known.includes(id)));
    tables[site] = { table, overlay, overlayId, label };
    return tables[site];
  };
  try {
    app = await startApp({ binary, display: display.display, folders, env });
    main = await mainPage(app);
    for (const site of [...sites, ...later]) {
      const named = await call(main, 'add_screen_name', { name: HERO, ownAccount: true, site });
      assert.equal(named.ok, true, named.error);
    }
    const on = await call(main, 'set_site_hud', { site: 'pokerstars', on: true, warned: true });
    assert.equal(on.ok, true, on.error);
    for (const site of sites) await openTable(site);
  } catch (error) {
    if (app && !error.message.includes("The application's output ends")) {
      error.message += `\nThe application's output ends:\n${app.log().slice(-4000)}`;
    }
    await stop();
    throw error;
  }
  const first = tables[sites[0]] ?? {};
  return {
    display,
    framebuffer,
    folders,
    tableProgram,
    app,
    main,
    tables,
    table: first.table,
    overlay: first.overlay,
    overlayId: first.overlayId,
    call,
    openTable,
    stop,
  };
}

// The PokerStars table alone.
export async function startWithTable(options) {
  return startWithTables({ ...options, sites: ['pokerstars'] });
}
