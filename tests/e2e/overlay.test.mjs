// End-to-end checks of the overlay windows: the real application under Xvfb with a PokerStars
// 6-max and a Winamax 9-max table window, each in a fake install of its client, their hands
// appended, the hero a screen name and the HUD on for PokerStars. The overlay page reports its
// own panels; the checks use the first one drawn.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { PANEL, coveredInPageUnits, coversArea, startWithTable, startWithTables, until } from './overlay_app.mjs';
import { activeWindow, frameInfo, overlayWindowId, screenPng, stacking, startTable, windowInfo, windowProperty, x } from './overlay_tables.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

describe('overlays over a PokerStars and a Winamax table', () => {
  let run;
  let overlayId;
  const d = () => run.display.display;
  const info = () => windowInfo(d(), overlayId);
  const pointer = () => run.overlay.evaluate(() => window.__tarvoOverlay?.pointer);
  // The first panel the page drew, in window coordinates.
  const firstPanel = () =>
    run.overlay.evaluate(() => {
      const box = document.querySelector('[data-seat]')?.getBoundingClientRect();
      return box
        ? {
            left: Math.round(box.left),
            top: Math.round(box.top),
            width: Math.round(box.width),
            height: Math.round(box.height),
          }
        : null;
    });

  before(async () => {
    run = await startWithTables({ binary, sites: ['pokerstars', 'winamax'] });
    overlayId = run.overlayId;
  });
  after(async () => {
    await run?.stop();
  });

  test('is shown once its page reports panels, and lies exactly on the table', async () => {
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay shown', () => info().mapped, 30000);
    const table = windowInfo(d(), run.table.id);
    const shown = info();
    assert.deepEqual(
      { x: shown.x, y: shown.y, width: shown.width, height: shown.height },
      { x: table.x, y: table.y, width: table.width, height: table.height },
    );
  });

  test('is above the table, off the taskbar and the pager, and leaves the focus on the table', async () => {
    const order = stacking(d());
    assert.ok(order.indexOf(overlayId) > order.indexOf(run.table.id), `stacking ${order}`);
    const state = windowProperty(d(), overlayId, '_NET_WM_STATE');
    for (const wanted of ['_NET_WM_STATE_ABOVE', '_NET_WM_STATE_SKIP_TASKBAR', '_NET_WM_STATE_SKIP_PAGER'])
      assert.match(state, new RegExp(wanted));
    assert.equal(activeWindow(d()), run.table.id);
    writeFileSync(join(run.framebuffer, 'shown.png'), screenPng(run.framebuffer));
  });

  test('lets clicks off its panels through to the table, and takes the mouse over a panel', async () => {
    const table = windowInfo(d(), run.table.id);
    const PANEL = await until('a drawn panel', firstPanel);
    const clicksBefore = run.table.clicks.length;
    // The pointer may start over a panel: the click waits for the overlay to let it through.
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + 400), String(table.y + 300)]);
    await until('"overlay:pointer" false', async () => (await pointer()) !== true);
    x(d(), 'xdotool', ['click', '1']);
    await until('the click on the table', () => run.table.clicks.length > clicksBefore);
    assert.deepEqual(run.table.clicks.at(-1), { x: 400, y: 300 });

    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + PANEL.left + 30), String(table.y + PANEL.top + 20)]);
    await until('"overlay:pointer" true', async () => (await pointer()) === true);
    const clicks = run.table.clicks.length;
    x(d(), 'xdotool', ['click', '1']);
    await sleep(300);
    assert.equal(run.table.clicks.length, clicks, 'a click on a panel reached the table');
    // The click opened the player's pop-up, which takes the mouse too: closed here.
    await run.overlay.evaluate(() => document.querySelector('[data-popup] [data-close]')?.click());
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + 400), String(table.y + 300)]);
    await until('"overlay:pointer" false', async () => (await pointer()) === false);
    assert.equal(activeWindow(d()), run.table.id);
  });

  test('after a hide over a panel and a show, clicks off the panels reach the table', async () => {
    const table = windowInfo(d(), run.table.id);
    const PANEL = await until('a drawn panel', firstPanel);
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + PANEL.left + 30), String(table.y + PANEL.top + 20)]);
    await until('"overlay:pointer" true', async () => (await pointer()) === true);
    x(d(), 'xdotool', ['windowminimize', '--sync', String(run.table.id)]);
    await until('the overlay hidden', () => !info().mapped);
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + 400), String(table.y + 300)]);
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay shown again', () => info().mapped);
    await sleep(200);
    const clicks = run.table.clicks.length;
    x(d(), 'xdotool', ['click', '1']);
    await until('the click on the table', () => run.table.clicks.length > clicks);
  });

  test('follows the table when it is moved and resized', async () => {
    x(d(), 'xdotool', ['windowmove', '--sync', String(run.table.id), '250', '200']);
    x(d(), 'xdotool', ['windowsize', '--sync', String(run.table.id), '840', '580']);
    await until('the overlay on the moved table', () => {
      const t = windowInfo(d(), run.table.id);
      const o = info();
      return o.mapped && o.x === t.x && o.y === t.y && o.width === t.width && o.height === t.height;
    });
  });

  test('hides when its table is minimised and comes back on it when restored', async () => {
    const onTable = () => {
      const t = windowInfo(d(), run.table.id);
      const o = info();
      return o.mapped && o.x === t.x && o.y === t.y && o.width === t.width && o.height === t.height;
    };
    await until('the overlay on its table', onTable);
    x(d(), 'xdotool', ['windowminimize', '--sync', String(run.table.id)]);
    await until('the overlay hidden', () => !info().mapped);
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay back on its table', onTable);
    assert.equal(activeWindow(d()), run.table.id);
  });

  test('its page hears where another window covers its table, in page units, and when it goes', async () => {
    const table = windowInfo(d(), run.table.id);
    const notes = await startTable(d(), run.tableProgram, 'Notes', { x: table.x + 500, y: table.y + 300, width: 300, height: 200 });
    let gone;
    try {
      // The window manager's frame covers the table with the window.
      const cover = await until('the frame of the covering window', () => frameInfo(d(), notes.id));
      const wanted = coveredInPageUnits(table, cover, 1);
      gone = wanted;
      await until('the covered area on the page', async () => coversArea(await run.overlay.evaluate(() => window.__tarvoOverlay?.covered), wanted)).catch(async (error) => {
        error.message += `: wanted ${JSON.stringify(wanted)}, the page has ${JSON.stringify(await run.overlay.evaluate(() => window.__tarvoOverlay?.covered))}`;
        throw error;
      });
    } finally {
      notes.stop();
    }
    await until('that area no longer covered', async () => {
      const covered = await run.overlay.evaluate(() => window.__tarvoOverlay?.covered);
      return Array.isArray(covered) && !coversArea(covered, gone);
    });
  });

  test('takes the physical right button as the primary one when the buttons are swapped', async () => {
    const table = windowInfo(d(), run.table.id);
    await run.overlay.evaluate(async () => {
      window.__pressedElsewhere = 0;
      await window.__TARVO_SHELL__.listen('overlay:pressed-elsewhere', () => window.__pressedElsewhere++);
    });
    const pressed = () => run.overlay.evaluate(() => window.__pressedElsewhere);
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + 400), String(table.y + 300)]);
    x(d(), 'xmodmap', ['-e', 'pointer = 3 2 1']);
    // Each press is held long enough for the cursor thread, which looks every 33 ms.
    const press = async (button) => {
      x(d(), 'xdotool', ['mousedown', button]);
      await sleep(300);
      x(d(), 'xdotool', ['mouseup', button]);
    };
    try {
      await press('3');
      await until('a primary press away from the panels', async () => (await pressed()) === 1);
      await press('1');
      await sleep(500);
      assert.equal(await pressed(), 1, 'the physical left button counted as the primary one');
    } finally {
      x(d(), 'xmodmap', ['-e', 'pointer = 1 2 3']);
    }
    await press('1');
    await until('a primary press with the buttons as made', async () => (await pressed()) === 2);
  });

  test('opens the HUD editor beside its table', async () => {
    const table = windowInfo(d(), run.table.id);
    const opened = await run.call(run.overlay, 'overlay_customize_hud', { seats: 6 });
    assert.deepEqual(opened, { ok: true, value: null });
    const hudId = await until('the HUD editor window', () => {
      try {
        const ids = x(d(), 'xdotool', ['search', '--name', '^Customize the HUD$']).trim().split('\n').filter(Boolean).map(Number);
        return ids.find((id) => windowInfo(d(), id).mapped) ?? null;
      } catch {
        return null;
      }
    });
    await run.app.page('tarvo://localhost/index.html?hud=1');
    // Its frame's corner: the table's right edge, the table's top.
    const frame = () => {
      const text = x(d(), 'xwininfo', ['-id', String(hudId)]);
      const value = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(text)[1]);
      return { x: value('Absolute upper-left X') - value('Relative upper-left X'), y: value('Absolute upper-left Y') - value('Relative upper-left Y') };
    };
    await until('the HUD editor beside the table', () => {
      const at = frame();
      return Math.abs(at.x - (table.x + table.width)) <= 2 && Math.abs(at.y - table.y) <= 2;
    }).catch((error) => {
      error.message += `: its frame is at ${JSON.stringify(frame())}, the table at ${JSON.stringify(table)}`;
      throw error;
    });
    assert.ok(windowInfo(d(), hudId).height >= 400);
  });

  test('the Winamax overlay follows its 9-max table, beside the PokerStars one', async () => {
    const { overlay, overlayId: winamaxId, table } = run.tables.winamax;
    const state = await run.call(overlay, 'overlay_state', {});
    assert.equal(state.ok, true, state.error);
    const { site, table: name, tableSize, heroSeat, clientHeroScreenSeat, seats } = state.value;
    assert.deepEqual(
      { site, name, tableSize, heroSeat, clientHeroScreenSeat, seats: seats.map((s) => s.seat) },
      { site: 'winamax', name: 'Vega 09', tableSize: 9, heroSeat: 5, clientHeroScreenSeat: 4, seats: [1, 2, 3, 5, 7, 8, 9] },
    );
    await run.call(overlay, 'overlay_panels', { panels: [PANEL] });
    const onTable = () => {
      const t = windowInfo(d(), table.id);
      const o = windowInfo(d(), winamaxId);
      return o.mapped && o.x === t.x && o.y === t.y && o.width === t.width && o.height === t.height;
    };
    await until('the Winamax overlay on its table', onTable);
    x(d(), 'xdotool', ['windowmove', '--sync', String(table.id), '1120', '150']);
    await until('the Winamax overlay on the moved table', onTable);
    const stars = windowInfo(d(), run.table.id);
    const starsOverlay = info();
    assert.deepEqual([starsOverlay.x, starsOverlay.y, starsOverlay.width, starsOverlay.height], [stars.x, stars.y, stars.width, stars.height]);
  });

  test('its page hears the covered areas of its table', async () => {
    const covered = await run.overlay.evaluate(() => window.__tarvoOverlay?.covered);
    assert.ok(Array.isArray(covered));
  });

  test('hands the keyboard to its page and back to the table', async () => {
    await run.call(run.overlay, 'overlay_keyboard', { take: true });
    await until('the overlay active', () => activeWindow(d()) === overlayId);
    await run.call(run.overlay, 'overlay_keyboard', { take: false });
    await until('the table active again', () => activeWindow(d()) === run.table.id);
  });
});

for (const { name, options, check } of [
  {
    name: 'at a scale factor of 1.5',
    options: { scale: 1.5 },
    check: async (run) => {
      const d = run.display.display;
      const covered = await run.overlay.evaluate(() => window.__tarvoOverlay?.covered);
      assert.ok(Array.isArray(covered));
      // Covered areas in page units: physical pixels over 1.5.
      const table = windowInfo(d, run.table.id);
      const notes = await startTable(d, run.tableProgram, 'Notes', { x: table.x + 450, y: table.y + 300, width: 300, height: 240 });
      try {
        const wanted = coveredInPageUnits(table, frameInfo(d, notes.id), 1.5);
        await until('the covered area in page units', async () => coversArea(await run.overlay.evaluate(() => window.__tarvoOverlay?.covered), wanted)).catch(async (error) => {
          error.message += `: wanted ${JSON.stringify(wanted)}, the page has ${JSON.stringify(await run.overlay.evaluate(() => window.__tarvoOverlay?.covered))}`;
          throw error;
        });
      } finally {
        notes.stop();
      }
      // Minimised and restored, it comes back on the exact pixels.
      const overlayId = run.overlayId;
      const onTable = () => {
        const t = windowInfo(d, run.table.id);
        const o = windowInfo(d, overlayId);
        return o.mapped && o.x === t.x && o.y === t.y && o.width === t.width && o.height === t.height;
      };
      x(d, 'xdotool', ['windowminimize', '--sync', String(run.table.id)]);
      await until('the overlay hidden', () => !windowInfo(d, overlayId).mapped);
      x(d, 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
      await until('the overlay back on its table', onTable);
    },
  },
  {
    name: 'without a compositor',
    options: { compositor: false },
    check: async (run) => {
      await run.app.waitForLog('No compositor draws transparent windows: each overlay is cut to its panels');
    },
  },
]) {
  describe(`an overlay ${name}`, () => {
    let run;
    after(async () => {
      run?.table.stop();
      await run?.app.stop();
      run?.display.stop();
    });

    test('lies exactly on its table once shown, and follows a move', async () => {
      run = await startWithTable({ binary, ...options });
      const d = run.display.display;
      const overlayId = await until('the overlay window', () => overlayWindowId(d));
      await run.call(run.overlay, 'overlay_panels', { panels: [PANEL] });
      const onTable = () => {
        const t = windowInfo(d, run.table.id);
        const o = windowInfo(d, overlayId);
        return o.mapped && o.x === t.x && o.y === t.y && o.width === t.width && o.height === t.height;
      };
      await until('the overlay on its table', onTable);
      x(d, 'xdotool', ['windowmove', '--sync', String(run.table.id), '333', '211']);
      await until('the overlay on the moved table', onTable);
      await check(run);
    });
  });
}
