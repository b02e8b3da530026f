// End-to-end checks of the overlay page itself over a PokerStars 6-max table: the real
// application under Xvfb, its hands appended, the pointer and keys played with xdotool.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, existsSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { shownSentence } from './harness.mjs';
import { startWithTable, until } from './overlay_app.mjs';
import {
  HERO,
  STARS_TABLE,
  WINE_USER,
  activeWindow,
  appendStarsHand,
  overlayWindowId,
  screenPng,
  windowInfo,
  x,
} from './overlay_tables.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

// A name that is markup: the page must show it as the characters it is.
const MARKUP_NAME = '<b>x</b>';

let next = 0;
function handWith(villain) {
  const id = 270000000000 + (Date.now() % 1000000) * 100 + next++;
  const stamp = new Date().toISOString().slice(0, 19).replace('T', ' ').replaceAll('-', '/');
  return [
    `PokerStars Hand #${id}:  Hold'em No Limit ($0.01/$0.02 USD) - ${stamp} ET`,
    `Table '${STARS_TABLE}' 6-max Seat #1 is the button`,
    `Seat 1: ${HERO} ($2.00 in chips)`,
    'Seat 2: Villain2 ($2.00 in chips)',
    `Seat 3: ${villain} ($2.00 in chips)`,
    'Seat 4: Villain4 ($2.00 in chips)',
    'Villain2: posts small blind $0.01',
    `${villain}: posts big blind $0.02`,
    '*** HOLE CARDS ***',
    `Dealt to ${HERO} [Ah Kd]`,
    'Villain4: calls $0.02',
    `${HERO}: raises $0.06 to $0.08`,
    'Villain2: folds',
    `${villain}: folds`,
    'Villain4: folds',
    `Uncalled bet ($0.06) returned to ${HERO}`,
    `${HERO} collected $0.07 from pot`,
    `${HERO}: doesn't show hand`,
    '*** SUMMARY ***',
    'Total pot $0.07 | Rake $0',
    `Seat 1: ${HERO} (button) collected ($0.07)`,
    'Seat 2: Villain2 (small blind) folded before Flop',
    `Seat 3: ${villain} (big blind) folded before Flop`,
    "Seat 4: Villain4 folded before Flop (didn't bet)",
    '',
    '',
    '',
  ].join('\r\n');
}

function appendHandWith(folders, villain) {
  const folder = join(folders.winePrefix, 'drive_c', 'users', WINE_USER, 'AppData', 'Local', 'PokerStars', 'HandHistory', HERO);
  appendFileSync(join(folder, `HH20261216 ${STARS_TABLE} - $0.01-$0.02 - USD No Limit Hold'em.txt`), handWith(villain));
}

function findFile(folder, name) {
  for (const entry of readdirSync(folder)) {
    const path = join(folder, entry);
    if (entry === name) return path;
    if (statSync(path).isDirectory()) {
      const found = findFile(path, name);
      if (found) return found;
    }
  }
  return null;
}

describe('the overlay page over a PokerStars table', () => {
  let run;
  let overlayId;
  const d = () => run.display.display;
  const info = () => windowInfo(d(), overlayId);
  const table = () => windowInfo(d(), run.table.id);
  const settingsText = () => {
    const path = findFile(run.folders.home, 'settings.json');
    return path ? readFileSync(path, 'utf8') : '';
  };
  // The panels as drawn: seat, name, hands and the statistics' values, and where they lie.
  const panels = () =>
    run.overlay.evaluate(() =>
      [...document.querySelectorAll('[data-seat]')].map((el) => {
        const box = el.getBoundingClientRect();
        return {
          seat: Number(el.dataset.seat),
          player: el.dataset.player,
          shown: getComputedStyle(el).visibility !== 'hidden',
          name: el.querySelector('[data-player-name]')?.textContent ?? null,
          markup: el.querySelector('[data-player-name] b') !== null,
          hands: el.querySelector('[data-hands]')?.textContent ?? null,
          values: [...el.querySelectorAll('[data-stat]')].map((s) => [
            s.dataset.stat,
            s.querySelector('[data-stat-value]')?.textContent ?? s.textContent,
          ]),
          box: {
            left: box.left,
            top: box.top,
            width: box.width,
            height: box.height,
          },
        };
      }),
    );
  const pointerOff = async () => (await run.overlay.evaluate(() => window.__tarvoOverlay?.pointer)) !== true;
  const panelOf = async (player) => (await panels()).find((p) => p.player === player);

  before(async () => {
    run = await startWithTable({ binary });
    overlayId = await until('the overlay window', () => overlayWindowId(d()));
  });
  after(async () => {
    run?.table.stop();
    await run?.app.stop();
    run?.display.stop();
  });

  test('maps once the page has reported every drawn panel and the bar, on the table', async () => {
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay shown', () => info().mapped, 30000);
    const drawn = await panels();
    assert.ok(drawn.length >= 4, `panels ${JSON.stringify(drawn)}`);
    assert.ok(await run.overlay.evaluate(() => document.querySelector('[data-bar]') !== null));
    const t = table();
    const o = info();
    assert.deepEqual([o.x, o.y, o.width, o.height], [t.x, t.y, t.width, t.height]);
    writeFileSync(join(run.framebuffer, 'overlay-page.png'), screenPng(run.framebuffer));
  });

  test('shows the counters of `overlay_state`, with a dash where there are none', async () => {
    const state = await run.call(run.overlay, 'overlay_state');
    assert.equal(state.ok, true, state.error);
    const drawn = await panels();
    for (const seat of state.value.seats) {
      const panel = drawn.find((p) => p.player === seat.player);
      assert.ok(panel, `no panel for ${seat.player}`);
      assert.equal(panel.name, seat.player);
      for (const [key, value] of panel.values) {
        const pair = seat.counters?.[key];
        if (!pair || pair.total === 0) assert.equal(value, '–', `${seat.player} ${key}`);
        else assert.notEqual(value, '–', `${seat.player} ${key}`);
      }
    }
  });

  test('one more hand changes the numbers', async () => {
    const before = await panelOf('Villain2');
    appendStarsHand(run.folders);
    await until('the new hand on the panels', async () => (await panelOf('Villain2'))?.hands !== before.hands, 30000);
  });

  test('shows a player named with markup as the characters of the name', async () => {
    appendHandWith(run.folders, MARKUP_NAME);
    const panel = await until('the panel of the new player', () => panelOf(MARKUP_NAME), 30000);
    assert.equal(panel.name, MARKUP_NAME);
    assert.equal(panel.markup, false);
  });

  test('lets a click beside the panels through to the table', async () => {
    const t = table();
    const clicks = run.table.clicks.length;
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(t.width / 2)), String(t.y + Math.round(t.height / 2))]);
    await until('the pointer off the panels', pointerOff);
    x(d(), 'xdotool', ['click', '1']);
    await until('the click on the table', () => run.table.clicks.length > clicks);
  });

  test('a Control-drag keeps nothing while panels are not remembered, and settings.json once they are', async () => {
    const t = table();
    const drag = async (player, by) => {
      const panel = await panelOf(player);
      const from = {
        x: t.x + Math.round(panel.box.left + panel.box.width / 2),
        y: t.y + Math.round(panel.box.top + panel.box.height / 2),
      };
      x(d(), 'xdotool', ['mousemove', '--sync', String(from.x), String(from.y)]);
      await sleep(150);
      x(d(), 'xdotool', ['keydown', 'ctrl', 'mousedown', '1']);
      for (let i = 1; i <= 5; i++) {
        x(d(), 'xdotool', ['mousemove', '--sync', String(from.x + (by.x * i) / 5), String(from.y + (by.y * i) / 5)]);
        await sleep(30);
      }
      x(d(), 'xdotool', ['mouseup', '1', 'keyup', 'ctrl']);
      return panel;
    };

    const before = settingsText();
    const first = await drag('Villain4', { x: 60, y: -40 });
    await sleep(800);
    assert.equal(settingsText(), before, 'a table-only drop reached settings.json');
    const moved = await panelOf('Villain4');
    assert.ok(Math.abs(moved.box.left - first.box.left - 60) < 4, `the panel did not follow: ${JSON.stringify([first.box, moved.box])}`);

    // "Remember panels location" on, from the bar's card.
    const press = (selector) => run.overlay.evaluate((s) => document.querySelector(s).click(), selector);
    await press('[data-bar]');
    await until('the card', () => run.overlay.evaluate(() => document.querySelector('[data-card]') !== null));
    await press(`[role="switch"][aria-label="${shownSentence('Remember panels location')}"]`);
    await until('the table-only drop kept', () => /"positions"/.test(settingsText()) && settingsText() !== before, 10000);
    const kept = settingsText();
    await press('[data-card] [data-close]');

    await drag('Villain2', { x: -50, y: 30 });
    await until('the drop kept in settings.json', () => settingsText() !== kept, 10000);
    await sleep(500);
    const afterState = await panelOf('Villain2');
    const stillThere = await panelOf('Villain2');
    assert.deepEqual(stillThere.box, afterState.box, 'the dropped panel moved after "overlay:state"');
  });

  test('two Control-presses within 400 ms put a panel back', async () => {
    const t = table();
    const kept = settingsText();
    const panel = await panelOf('Villain2');
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(panel.box.left + 10)), String(t.y + Math.round(panel.box.top + 10))]);
    await sleep(150);
    x(d(), 'xdotool', ['keydown', 'ctrl', 'click', '--repeat', '2', '--delay', '120', '1', 'keyup', 'ctrl']);
    await until('the panel put back in settings.json', () => settingsText() !== kept, 10000);
    await until('the panel back at its place', async () => {
      const now = await panelOf('Villain2');
      return Math.abs(now.box.left - panel.box.left) > 10 || Math.abs(now.box.top - panel.box.top) > 10;
    });
  });

  test('a note takes the keyboard and is kept by the autosave', async () => {
    const t = table();
    const panel = await panelOf('Villain4');
    x(d(), 'xdotool', [
      'mousemove',
      '--sync',
      String(t.x + Math.round(panel.box.left + panel.box.width / 2)),
      String(t.y + Math.round(panel.box.top + panel.box.height / 2)),
    ]);
    await sleep(150);
    x(d(), 'xdotool', ['click', '1']);
    const field = await until('the pop-up with its note field', () =>
      run.overlay.evaluate(() => {
        const el = document.querySelector('[data-popup] textarea');
        if (!el) return null;
        const box = el.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      }),
    );
    await sleep(300);
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(field.x)), String(t.y + Math.round(field.y)), 'click', '1']);
    await until('the overlay active', () => activeWindow(d()) === overlayId, 10000);
    x(d(), 'xdotool', ['type', '--delay', '30', 'limps a lot']);
    await until(
      'the note kept',
      async () => {
        const notes = await run.call(run.overlay, 'get_player_notes');
        return notes.ok && notes.value['pokerstars/Villain4']?.note === 'limps a lot';
      },
      10000,
    );
  });
});
