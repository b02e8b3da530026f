// End-to-end checks of the overlay windows: the real application under Xvfb with a PokerStars
// table window in a fake install, its hands appended, the hero a screen name and the HUD on
// for PokerStars. The overlay page reports its own panels; the checks use the first one drawn.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { PANEL, startWithTable, until } from './overlay_app.mjs';
import { activeWindow, overlayWindowId, screenPng, stacking, windowInfo, windowProperty, x } from './overlay_tables.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

describe('an overlay over a PokerStars table', () => {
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
    run = await startWithTable({ binary });
    overlayId = await until('the overlay window', () => overlayWindowId(d()));
  });
  after(async () => {
    run?.table.stop();
    await run?.app.stop();
    run?.display.stop();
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
    await run.overlay.evaluate(() => document.querySelector('[data-popup] button[aria-label="Close"]')?.click());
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
    x(d(), 'xdotool', ['windowmove', '--sync', String(run.table.id), '300', '220']);
    x(d(), 'xdotool', ['windowsize', '--sync', String(run.table.id), '900', '600']);
    await until('the overlay on the moved table', () => {
      const t = windowInfo(d(), run.table.id);
      const o = info();
      return o.mapped && o.x === t.x && o.y === t.y && o.width === t.width && o.height === t.height;
    });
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
      const covered = await run.overlay.evaluate(() => window.__tarvoOverlay?.covered);
      assert.ok(Array.isArray(covered));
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
