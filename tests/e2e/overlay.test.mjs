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
import { ENGLISH_ONLY } from './harness.mjs';
import { PANEL, coveredInPageUnits, coversArea, startWithTable, startWithTables, until } from './overlay_app.mjs';
import { overlayMapped, overlayOnTable, overlayWindowId, screenPng, startTable, x } from './overlay_tables.mjs';
import { activeWindow, frameGeometry, stackingOrder, windowGeometry, windowState, windowsNamed } from './x_windows.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

describe('overlays over a PokerStars and a Winamax table', ENGLISH_ONLY, () => {
  let run;
  let overlayId;
  const d = () => run.display.display;
  const tableRect = () => until('the table window', () => windowGeometry(d(), run.table.id));
  // The PokerStars overlay once it lies on its table; `overlayId` follows it.
  const onTable = async () => {
    const found = await overlayOnTable(d(), run.table.id);
    if (found) overlayId = found.id;
    return found;
  };
  const hidden = async () => !(await windowGeometry(d(), overlayId))?.mapped;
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
    await until('the overlay shown on its table', onTable, 30000).catch(async (error) => {
      const [table, overlay] = await Promise.all([windowGeometry(d(), run.table.id), windowGeometry(d(), overlayId)]);
      error.message += `: the table at ${JSON.stringify(table)}, the overlay at ${JSON.stringify(overlay)}`;
      throw error;
    });
  });

  test('is above the table, off the taskbar and the pager, and leaves the focus on the table', async () => {
    const order = await stackingOrder(d());
    assert.ok(order.indexOf(overlayId) > order.indexOf(run.table.id), `stacking ${order}`);
    const state = await windowState(d(), overlayId);
    for (const wanted of ['_NET_WM_STATE_ABOVE', '_NET_WM_STATE_SKIP_TASKBAR', '_NET_WM_STATE_SKIP_PAGER'])
      assert.ok(state.includes(wanted), `${wanted} not in ${state}`);
    assert.equal(await activeWindow(d()), run.table.id);
    writeFileSync(join(run.framebuffer, 'shown.png'), screenPng(run.framebuffer));
  });

  test('lets clicks off its panels through to the table, and takes the mouse over a panel', async () => {
    const table = await tableRect();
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
    // The click opens the player's pop-up: the overlay took it, and the table got none.
    await until('the pop-up of the clicked panel', () => run.overlay.evaluate(() => document.querySelector('[data-popup]') !== null));
    assert.equal(run.table.clicks.length, clicks, 'a click on a panel reached the table');
    // The pop-up takes the mouse too: closed here.
    await run.overlay.evaluate(() => document.querySelector('[data-popup] [data-close]')?.click());
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + 400), String(table.y + 300)]);
    await until('"overlay:pointer" false', async () => (await pointer()) === false);
    assert.equal(await activeWindow(d()), run.table.id);
  });

  test('after a hide over a panel and a show, clicks off the panels reach the table', async () => {
    const table = await tableRect();
    const PANEL = await until('a drawn panel', firstPanel);
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + PANEL.left + 30), String(table.y + PANEL.top + 20)]);
    await until('"overlay:pointer" true', async () => (await pointer()) === true);
    x(d(), 'xdotool', ['windowminimize', '--sync', String(run.table.id)]);
    await until('the overlay hidden', hidden);
    x(d(), 'xdotool', ['mousemove', '--sync', String(table.x + 400), String(table.y + 300)]);
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay shown again', onTable);
    // The overlay lets the mouse through once its cursor thread has seen the pointer off the
    // panels: a click that comes before lands on the overlay, and the next is tried.
    const clicks = run.table.clicks.length;
    await until('a click through to the table', async () => {
      x(d(), 'xdotool', ['click', '1']);
      return until('the click on the table', () => run.table.clicks.length > clicks, 500).catch(() => false);
    });
  });

  test('follows the table when it is moved and resized', async () => {
    x(d(), 'xdotool', ['windowmove', '--sync', String(run.table.id), '250', '200']);
    x(d(), 'xdotool', ['windowsize', '--sync', String(run.table.id), '840', '580']);
    await until('the overlay on the moved table', onTable);
  });

  test('hides when its table is minimised and comes back on it when restored', async () => {
    await until('the overlay on its table', onTable);
    x(d(), 'xdotool', ['windowminimize', '--sync', String(run.table.id)]);
    await until('the overlay hidden', hidden);
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay back on its table', onTable);
    assert.equal(await activeWindow(d()), run.table.id);
  });

  test('its page hears where another window covers its table, in page units, and when it goes', async () => {
    const table = await tableRect();
    const notes = await startTable(d(), run.tableProgram, 'Notes', { x: table.x + 500, y: table.y + 300, width: 300, height: 200 });
    let gone;
    try {
      // The window manager's frame covers the table with the window.
      const cover = await until('the frame of the covering window', () => frameGeometry(d(), notes.id));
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
    const table = await tableRect();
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
    const table = await tableRect();
    const opened = await run.call(run.overlay, 'overlay_customize_hud', { seats: 6 });
    assert.deepEqual(opened, { ok: true, value: null });
    // The mapped window of that title, and its frame's corner (the window's corner less its
    // place in the frame).
    const editor = async () => {
      for (const id of await windowsNamed(d(), 'Customize the HUD')) {
        const at = await windowGeometry(d(), id);
        if (at?.mapped) return { ...at, frameX: at.x - at.parentX, frameY: at.y - at.parentY };
      }
      return null;
    };
    await until('the HUD editor window', editor);
    await run.app.page('tarvo://localhost/index.html?hud=1');
    // Its frame's corner: the table's right edge, the table's top.
    const beside = await until('the HUD editor beside the table', async () => {
      const at = await editor();
      return at && Math.abs(at.frameX - (table.x + table.width)) <= 2 && Math.abs(at.frameY - table.y) <= 2 ? at : null;
    }).catch(async (error) => {
      error.message += `: it is at ${JSON.stringify(await editor())}, the table at ${JSON.stringify(table)}`;
      throw error;
    });
    assert.ok(beside.height >= 400);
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
    const winamaxOnTable = () => overlayOnTable(d(), table.id);
    await until('the Winamax overlay on its table', winamaxOnTable);
    x(d(), 'xdotool', ['windowmove', '--sync', String(table.id), '1120', '150']);
    const moved = await until('the Winamax overlay on the moved table', winamaxOnTable);
    assert.equal(moved.id, winamaxId);
    const stars = await onTable();
    assert.ok(stars && stars.id !== winamaxId, 'the PokerStars overlay left its table');
  });

  test('its page hears the covered areas of its table', async () => {
    const covered = await run.overlay.evaluate(() => window.__tarvoOverlay?.covered);
    assert.ok(Array.isArray(covered));
  });

  test('hands the keyboard to its page and back to the table', async () => {
    await until('the overlay on its table', onTable);
    await run.call(run.overlay, 'overlay_keyboard', { take: true });
    await until('the overlay active', async () => (await activeWindow(d())) === overlayId);
    await run.call(run.overlay, 'overlay_keyboard', { take: false });
    await until('the table active again', async () => (await activeWindow(d())) === run.table.id);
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
      const table = await until('the table window', () => windowGeometry(d, run.table.id));
      const notes = await startTable(d, run.tableProgram, 'Notes', { x: table.x + 450, y: table.y + 300, width: 300, height: 240 });
      try {
        const cover = await until('the frame of the covering window', () => frameGeometry(d, notes.id));
        const wanted = coveredInPageUnits(table, cover, 1.5);
        await until('the covered area in page units', async () => coversArea(await run.overlay.evaluate(() => window.__tarvoOverlay?.covered), wanted)).catch(async (error) => {
          error.message += `: wanted ${JSON.stringify(wanted)}, the page has ${JSON.stringify(await run.overlay.evaluate(() => window.__tarvoOverlay?.covered))}`;
          throw error;
        });
      } finally {
        notes.stop();
      }
      // Minimised and restored, it comes back on the exact pixels.
      x(d, 'xdotool', ['windowminimize', '--sync', String(run.table.id)]);
      await until('the overlay hidden', async () => !(await overlayMapped(d)));
      x(d, 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
      await until('the overlay back on its table', () => overlayOnTable(d, run.table.id));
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
  describe(`an overlay ${name}`, ENGLISH_ONLY, () => {
    let run;
    after(async () => {
      run?.table.stop();
      await run?.app.stop();
      run?.display.stop();
    });

    test('lies exactly on its table once shown, and follows a move', async () => {
      run = await startWithTable({ binary, ...options });
      const d = run.display.display;
      await until('the overlay window', () => overlayWindowId(d));
      await run.call(run.overlay, 'overlay_panels', { panels: [PANEL] });
      const onTable = () => overlayOnTable(d, run.table.id);
      await until('the overlay on its table', onTable);
      x(d, 'xdotool', ['windowmove', '--sync', String(run.table.id), '333', '211']);
      await until('the overlay on the moved table', onTable);
      await check(run);
    });
  });
}
