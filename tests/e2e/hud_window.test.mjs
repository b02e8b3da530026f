// End-to-end checks of the "Customize the HUD" window that an overlay opens beside its table,
// of the main page's pop-up preview and of the "Table layout" screen, over the PokerStars
// 6-max and Winamax 9-max test tables with corpus cash hands of both sites stored: the window
// follows the table that asks for it, keeps a change closed 100 ms later and an overlay's
// width during its edit; saved layouts move the live panels, "Put them back" returns them, a
// chosen seat reaches the settings.
// Pictures go to $TARVO_E2E_PICTURES (default: the run's framebuffer folder).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { storeCorpusCash } from './corpus_cash.mjs';
import { LANGUAGE, shownSentence } from './harness.mjs';
import { editDuringOverlayWidth, storedSettings } from './hud_edits.mjs';
import { sizeHudPage } from './main_window.mjs';
import { overlayPage, startWithTables, until } from './overlay_app.mjs';
import { x } from './overlay_tables.mjs';
import { windowGeometry, windowsNamed } from './x_windows.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

const HUD_PAGE = 'tarvo://localhost/index.html?hud=1';

describe('the "Customize the HUD" window and the table layout over a PokerStars and a Winamax table', () => {
  let run;
  let main;
  let hud;
  let winamax;
  const d = () => run.display.display;
  const pictures = () => process.env.TARVO_E2E_PICTURES ?? run.framebuffer;
  const stored = () => storedSettings(run.folders.home);
  const storedHud = () => stored().hud ?? {};
  const picture = async (page, name) => {
    mkdirSync(pictures(), { recursive: true });
    const path = join(pictures(), `hud-${name}-${LANGUAGE}.png`);
    await page.screenshot({ path });
    console.log(`picture: ${path}`);
  };
  // False while the page loads.
  const has = (page, selector) => page.evaluate((s) => document.querySelector(s) !== null, selector).catch(() => false);
  const data = (page, selector, key) => page.evaluate(([s, k]) => document.querySelector(s)?.dataset[k] ?? null, [selector, key]);
  // The editor's X windows shown, by the title the core gives it or the page's own.
  const hudWindowIds = async () => {
    const ids = new Set();
    for (const title of new Set(['Customize the HUD', shownSentence('Customize the HUD')]))
      for (const id of await windowsNamed(d(), title)) ids.add(id);
    // A window gone between the search and the look at it answers null: not shown.
    const shown = [];
    for (const id of ids) if ((await windowGeometry(d(), id))?.mapped) shown.push(id);
    return shown;
  };
  // The window opened (or brought back) by `overlay` for a table of `seats`.
  const openFrom = async (overlay, seats) => {
    const opened = await run.call(overlay, 'overlay_customize_hud', { seats });
    assert.deepEqual(opened, { ok: true, value: null });
    await until('the HUD window', async () => (await hudWindowIds())[0] ?? null);
    hud = await run.app.page(HUD_PAGE, (url) => !url.includes('closed'));
    await until('the window form', () => has(hud, '[data-hud-window] [data-hud-customizer="settings"] [data-hud-form]'));
    return hud;
  };
  const held = (page) =>
    page.evaluate(() => ({
      forTables: document.querySelector('[data-for-tables]')?.dataset.forTables,
      size: document.querySelector('[data-bands-size]')?.dataset.bandsSize,
    }));
  // The boxes of a page's panels by screen seat, in the page's pixels.
  const panelBoxes = (page, within = 'body') =>
    page.evaluate((root) => {
      const out = {};
      for (const panel of document.querySelectorAll(`${root} [data-seat]`)) {
        const r = panel.getBoundingClientRect();
        out[panel.dataset.seat] = {
          left: r.left,
          top: r.top,
          width: r.width,
          height: r.height,
        };
      }
      return out;
    }, within);
  const distance = (a, b) => Math.hypot(a.left - b.left, a.top - b.top);
  const pressButton = (page, label) =>
    page.evaluate((text) => {
      const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === text && !b.disabled);
      if (!button) throw new Error(`no button ${text}`);
      button.click();
    }, label);
  // A choice of the layout screen made as the user makes it (playwright's own needs a newer browser).
  const choose = (label, value) =>
    main.evaluate(
      ([l, v]) => {
        const select = document.querySelector(`select[aria-label="${l}"]`);
        if (!select) throw new Error(`no choice ${l}`);
        Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, v);
        select.dispatchEvent(new Event('change', { bubbles: true }));
      },
      [shownSentence(label), String(value)],
    );
  // The layout screen's panel of `seat` dragged by (dx, dy) with the drag key held.
  const dragPanel = async (seat, dx, dy) => {
    const box = await main.evaluate((s) => {
      const panel = document.querySelector(`[data-layout-table] [data-seat="${s}"]`);
      if (!panel) throw new Error(`no sample panel on seat ${s}`);
      panel.scrollIntoView({ block: 'center' });
      const r = panel.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    }, seat);
    const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await main.mouse.move(from.x, from.y);
    await main.keyboard.down('Control');
    await main.mouse.move(from.x + 1, from.y + 1);
    await main.mouse.down();
    for (let step = 1; step <= 8; step++) await main.mouse.move(from.x + (dx * step) / 8, from.y + (dy * step) / 8);
    await main.mouse.up();
    await main.keyboard.up('Control');
  };
  const layoutStatus = () => data(main, '[data-layout-status]', 'layoutStatus');

  before(async () => {
    run = await startWithTables({ binary, sites: ['pokerstars', 'winamax'] });
    main = run.main;
    winamax = run.tables.winamax.overlay;
    await storeCorpusCash(run, main);
    await until('the Winamax overlay page', () => overlayPage(run.app, run.tables.winamax.label));
  });
  after(async () => {
    await run?.stop();
  });

  test("PokerStars' overlay opens the window beside its table: the settings form in a card, 508 × 560", async () => {
    const table = await until('the table window', () => windowGeometry(d(), run.table.id));
    await openFrom(run.overlay, 6);
    const [id] = await hudWindowIds();
    await until('the window beside the table', async () => {
      const shown = await windowGeometry(d(), id);
      return shown !== null && Math.abs(shown.x - (table.x + table.width)) <= 12;
    });
    assert.deepEqual(await hud.evaluate(() => [window.innerWidth, window.innerHeight]), [508, 560]);
    assert.deepEqual(await held(hud), { forTables: 'all', size: '6' });
    await until('the window titled', () => x(d(), 'xdotool', ['getwindowname', String(id)]).trim() === shownSentence('Customize the HUD'));
    // No previews, and no choice of a sample player beside a running client.
    assert.equal(await has(hud, '[data-preview]'), false);
    assert.equal(await has(hud, `[role="radiogroup"][aria-label="${shownSentence('Sample player')}"]`), false);
    await sleep(300);
    await picture(hud, 'window');
  });

  test('the Winamax 9-max overlay switches it to 9 without reloading it; "Full ring" only with own statistics', async () => {
    await hud.evaluate(() => (window.__notReloaded = true));
    await openFrom(winamax, 9);
    await until('the window at 9 seats', async () => (await held(hud)).size === '9');
    assert.deepEqual(await held(hud), { forTables: 'all', size: '9' });
    assert.equal(await hud.evaluate(() => window.__notReloaded), true, 'the window was reloaded');
    assert.equal((await hudWindowIds()).length, 1);

    const own = await run.call(main, 'update_settings', {
      patch: {
        hud: {
          ...storedHud(),
          statsByTable: {
            fullRing: { visibleStats: ['vpip', 'pfr', 'af'], customStats: [null, null, null] },
          },
        },
      },
    });
    assert.equal(own.ok, true, own.error);
    await openFrom(run.overlay, 6);
    await until('the window back at 6 seats', async () => (await held(hud)).size === '6');
    assert.deepEqual(await held(hud), { forTables: 'all', size: '6' });
    await openFrom(winamax, 9);
    await until('the window at full ring', async () => (await held(hud)).forTables === 'fullRing').catch(async (error) => {
      error.message += `: the window holds ${JSON.stringify(await held(hud))}, its statistics by table ${JSON.stringify(storedHud().statsByTable)}`;
      throw error;
    });
    assert.deepEqual(await held(hud), { forTables: 'fullRing', size: '9' });
    assert.equal(await hud.evaluate(() => window.__notReloaded), true, 'the window was reloaded');
    // Back to the statistics of every table for the checks that follow.
    const back = await run.call(main, 'update_settings', {
      patch: { hud: { ...storedHud(), statsByTable: {} } },
    });
    assert.equal(back.ok, true, back.error);
    await openFrom(run.overlay, 6);
    await until(
      'the window at 6 seats for every table',
      async () => (await held(hud)).forTables === 'all' && (await held(hud)).size === '6',
    );
  });

  test("an overlay's width while an edit of the window waits to be saved: both are kept", async () => {
    const extended = await run.call(main, 'update_settings', {
      patch: { hud: { ...storedHud(), format: 'extended' } },
    });
    assert.equal(extended.ok, true, extended.error);
    await until('the switches in the window', () => has(hud, '[data-stat-line="fourBet"] [role="switch"]'));
    await editDuringOverlayWidth({ page: hud, overlay: run.overlay, call: run.call, storedHud, width: 19 });
  });

  test('a change closed by the window manager 100 ms later is in settings.json', async () => {
    assert.equal(storedHud().visibleStats?.includes('wsd') ?? false, false);
    await hud.evaluate(() => document.querySelector('[data-stat-line="wsd"] [role="switch"]').click());
    await sleep(100);
    x(d(), 'wmctrl', ['-c', shownSentence('Customize the HUD')]);
    await until('the window closed', async () => (await hudWindowIds()).length === 0, 10000);
    await until('W$SD in settings.json', () => storedHud().visibleStats?.includes('wsd'), 10000);
  });

  test('the pop-up preview stands beside the second player of the sample table', async () => {
    await main.locator('nav [data-nav="hud-customize"]').click({ force: true });
    await until('the HUD page', () => has(main, '[data-hud-form]'));
    await sizeHudPage(d(), main, 1440);
    const heading = shownSentence('Player pop-up');
    await main.evaluate((t) => {
      const button = [...document.querySelectorAll('[data-form-section] > button')].find((b) => b.textContent.startsWith(t));
      if (!button) throw new Error(`no section ${t}`);
      if (button.getAttribute('aria-expanded') !== 'true') button.click();
    }, heading);
    await until('the pop-up preview', () =>
      main.evaluate(() => {
        const popup = document.querySelector('[data-sample-table] [data-preview-popup]');
        return popup !== null && popup.parentElement.style.visibility !== 'hidden';
      }),
    );
    const boxes = await main.evaluate(() => {
      const box = (e) => e.getBoundingClientRect().toJSON();
      const table = document.querySelector('[data-sample-table]');
      return {
        popup: box(table.querySelector('[data-preview-popup]')),
        panel: box(table.querySelector('[data-player="FoldMachine"]')),
        table: box(table),
      };
    });
    const { popup, panel, table } = boxes;
    const apart = popup.left >= panel.right || popup.right <= panel.left || popup.top >= panel.bottom || popup.bottom <= panel.top;
    assert.ok(apart, `the pop-up covers its panel: ${JSON.stringify(boxes)}`);
    assert.ok(popup.left >= table.left && popup.right <= table.right && popup.top >= table.top - 1, JSON.stringify(boxes));
    // Beside a running client there are no sample showdowns.
    assert.equal(await has(main, '[data-sample-showdowns]'), false);
    await main.evaluate(() => document.querySelector('[data-preview-popup]').scrollIntoView({ block: 'center' }));
    await sleep(300);
    await picture(main, 'popup-preview');
    // Closed, the pop-up leaves the previews and the switch goes off.
    await main.evaluate(() => document.querySelector('[data-preview-popup] button[aria-label]')?.click());
    await until('the pop-up preview closed', async () => !(await has(main, '[data-preview-popup]')));
    assert.equal(
      await main.evaluate(
        (label) => document.querySelector(`[role="switch"][aria-label="${label}"]`)?.checked,
        shownSentence('Show it in the previews'),
      ),
      false,
    );
  });

  test('a saved PokerStars 6-max layout moves the live panel; "Put them back" sends {} and it returns', async () => {
    const reset = await run.call(main, 'update_settings', {
      patch: { hud: { ...storedHud(), dragKey: 'control' } },
    });
    assert.equal(reset.ok, true, reset.error);
    await main.evaluate(() => {
      sessionStorage.setItem('tarvo-hud.reopen-page', 'hud-layout');
      setTimeout(() => location.reload(), 50);
    });
    await until('the table layout', () => has(main, '[data-layout-table="pokerstars"][data-layout-size="6"] [data-seat]'), 30000);
    await until('the layout read', async () => (await layoutStatus()) === 'default');
    // The sample table settles before the drag.
    await sleep(800);
    const live = await panelBoxes(run.overlay);
    const seat = Object.keys(live).find((s) => s !== '0') ?? Object.keys(live)[0];
    assert.ok(seat !== undefined, 'no live panel on the PokerStars table');
    await dragPanel(seat, 70, 45);
    await until('"Not saved yet"', async () => (await layoutStatus()) === 'unsaved').catch(async (error) => {
      await picture(main, 'layout-pokerstars-6-not-dropped');
      error.message += ` (seat ${seat}, the status ${await layoutStatus()})`;
      throw error;
    });
    await sleep(200);
    await main.evaluate(() => document.querySelector('[data-layout-card]').scrollIntoView({ block: 'center' }));
    await picture(main, 'layout-pokerstars-6');
    await main.locator('[data-save-layout]').click({ force: true });
    await until('the layout in settings.json', () => stored().overlay?.positions?.pokerstars?.['6']?.[seat] !== undefined, 10000);
    await until('the saved mark', async () => (await layoutStatus()) === 'saved');
    await until('the live panel moved', async () => distance((await panelBoxes(run.overlay))[seat], live[seat]) > 20);

    await pressButton(main, shownSentence('Reset'));
    await until('the question', () => has(main, '[data-put-back]'));
    await sleep(200);
    await picture(main, 'layout-reset');
    await main.locator('[data-put-back]').click({ force: true });
    await until('no layout in settings.json', () => Object.keys(stored().overlay?.positions?.pokerstars?.['6'] ?? {}).length === 0, 10000);
    await until('the live panel back', async () => distance((await panelBoxes(run.overlay))[seat], live[seat]) < 2);
    await until('the sample panel back too', async () => (await layoutStatus()) === 'saved');
    assert.equal(
      await main.evaluate(() => document.querySelector('[data-save-layout]').disabled),
      true,
      '"Save layout" still enabled after "Put them back"',
    );
  });

  test('a Winamax 9-max layout lands on its live seat', async () => {
    await choose('Poker site', 'winamax');
    await choose('Table size', 9);
    await until('the Winamax 9-max layout', () => has(main, '[data-layout-table="winamax"][data-layout-size="9"] [data-seat]'));
    assert.equal(await has(main, 'select[aria-label="' + shownSentence('Where you sit') + '"]'), false);
    const live = await panelBoxes(winamax);
    const seat = Object.keys(live).find((s) => s !== '4');
    await dragPanel(seat, -60, 50);
    await until('"Not saved yet"', async () => (await layoutStatus()) === 'unsaved');
    await main.locator('[data-save-layout]').click({ force: true });
    await until('the Winamax layout in settings.json', () => stored().overlay?.positions?.winamax?.['9']?.[seat] !== undefined, 10000);
    await sleep(200);
    await main.evaluate(() => document.querySelector('[data-layout-card]').scrollIntoView({ block: 'center' }));
    await picture(main, 'layout-winamax-9');
    // The live panel's centre stands on the saved point of its table picture: the Winamax
    // picture inside the client's frame (and left of its side panel on wide windows).
    const point = stored().overlay.positions.winamax['9'][seat];
    const liveAt = () =>
      winamax.evaluate((s) => {
        const [width, height] = [window.innerWidth, window.innerHeight];
        const innerHeight = height - 27 - 5;
        let innerWidth = width - 10;
        if (innerHeight > 0 && innerWidth - innerHeight * (1015 / 755) > 241 / 2) innerWidth -= 241;
        const pictureWidth = Math.min(innerWidth, innerHeight * (1015 / 755));
        const pictureHeight = pictureWidth / (1015 / 755);
        const left = 5 + (innerWidth - pictureWidth) / 2;
        const top = 27 + (innerHeight - pictureHeight) / 2;
        const panel = document.querySelector(`[data-seat="${s}"]`).getBoundingClientRect();
        return {
          x: (panel.left + panel.width / 2 - left) / pictureWidth,
          y: (panel.top + panel.height / 2 - top) / pictureHeight,
        };
      }, seat);
    await until('the live Winamax panel moved', async () => distance((await panelBoxes(winamax))[seat], live[seat]) > 20);
    await until('the live Winamax panel on the saved point', async () => {
      const at = await liveAt();
      return Math.abs(at.x - point.x) < 0.02 && Math.abs(at.y - point.y) < 0.02;
    }).catch(async (error) => {
      error.message += ` (the saved point ${JSON.stringify(point)}, the live panel at ${JSON.stringify(await liveAt())})`;
      throw error;
    });
  });

  test('a seat chosen under "Where you sit" reaches the settings, the positions sent first', async () => {
    await choose('Poker site', 'pokerstars');
    await choose('Table size', 6);
    await until('the PokerStars 6-max layout', () => has(main, '[data-layout-table="pokerstars"][data-layout-size="6"] [data-seat]'));
    await choose('Where you sit', 2);
    await until('"Not saved yet"', async () => (await layoutStatus()) === 'unsaved');
    await main.locator('[data-save-layout]').click({ force: true });
    await until('the seat in settings.json', () => stored().overlay?.heroSeats?.pokerstars?.['6'] === 2, 10000);
    await until('the saved mark', async () => (await layoutStatus()) === 'saved');
    // The hero's panel on the third seat of the sample table.
    assert.equal(await main.evaluate(() => document.querySelector('[data-layout-table] [data-seat="2"]')?.dataset.player), 'Hero');
    assert.doesNotMatch(run.app.log(), /Uncaught error|Unhandled promise rejection/);
  });
});
