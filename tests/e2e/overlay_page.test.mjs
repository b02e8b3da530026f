// End-to-end checks of the overlay page itself over a PokerStars 6-max table: the real
// application under Xvfb, its hands appended, the pointer and keys played with xdotool.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { ENGLISH_ONLY, LANGUAGE, findFile, shownSentence } from './harness.mjs';
import { startWithTables, until } from './overlay_app.mjs';
import { HERO, STARS_TABLE, WINE_USER, appendHand, appendStarsHand, overlayOnTable, overlayWindowId, screenPng, x } from './overlay_tables.mjs';
import { activeWindow, windowGeometry } from './x_windows.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

// A name that is markup: the page must show it as the characters it is.
const MARKUP_NAME = '<b>x</b>';

// Numbers as the panels write them in the language of the checks.
const NUMBER_LOCALE = LANGUAGE === 'en' ? 'en-US' : LANGUAGE === 'pt' ? 'pt-PT' : LANGUAGE;
const number = (value, digits = 0) =>
  new Intl.NumberFormat(NUMBER_LOCALE, { minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);
// The aggression factors are ratios; every other statistic is a percent.
const RATIOS = new Set(['af', 'afFlop', 'afTurn', 'afRiver']);

// A statistic's counter as a panel shows it: a percent without its sign, a ratio with one
// decimal ("∞" for bets without calls), "–" where there are no chances.
function shownValue(key, pair) {
  const ratio = RATIOS.has(key);
  if (!pair || !(pair.total > 0)) return ratio && pair?.count > 0 ? '∞' : '–';
  return ratio ? number(pair.count / pair.total, 1) : number((pair.count / pair.total) * 100);
}

// A hand count as a panel shows it: as it is below 1,000, else thousands with one decimal and "k".
const shownHands = (hands) => (hands < 1000 ? number(hands) : `${number(Math.round(hands / 100) / 10, 1)}k`);

// Whether two rectangles are the same to a pixel (the page reports whole pixels).
const sameRect = (a, b) => ['left', 'top', 'width', 'height'].every((k) => Math.abs(a[k] - b[k]) <= 1);
const centre = (box) => ({ x: box.left + box.width / 2, y: box.top + box.height / 2 });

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

const LOCALES = join(fileURLToPath(new URL('.', import.meta.url)), '..', '..', 'web', 'src', 'i18n', 'locales');

// A counted sentence as a language writes it for `count`: the form `Intl.PluralRules` picks.
function countedSentence(language, key, count, values) {
  const table = JSON.parse(readFileSync(join(LOCALES, `${language}.json`), 'utf8'));
  const form = table[`${key}_${new Intl.PluralRules(language === 'pt' ? 'pt-PT' : language).select(count)}`];
  if (form === undefined) throw new Error(`no ${language} form of ${JSON.stringify(key)} for ${count}`);
  return Object.entries(values).reduce((text, [name, value]) => text.replaceAll(`{{${name}}}`, value), form);
}


describe('the overlay page over a PokerStars table, then a Winamax one', () => {
  let run;
  let overlayId;
  const d = () => run.display.display;
  const table = () => until('the table window', () => windowGeometry(d(), run.table.id));
  const settingsText = () => {
    const path = findFile(run.folders.home, 'settings.json');
    return path ? readFileSync(path, 'utf8') : '';
  };
  const stored = () => JSON.parse(settingsText() || '{}');
  // A click on an element of the overlay page, by the page itself.
  const press = (selector) => run.overlay.evaluate((s) => document.querySelector(s).click(), selector);
  const openCard = async () => {
    if (!(await run.overlay.evaluate(() => document.querySelector('[data-card]') !== null))) await press('[data-bar]');
    await until('the card', () => run.overlay.evaluate(() => document.querySelector('[data-card]') !== null));
  };
  const cardButton = (text) =>
    run.overlay.evaluate((t) => {
      const button = [...document.querySelectorAll('[data-card] button')].find((b) => b.textContent.trim() === t || b.getAttribute('aria-label') === t);
      if (!button) throw new Error(`no button ${t} on the card`);
      button.click();
    }, text);
  // A point of the table clear of every panel, the bar, the card and the pop-up, in screen pixels.
  const freeSpot = async () => {
    const t = await table();
    const spot = await run.overlay.evaluate(() => {
      const boxes = [...document.querySelectorAll('[data-seat], [data-bar], [data-card], [data-popup]')].map((el) => el.getBoundingClientRect());
      for (let y = 0.9; y > 0.1; y -= 0.1) {
        for (let x = 0.1; x < 0.95; x += 0.1) {
          const p = { x: x * window.innerWidth, y: y * window.innerHeight };
          if (boxes.every((b) => p.x < b.left - 20 || p.x > b.right + 20 || p.y < b.top - 20 || p.y > b.bottom + 20)) return p;
        }
      }
      return null;
    });
    assert.ok(spot, 'no free spot on the table');
    return { x: t.x + Math.round(spot.x), y: t.y + Math.round(spot.y) };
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
  // The overlay takes the mouse once its cursor thread has seen the pointer over a panel.
  const pointerOn = () => until('the pointer over a panel', async () => (await run.overlay.evaluate(() => window.__tarvoOverlay?.pointer)) === true);
  // The screen once the page's next frames are drawn.
  const drawnFrames = () => run.overlay.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
  const panelOf = async (player) => (await panels()).find((p) => p.player === player);

  before(async () => {
    run = await startWithTables({ binary, sites: ['pokerstars'], later: ['winamax'] });
    overlayId = await until('the overlay window', () => overlayWindowId(d()));
  });
  after(async () => {
    await run?.stop();
  });

  test('maps once the page has reported every drawn panel and the bar, on the table', async () => {
    x(d(), 'xdotool', ['windowactivate', '--sync', String(run.table.id)]);
    await until('the overlay shown on its table', () => overlayOnTable(d(), run.table.id), 30000);
    const drawn = await panels();
    assert.ok(drawn.length >= 4, `panels ${JSON.stringify(drawn)}`);
    assert.ok(await run.overlay.evaluate(() => document.querySelector('[data-bar]') !== null));
    const t = await table();
    writeFileSync(join(run.framebuffer, 'overlay-page.png'), screenPng(run.framebuffer));

    // The core showed the window only after the page's first report, which held one rectangle
    // for each drawn panel and one for the bar.
    const log = run.app.log();
    const ready = /Overlay ready: its page has laid out its panels[^\n]*\boverlay=1\b[^\n]*/.exec(log);
    const shown = /Overlay shown over its table[^\n]*\boverlay=1\b/.exec(log);
    assert.ok(ready && shown && shown.index > ready.index, 'the overlay was shown before its page reported its panels');
    const messages = await run.overlay.evaluate(() => window.__tarvoOverlay);
    assert.equal(messages.firstPanels.length, drawn.length + 1, JSON.stringify(messages.firstPanels));
    assert.match(ready[0], new RegExp(`\\bpanels=${drawn.length + 1}\\b`));

    // The last report is what is drawn: the panels in the order of their seats, then the bar.
    // On a loaded machine the panels can still be laying out (their font, their width) when
    // first read: what is drawn is read again until the page has reported it.
    const drawnNow = async () => {
      const bar = await run.overlay.evaluate(() => {
        const box = document.querySelector('[data-bar]').parentElement.getBoundingClientRect();
        return { left: box.left, top: box.top, width: box.width, height: box.height };
      });
      return [...(await panels()).map((p) => p.box), bar];
    };
    const reported = () => run.overlay.evaluate(() => window.__tarvoOverlay.panels);
    let boxes = await drawnNow();
    await until('the last report is what is drawn', async () => {
      boxes = await drawnNow();
      const rects = await reported();
      return rects.length === boxes.length && rects.every((rect, i) => sameRect(rect, boxes[i]));
    }, 10000).catch(() => {});
    const last = await reported();
    assert.equal(last.length, boxes.length);
    last.forEach((rect, i) => assert.ok(sameRect(rect, boxes[i]), `reported ${JSON.stringify(rect)}, drawn ${JSON.stringify(boxes[i])}`));

    // And the core holds them: the pointer over each is over the overlay's rectangles, beside them not.
    const spot = await freeSpot();
    for (const box of boxes) {
      x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
      await until('the pointer off the panels', pointerOff);
      const at = centre(box);
      x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(at.x)), String(t.y + Math.round(at.y))]);
      await until(`the pointer over ${JSON.stringify(box)}`, () => run.overlay.evaluate(() => window.__tarvoOverlay?.pointer === true));
    }
    x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
    await until('the pointer off the panels', pointerOff);
  });

  test('shows the counters of `overlay_state`, with a dash where there are none', async () => {
    const state = await run.call(run.overlay, 'overlay_state');
    assert.equal(state.ok, true, state.error);
    const drawn = await panels();
    for (const seat of state.value.seats) {
      const panel = drawn.find((p) => p.player === seat.player);
      assert.ok(panel, `no panel for ${seat.player}`);
      assert.equal(panel.name, seat.player);
      assert.equal(panel.hands.replace(/^H: /, ''), shownHands(seat.counters?.hands ?? 0), `${seat.player} hands`);
      assert.ok(panel.values.length > 0, `${seat.player} shows no statistic`);
      for (const [key, value] of panel.values) assert.equal(value, shownValue(key, seat.counters?.[key]), `${seat.player} ${key}`);
    }
    // Both kinds of value are there to be checked: a number and a dash.
    const values = drawn.flatMap((p) => p.values.map(([, v]) => v));
    assert.ok(values.includes('–') && values.some((v) => v !== '–'), JSON.stringify(values));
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

  test('lets a click beside the panels through to the table', ENGLISH_ONLY, async () => {
    const t = await table();
    const clicks = run.table.clicks.length;
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(t.width / 2)), String(t.y + Math.round(t.height / 2))]);
    await until('the pointer off the panels', pointerOff);
    x(d(), 'xdotool', ['click', '1']);
    await until('the click on the table', () => run.table.clicks.length > clicks);
  });

  test('a tooltip naming the statistic opens once the pointer rests on a panel, and closes on a scroll and off the panels', async () => {
    const t = await table();
    const panel = (await panels()).find((p) => p.shown && p.values.some(([key]) => key === 'vpip'));
    assert.ok(panel, 'no panel shows VPIP');
    const stat = await run.overlay.evaluate((player) => {
      const box = document.querySelector(`[data-seat][data-player="${player}"] [data-stat="vpip"]`).getBoundingClientRect();
      return { left: box.left, top: box.top, width: box.width, height: box.height };
    }, panel.player);
    const onStat = () => {
      const at = centre(stat);
      x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(at.x)), String(t.y + Math.round(at.y))]);
    };
    const tooltip = () =>
      run.overlay.evaluate(() => {
        const el = document.querySelector('[role="tooltip"]');
        if (!el || getComputedStyle(el).visibility === 'hidden') return null;
        const box = el.getBoundingClientRect();
        return { text: el.textContent, left: box.left, top: box.top, width: box.width, height: box.height, window: [innerWidth, innerHeight] };
      });
    onStat();
    const tip = await until('the tooltip', tooltip, 10000).catch(async (e) => {
      const at = centre(stat);
      const info = await run.overlay.evaluate(([cx, cy]) => {
        const el = document.elementFromPoint(cx, cy);
        return { el: el?.outerHTML.slice(0, 200), tip: document.querySelector('[role="tooltip"]')?.outerHTML.slice(0, 300), pointer: window.__tarvoOverlay.pointer };
      }, [at.x, at.y]);
      throw new Error(`${e.message} ${JSON.stringify({ panel, stat, info })}`);
    });
    await drawnFrames();
    writeFileSync(join(run.framebuffer, 'overlay-tooltip.png'), screenPng(run.framebuffer));
    assert.ok(tip.text.includes(`VPIP · ${shownSentence('Voluntarily Put $ In Pot')}`), tip.text);
    // 6 pixels above the statistic (below it without room), 6 pixels inside the window.
    const above = stat.top - 6 - tip.height >= 6;
    if (above) assert.ok(Math.abs(tip.top + tip.height - (stat.top - 6)) <= 1, `tooltip ${JSON.stringify(tip)}, statistic ${JSON.stringify(stat)}`);
    else assert.ok(Math.abs(tip.top - (stat.top + stat.height + 6)) <= 1, `tooltip ${JSON.stringify(tip)}, statistic ${JSON.stringify(stat)}`);
    assert.ok(tip.left >= 6 - 0.5 && tip.left + tip.width <= tip.window[0] - 6 + 0.5, JSON.stringify(tip));

    await run.overlay.evaluate(() => document.querySelector('[data-seat]').dispatchEvent(new Event('scroll')));
    await until('the tooltip closed by a scroll', async () => (await tooltip()) === null);

    const spot = await freeSpot();
    x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
    await until('the pointer off the panels', pointerOff);
    onStat();
    await until('the tooltip again', tooltip, 10000);
    x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
    await until('the tooltip closed off the panels', async () => (await tooltip()) === null);

    // The note mark's tooltip opens the same way.
    const mark = await run.overlay.evaluate((player) => {
      const el = document.querySelector(`[data-seat][data-player="${player}"] [data-note-mark]`);
      if (!el) return null;
      const box = el.getBoundingClientRect();
      return { left: box.left, top: box.top, width: box.width, height: box.height };
    }, panel.player);
    assert.ok(mark, `no note mark on ${panel.player}`);
    const at = centre(mark);
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(at.x)), String(t.y + Math.round(at.y))]);
    const noteTip = await until('the note mark tooltip', tooltip, 10000);
    const noNote = shownSentence('No note on {{player}} yet. Click to write one.').replace('{{player}}', panel.player);
    assert.ok(noteTip.text === noNote || noteTip.text.startsWith(shownSentence('Your note')), noteTip.text);
    x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
    await until('the note mark tooltip closed', async () => (await tooltip()) === null);
  });

  test('a Control-drag keeps nothing while panels are not remembered, and settings.json once they are', async () => {
    const t = await table();
    const drag = async (player, by) => {
      const panel = await panelOf(player);
      const from = {
        x: t.x + Math.round(panel.box.left + panel.box.width / 2),
        y: t.y + Math.round(panel.box.top + panel.box.height / 2),
      };
      x(d(), 'xdotool', ['mousemove', '--sync', String(from.x), String(from.y)]);
      await pointerOn();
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
    await openCard();
    await press(`[role="switch"][aria-label="${shownSentence('Remember panels location')}"]`);
    await until('the table-only drop kept', () => /"positions"/.test(settingsText()) && settingsText() !== before, 10000);
    const kept = settingsText();
    await press('[data-card] [data-close]');

    const by = { x: -50, y: 30 };
    const start = await drag('Villain2', by);
    const dropped = { x: centre(start.box).x + by.x, y: centre(start.box).y + by.y };
    await until('the drop kept in settings.json', () => settingsText() !== kept, 10000);
    // A new "overlay:state" (one more hand) leaves the panel where it was dropped.
    appendStarsHand(run.folders);
    await until('the new hand on the panel', async () => (await panelOf('Villain2'))?.hands !== start.hands, 30000);
    const now = centre((await panelOf('Villain2')).box);
    assert.ok(
      Math.abs(now.x - dropped.x) <= 2 && Math.abs(now.y - dropped.y) <= 2,
      `the dropped panel moved after "overlay:state": dropped at ${JSON.stringify(dropped)}, now at ${JSON.stringify(now)}`,
    );
  });

  test('two Control-presses within 400 ms put a panel back', ENGLISH_ONLY, async () => {
    const t = await table();
    const kept = settingsText();
    const panel = await panelOf('Villain2');
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(panel.box.left + 10)), String(t.y + Math.round(panel.box.top + 10))]);
    await pointerOn();
    x(d(), 'xdotool', ['keydown', 'ctrl', 'click', '--repeat', '2', '--delay', '120', '1', 'keyup', 'ctrl']);
    await until('the panel put back in settings.json', () => settingsText() !== kept, 10000);
    await until('the panel back at its place', async () => {
      const now = await panelOf('Villain2');
      return Math.abs(now.box.left - panel.box.left) > 10 || Math.abs(now.box.top - panel.box.top) > 10;
    });
  });

  test('the card keeps the panel size, a template and the drag key in settings.json', async () => {
    await openCard();
    await cardButton('XL');
    await until('the size XL kept', () => stored().overlay?.panelSize === 'xl', 10000);
    await cardButton(shownSentence('Save as template'));
    await until(
      'the template kept and in use',
      () => {
        const hud = stored().hud ?? {};
        return hud.hudTemplates?.[0]?.name === 'Template 1' && hud.activeHudTemplate === hud.hudTemplates[0].id;
      },
      10000,
    );
    const dragSwitch = `[data-card] [role="switch"][aria-label="${shownSentence('Move panels with the mouse alone')}"]`;
    const switchOn = (on) => () => run.overlay.evaluate(([s, v]) => document.querySelector(s)?.getAttribute('aria-checked') === v, [dragSwitch, String(on)]);
    await press(dragSwitch);
    await until('panels moved with the mouse alone', () => stored().hud?.dragKey === 'none', 10000);
    // Back to what the later checks expect, once the page has heard of the change.
    await until('the switch on', switchOn(true), 10000);
    await press(dragSwitch);
    await until('the drag key Control again', () => stored().hud?.dragKey === 'control', 10000);
    await cardButton('M');
    await until('the size M again', () => stored().overlay?.panelSize === 'm', 10000);
    await press('[data-card] [data-close]');
  });

  test('"Customize the HUD" on the card opens the HUD window', async () => {
    await openCard();
    await cardButton(shownSentence('Customize the HUD'));
    const hud = await run.app.page('tarvo://localhost/index.html?hud=1');
    assert.equal(await run.overlay.evaluate(() => document.querySelector('[data-card]') === null), true, 'the card stayed open');
    await hud.evaluate(() => window.__TARVO_SHELL__.shell('window:close')).catch(() => {});
  });

  test("a drag on a panel's right edge makes the HUD wider and keeps its width", ENGLISH_ONLY, async () => {
    const t = await table();
    const handle = await run.overlay.evaluate(() => {
      const el = document.querySelector('[data-seat] [data-width-handle]');
      const box = el.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2, width: el.closest('[data-seat]').getBoundingClientRect().width };
    });
    const from = { x: t.x + Math.round(handle.x), y: t.y + Math.round(handle.y) };
    x(d(), 'xdotool', ['mousemove', '--sync', String(from.x), String(from.y)]);
    await pointerOn();
    try {
      x(d(), 'xdotool', ['mousedown', '1']);
      for (let i = 1; i <= 4; i++) {
        x(d(), 'xdotool', ['mousemove', '--sync', String(from.x + i * 15), String(from.y)]);
        await sleep(30);
      }
    } finally {
      x(d(), 'xdotool', ['mouseup', '1']);
    }
    await until('the width kept in settings.json', () => typeof stored().hud?.widths?.extended === 'number', 10000);
    const wider = await run.overlay.evaluate(() => document.querySelector('[data-seat]').getBoundingClientRect().width);
    assert.ok(wider > handle.width, `the panels did not grow: ${handle.width} to ${wider}`);
  });

  test('a drag whose panel goes with its player ends, and the mouse goes back to the table', ENGLISH_ONLY, async () => {
    const t = await table();
    const real = (await run.call(run.overlay, 'overlay_state')).value;
    const emitState = (payload) =>
      run.overlay.evaluate(async (state) => {
        const shell = window.__TARVO_SHELL__;
        const { label } = await shell.ready;
        await shell.shell('event:emit_to', { target: label, event: 'overlay:state', payload: state });
      }, payload);
    // A drag of the panel itself, then one of its width handle.
    for (const grip of ['', ' [data-width-handle]']) {
      const at = await run.overlay.evaluate((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      }, `[data-seat][data-player="Villain2"]${grip}`);
      const from = { x: t.x + Math.round(at.x), y: t.y + Math.round(at.y) };
      x(d(), 'xdotool', ['mousemove', '--sync', String(from.x), String(from.y)]);
      await pointerOn();
      try {
        x(d(), 'xdotool', grip ? ['mousedown', '1'] : ['keydown', 'ctrl', 'mousedown', '1']);
        for (let i = 1; i <= 4; i++) {
          x(d(), 'xdotool', ['mousemove', '--sync', String(from.x + i * 6), String(from.y + i * 4)]);
          await sleep(30);
        }
        await emitState({ ...real, seats: real.seats.filter((seat) => seat.player !== 'Villain2') });
        await until('the panel gone', async () => (await panelOf('Villain2')) === undefined);
      } finally {
        x(d(), 'xdotool', grip ? ['mouseup', '1'] : ['mouseup', '1', 'keyup', 'ctrl']);
      }
      const spot = await freeSpot();
      x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
      await until('the pointer off the panels, the drag over', pointerOff, 10000);
      await emitState(real);
      await until('the panel back', async () => (await panelOf('Villain2'))?.shown === true);
    }
  });

  test('a note takes the keyboard and is kept by the autosave', ENGLISH_ONLY, async () => {
    const t = await table();
    const panel = await panelOf('Villain4');
    x(d(), 'xdotool', [
      'mousemove',
      '--sync',
      String(t.x + Math.round(panel.box.left + panel.box.width / 2)),
      String(t.y + Math.round(panel.box.top + panel.box.height / 2)),
    ]);
    await pointerOn();
    x(d(), 'xdotool', ['click', '1']);
    const field = await until('the pop-up with its note field', () =>
      run.overlay.evaluate(() => {
        const el = document.querySelector('[data-popup] textarea');
        if (!el) return null;
        const box = el.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      }),
    );
    await drawnFrames();
    writeFileSync(join(run.framebuffer, 'overlay-popup.png'), screenPng(run.framebuffer));
    x(d(), 'xdotool', ['mousemove', '--sync', String(t.x + Math.round(field.x)), String(t.y + Math.round(field.y)), 'click', '1']);
    await until('the overlay active', async () => (await activeWindow(d())) === overlayId, 10000);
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

  test('a press on the table closes the pop-up and gives the keyboard back', ENGLISH_ONLY, async () => {
    assert.equal(await run.overlay.evaluate(() => document.querySelector('[data-popup]') !== null), true, 'no pop-up open');
    assert.equal(await activeWindow(d()), overlayId);
    const clicks = run.table.clicks.length;
    const spot = await freeSpot();
    x(d(), 'xdotool', ['mousemove', '--sync', String(spot.x), String(spot.y)]);
    await until('the pointer off the panels', pointerOff);
    // The core reads the buttons every 33 ms: the press is held long enough to be seen, and
    // let go whatever happens.
    try {
      x(d(), 'xdotool', ['mousedown', '1']);
      await sleep(150);
    } finally {
      x(d(), 'xdotool', ['mouseup', '1']);
    }
    await until('the pop-up closed', () => run.overlay.evaluate(() => document.querySelector('[data-popup]') === null), 10000);
    await until('the table active again', async () => (await activeWindow(d())) === run.table.id, 10000);
    await until('the click on the table', () => run.table.clicks.length > clicks, 10000);
  });

  test('in Polish and Czech, pop-ups count 1, 3, 5 and 22 hands in the forms the language takes', async () => {
    const inLanguage = async (code) => {
      if ((await run.overlay.evaluate(() => document.documentElement.lang)) === code) return;
      await run.overlay.evaluate((c) => {
        localStorage.setItem('tarvo-hud.language', c);
        setTimeout(() => window.location.reload(), 0);
      }, code);
      await until(`the overlay page in ${code}`, () =>
        run.overlay
          .evaluate((c) => document.documentElement.lang === c && document.querySelectorAll('[data-seat]').length > 0, code)
          .catch(() => false),
      );
    };
    const real = (await run.call(run.overlay, 'overlay_state')).value;
    const counts = [1, 3, 5, 22];
    const state = {
      ...real,
      seats: [
        { seat: real.heroSeat, player: HERO, counters: { hands: 22 } },
        ...counts.map((hands, i) => ({ seat: [2, 3, 4, 6][i], player: `Seen${hands}`, counters: { hands } })),
      ],
    };
    const showState = () =>
      run.overlay.evaluate(async (payload) => {
        const shell = window.__TARVO_SHELL__;
        const { label } = await shell.ready;
        await shell.shell('event:emit_to', { target: label, event: 'overlay:state', payload });
      }, state);
    // A pop-up the overlay closes at once (a push of the table's own state, a press the core
    // reports elsewhere) is opened again: the forms of the sentence are what is checked.
    const shownHands = async (player) => {
      for (let attempt = 0; attempt < 3; attempt++) {
        if (!(await run.overlay.evaluate((name) => document.querySelector(`[data-seat][data-player="${name}"]`) !== null, player))) {
          await showState();
          await until(`the panel of ${player}`, () =>
            run.overlay.evaluate((name) => document.querySelector(`[data-seat][data-player="${name}"]`) !== null, player),
          );
        }
        const text = await run.overlay.evaluate(async (name) => {
          const panel = document.querySelector(`[data-seat][data-player="${name}"]`);
          if (!panel) return null;
          panel.click();
          for (let i = 0; i < 150 && !document.querySelector('[data-popup] [data-popup-hands]'); i++) await new Promise((r) => setTimeout(r, 20));
          const shown = document.querySelector('[data-popup] [data-popup-hands]')?.textContent ?? null;
          if (shown !== null) panel.click();
          return shown;
        }, player);
        if (text !== null) return text;
      }
      return null;
    };
    try {
      for (const language of ['pl', 'cs']) {
        await inLanguage(language);
        await showState();
        await until('the players seen', () => run.overlay.evaluate(() => document.querySelector('[data-player="Seen22"]') !== null));
        for (const hands of counts) {
          const wanted = countedSentence(language, 'Over {{n}} hands together', hands, { n: String(hands) });
          assert.equal(await shownHands(`Seen${hands}`), wanted, `${language}, ${hands} hands`);
        }
        assert.equal(await shownHands(HERO), countedSentence(language, '{{count}} hands', 22, { count: '22' }), `${language}, the hero`);
      }
    } finally {
      await inLanguage(LANGUAGE);
    }
  });

  test('a crowded Winamax 9-max table goes compact with a notice at 1,100 pixels, and back past 1,170', ENGLISH_ONLY, async () => {
    appendHand('winamax', run.folders);
    // Wide enough (a picture of 1,190 pixels) to start with the chosen format.
    const winamax = await run.openTable('winamax', { x: 700, y: 60, width: 1200, height: 920 });
    const id = winamax.table.id;
    await until('the Winamax overlay shown', async () => (await windowGeometry(d(), winamax.overlayId))?.mapped, 30000);
    const drawn = () =>
      winamax.overlay.evaluate(() => ({
        formats: [...document.querySelectorAll('[data-seat] [data-hud-format]')].map((el) => el.dataset.hudFormat),
        notice: document.querySelector('[data-compact-notice]') !== null,
      }));
    const allIn = (format) => async () => {
      const now = await drawn();
      return now.formats.length >= 5 && now.formats.every((f) => f === format) ? now : null;
    };
    const resize = (width, height) => x(d(), 'xdotool', ['windowsize', '--sync', String(id), String(width), String(height)]);
    const first = await until('the chosen format on the wide table', allIn('extended'), 30000);
    assert.equal(first.notice, false);
    // A picture 1,100 pixels wide: the window less the client's frame.
    resize(1110, 851);
    const crowded = await until('the compact format at 1,100 pixels', allIn('compact'), 20000);
    assert.equal(crowded.notice, true, 'no notice');
    resize(1200, 920);
    await until('the chosen format past 1,170 pixels', allIn('extended'), 20000);
  });
});
