// End-to-end checks of the HUD over the table simulator and over a poker client under Wine.
// The simulator: started from the main window's button, its table followed like a client's,
// its players given made-up statistics (recomputed here from the seed the log names), none of
// its hands stored; moved, resized, minimised, restored, maximised and covered, closed by the
// user, and ended with the application. The client: the Win32 test table run by Wine as
// PokerStars.exe of a fake install, its hands stored by the watcher and shown in the panels.
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync, spawn } from 'node:child_process';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { ENGLISH_ONLY, LANGUAGE, freshHome, mainPage, startApp, startDisplay } from './harness.mjs';
import { coveredInPageUnits, coversArea, invoke, overlayPage as labelledOverlayPage, until } from './overlay_app.mjs';
import { overlayOnTable, overlayWindowId, screenPng, startTable, x } from './overlay_tables.mjs';
import { frameGeometry, windowGeometry, windowState, windowsNamed } from './x_windows.mjs';
import { HERO, WINE_USER, appendHandToWatchedFolder, preparePokerStarsPrefix } from './watched_hand.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const programs = join(dirname(binary), 'tests');
const LOG = { TARVO_HUD_LOG: 'info,tarvo_hud_lib::overlay=debug' };
const SIM_PLAYERS = ['Tarvo Hero', 'luckyduck', 'tarvofish77', 'riverrat88', 'foldmaster', 'NitPicker42'];
// The display's height (harness.mjs).
const SCREEN_HEIGHT = 1080;

// The overlay page of the window that follows the table, by its label, once it has started.
async function overlayPageOf(app, label) {
  const page = await labelledOverlayPage(app, label);
  await until('the overlay page started', () => page.evaluate(() => document.documentElement.dataset.shown === 'true').catch(() => false), 60000);
  return page;
}

// A statistic's value as a panel draws it (web/src/hud/stats.ts, handCount.ts): a percent
// without its sign, a ratio with one decimal, a dash without chances.
const RATIOS = new Set(['af', 'afFlop', 'afTurn', 'afRiver']);
function shownValue(stat, { count, total }, locale) {
  const format = (value, digits = 0) => new Intl.NumberFormat(locale, { minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);
  if (RATIOS.has(stat)) return total === 0 ? (count > 0 ? '∞' : '–') : format(count / total, 1);
  return total === 0 ? '–' : format((count / total) * 100);
}
function shownHands(hands, locale) {
  const format = (value, digits = 0) => new Intl.NumberFormat(locale, { minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);
  return hands < 1000 ? format(hands) : `${format(Math.round(hands / 100) / 10, 1)}k`;
}

// Whether a process has ended (gone, or a zombie no one has reaped yet).
function ended(pid) {
  try {
    return readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].startsWith('Z');
  } catch {
    return true;
  }
}

describe('the table simulator, started from the main window', () => {
  let display;
  let app;
  let main;
  let framebuffer;
  let simulator; // { folder, pid, id, title }
  let overlay;
  let overlayId;
  const d = () => display.display;
  const simFolder = () => join(app.folders.runtime, 'tarvo-hud-simulator');
  const call = (command, args = {}) => invoke(main, command, args);
  const simulatorRect = () => windowGeometry(d(), simulator.id);
  // The overlay once it lies on the simulator's window; `overlayId` follows it (one closed
  // and opened again included).
  const onTable = async () => {
    const found = await overlayOnTable(d(), simulator.id);
    if (found) overlayId = found.id;
    return found;
  };
  // Its window list: the child's process id (the file's name), its window and title.
  const readSimulator = () => {
    const windows = join(simFolder(), 'windows');
    const file = existsSync(windows) ? readdirSync(windows).find((name) => name.endsWith('.json')) : undefined;
    if (!file) return null;
    const [window] = JSON.parse(readFileSync(join(windows, file), 'utf8')).windows;
    return { folder: simFolder(), pid: Number(file.slice(0, -5)), ...window };
  };
  const press = async () => main.locator('[data-nav-simulator]').click({ force: true });
  const buttonState = () => main.locator('[data-nav-simulator]').getAttribute('data-nav-simulator');

  before(async () => {
    framebuffer = mkdtempSync(join(tmpdir(), 'tarvo-fb-'));
    display = await startDisplay({ framebuffer });
    app = await startApp({ binary, display: display.display, env: LOG });
    main = await mainPage(app);
  });
  after(async () => {
    await app?.stop();
    display?.stop();
    if (framebuffer) rmSync(framebuffer, { recursive: true, force: true });
  });

  test('its button starts it, and the HUD follows its table with made-up statistics', async () => {
    assert.equal(await buttonState(), 'idle');
    await press();
    await until('the button on', async () => (await buttonState()) === 'running');
    simulator = await until('the simulator window list', readSimulator);
    assert.equal(simulator.title, "Tarvo Dojo - No Limit Hold'em 100/200 Play Money - Logged In as Tarvo Hero");
    assert.ok(existsSync(join(simulator.folder, '.tarvo-hud-simulator')));
    // Once its window maps, the table is followed.
    await until('the simulator window mapped', async () => (await simulatorRect())?.mapped, 30000);
    const status = await until('the simulated table followed', async () => {
      const now = (await call('overlay_status')).value;
      return now?.simulated && now.tables > 0 ? now : null;
    }, 30000);
    assert.equal(status.tables, 1);
    assert.equal(status.open[0].name, 'Tarvo Dojo');

    // Its one overlay, "overlay-1", lies on the simulator's client rectangle.
    await until('the overlay window', () => overlayWindowId(d()));
    await until('the overlay on the simulator window', onTable, 30000);
    assert.equal((await windowsNamed(d(), 'Tarvo HUD overlay')).length, 1);
    overlay = await overlayPageOf(app, 'overlay-1');
    const state = await invoke(overlay, 'overlay_state', {});
    assert.equal(state.ok, true, state.error);
    const { site, table, tableSize, heroSeat, simulated, seats } = state.value;
    assert.deepEqual({ site, table, tableSize, heroSeat, simulated }, { site: 'pokerstars', table: 'Tarvo Dojo', tableSize: 6, heroSeat: 1, simulated: true });
    assert.deepEqual(
      seats.map((s) => s.player),
      SIM_PLAYERS,
    );

    // Each seat: the made-up record of its name and the run's seed, plus the counts of the
    // hands its file held when the simulator's hands were read, once: the first hands of the
    // file, which only grows.
    const seed = /Made-up statistics seeded seed=(\d+)/.exec(app.log())[1];
    const reads = [...app.log().matchAll(/Simulator hands read hands=(\d+) refused=(\d+)/g)];
    assert.equal(reads.length, 1, 'the simulator hands are read once');
    const [, counted, refused] = reads[0];
    assert.equal(refused, '0');
    assert.ok(Number(counted) >= 1, `${counted} hands read`);
    const handFile = join(simulator.folder, 'HandHistory', 'Tarvo Hero', 'table-6.txt');
    const expected = JSON.parse(execFileSync(join(programs, 'made_up_stats'), ['--hands', handFile, counted, seed, ...SIM_PLAYERS]).toString());
    const madeUp = JSON.parse(execFileSync(join(programs, 'made_up_stats'), [seed, ...SIM_PLAYERS]).toString());
    for (const { player, counters } of seats) assert.deepEqual(counters, expected[player], player);
    assert.ok(
      seats.some(({ player, counters }) => counters.hands > madeUp[player].hands),
      'no hand of the file counted',
    );
    // The panels show every player with those numbers, as the panel format draws them.
    const locale = LANGUAGE === 'en' ? 'en-US' : LANGUAGE;
    const drawn = () =>
      overlay.evaluate(() =>
        [...document.querySelectorAll('[data-seat]')].map((el) => ({
          player: el.dataset.player,
          hands: el.querySelector('[data-hands]')?.textContent ?? null,
          values: [...el.querySelectorAll('[data-stat]')].map((s) => [s.dataset.stat, s.querySelector('[data-stat-value]')?.textContent ?? s.textContent]),
        })),
      );
    let panels = [];
    await until('every panel drawn', async () => {
      panels = await drawn();
      return new Set(panels.map((p) => p.player)).size === 6 && panels.every((p) => p.values.length > 0);
    }).catch((error) => {
      error.message += `: the panels drawn are ${JSON.stringify(panels)}`;
      throw error;
    });
    assert.deepEqual(panels.map((p) => p.player).sort(), [...SIM_PLAYERS].sort());
    for (const panel of panels) {
      const counters = expected[panel.player];
      // The count after the format's own prefix ("H: ").
      assert.ok(panel.hands.endsWith(` ${shownHands(counters.hands, locale)}`) || panel.hands === shownHands(counters.hands, locale), `${panel.player}: hands ${panel.hands} for ${counters.hands}`);
      for (const [stat, text] of panel.values) {
        assert.ok(counters[stat], `${panel.player}: no counter for ${stat}`);
        assert.equal(text, shownValue(stat, counters[stat], locale), `${panel.player} ${stat} of ${JSON.stringify(counters[stat])}`);
      }
    }
    writeFileSync(join(framebuffer, 'simulator.png'), screenPng(framebuffer));
  });

  test('its hands stay out of the database, even when its folder is imported', ENGLISH_ONLY, async () => {
    const database = join(app.folders.data, 'tarvo-hud', 'tarvo-hud.sqlite');
    const count = (table) => Number(execFileSync('sqlite3', ['-readonly', database, `select count(*) from ${table}`]).toString());
    assert.equal((await call('data_summary')).value.hands, 0);
    // Its hero made the user's screen name, its hands would be stored were the folder not
    // left out.
    assert.equal((await call('add_screen_name', { name: 'Tarvo Hero', ownAccount: true, site: 'pokerstars' })).ok, true);
    const imported = await call('import_hands', { paths: [simulator.folder] });
    assert.equal(imported.ok, true, imported.error);
    assert.equal(imported.value.filesRead, 0);
    assert.equal(imported.value.imported, 0);
    assert.equal((await call('data_summary')).value.hands, 0);
    assert.equal(count('hands'), 0);
    assert.equal(count('files_read'), 0);
  });

  test('the overlay follows its window as it moves, resizes, minimises, comes back, is maximised and covered', ENGLISH_ONLY, async () => {
    x(d(), 'xdotool', ['windowmove', '--sync', String(simulator.id), '260', '140']);
    x(d(), 'xdotool', ['windowsize', '--sync', String(simulator.id), '900', '620']);
    await until('the overlay on the moved and resized window', onTable);
    x(d(), 'xdotool', ['windowminimize', '--sync', String(simulator.id)]);
    const since = app.log().length;
    await until('the overlay hidden', async () => !(await windowGeometry(d(), overlayId))?.mapped);
    x(d(), 'xdotool', ['windowactivate', '--sync', String(simulator.id)]);
    // A pass that loses the table for a moment closes its overlay and opens another: what
    // follows the table then is the new one (the tracker's lines say why).
    await until('an overlay back on its window', onTable);
    const reopened = [...app.log().slice(since).matchAll(/Overlay opened overlay=(\d+)/g)].at(-1);
    if (reopened) {
      console.log(`the overlay was opened again:\n${app.log().slice(since).split('\n').filter((l) => /tracker|Overlay/.test(l)).join('\n')}`);
      overlay = await overlayPageOf(app, `overlay-${reopened[1]}`);
    }
    // Maximised, it keeps the screen's size (the page draws the table in proportion inside
    // it); put back, it has its size again.
    x(d(), 'wmctrl', ['-ir', String(simulator.id), '-b', 'add,maximized_vert,maximized_horz']);
    await until('the maximised window on the screen, the overlay on it', async () => {
      const [window, state] = await Promise.all([simulatorRect(), windowState(d(), simulator.id)]);
      return window && state?.includes('_NET_WM_STATE_MAXIMIZED_VERT') && window.width > 1800 && window.y + window.height <= SCREEN_HEIGHT && onTable();
    });
    x(d(), 'wmctrl', ['-ir', String(simulator.id), '-b', 'remove,maximized_vert,maximized_horz']);
    await until('the window put back, the overlay on it', async () => (await simulatorRect())?.width === 900 && onTable());

    const table = await simulatorRect();
    const notes = await startTable(d(), join(programs, 'x_table_window'), 'Notes', { x: table.x + 400, y: table.y + 250, width: 300, height: 200 });
    try {
      const wanted = coveredInPageUnits(table, await until('the covering frame', () => frameGeometry(d(), notes.id)), 1);
      await until('the covered area on the page', async () => coversArea(await overlay.evaluate(() => window.__tarvoOverlay?.covered), wanted));
    } finally {
      notes.stop();
    }
  });

  test('closed by the user: the application notes it, removes its folder and the button is off', ENGLISH_ONLY, async () => {
    x(d(), 'wmctrl', ['-ic', String(simulator.id)]);
    await app.waitForLog('The table simulator was closed', 10000);
    // The child ended by itself with status 0 (the application reaped it), its process gone.
    await app.waitForLog(new RegExp(`The table simulator ended pid=${simulator.pid} status=0\\b`), 5000);
    assert.equal(ended(simulator.pid), true);
    await until('the folder removed', () => !existsSync(simulator.folder));
    await until('the button off', async () => (await buttonState()) === 'idle');
    assert.deepEqual(await call('simulator_running'), { ok: true, value: false });
    await until('no simulated table', async () => !(await call('overlay_status')).value.simulated);
  });

  test('the simulator ends with the application that started it', ENGLISH_ONLY, async () => {
    await press();
    const again = await until('the simulator started again', readSimulator);
    assert.equal(ended(again.pid), false);
    app.child.kill('SIGKILL');
    await app.exit;
    await until('the simulator ended', () => ended(again.pid), 10000);
  });
});

describe('the table simulator, run by hand', ENGLISH_ONLY, () => {
  let display;
  let folder;
  let framebuffer;
  let child;
  let output = '';
  before(async () => {
    framebuffer = mkdtempSync(join(tmpdir(), 'tarvo-fb-'));
    display = await startDisplay({ framebuffer });
    folder = join(mkdtempSync(join(tmpdir(), 'tarvo-sim-')), 'by hand');
  });
  after(() => {
    child?.kill('SIGKILL');
    display?.stop();
    for (const made of [framebuffer, folder && dirname(folder)]) if (made) rmSync(made, { recursive: true, force: true });
  });

  test('closed by the user: it ends with status 0 and deletes its window list, its folder kept', async () => {
    const env = { ...process.env, DISPLAY: display.display };
    delete env.QTWEBENGINE_REMOTE_DEBUGGING;
    if (typeof process.getuid === 'function' && process.getuid() === 0) env.QTWEBENGINE_DISABLE_SANDBOX = '1';
    child = spawn(binary, ['--table-sim', '--folder', folder, '--at', '100,80'], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    child.stdout.on('data', (chunk) => (output += chunk.toString()));
    child.stderr.on('data', (chunk) => (output += chunk.toString()));
    const exit = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
    const list = join(folder, 'windows', `${child.pid}.json`);
    await until('its window list', () => existsSync(list), 30000);
    const [window] = JSON.parse(readFileSync(list, 'utf8')).windows;
    await until('its window mapped', async () => (await windowGeometry(display.display, window.id))?.mapped, 30000);
    await until('its start line and first hand written', () => output.includes('table_sim: hand 1 written\n'), 10000);
    assert.match(output, /table_sim: Tarvo Dojo - No Limit Hold'em 100\/200 Play Money - Logged In as Tarvo Hero, 6-max, playing table-6\.txt\n/);
    // --at places its frame; a resize ends at the table's proportion, and never below the
    // smallest table.
    const frame = await until('its frame', () => frameGeometry(display.display, window.id));
    assert.deepEqual([frame.x, frame.y], [100, 80]);
    for (const [asked, wanted] of [
      [[1000, 500], [1000, 689]],
      [[300, 200], [474, 327]],
    ]) {
      x(display.display, 'xdotool', ['windowsize', '--sync', String(window.id), ...asked.map(String)]);
      await until(`the window at ${wanted.join(' x ')}`, async () => {
        const now = await windowGeometry(display.display, window.id);
        return now?.width === wanted[0] && now.height === wanted[1];
      }, 10000);
    }
    writeFileSync(join(framebuffer, 'by-hand.png'), screenPng(framebuffer));
    x(display.display, 'wmctrl', ['-ic', String(window.id)]);
    assert.deepEqual(await exit, { code: 0, signal: null }, output);
    assert.equal(existsSync(list), false);
    assert.equal(existsSync(join(folder, '.tarvo-hud-simulator')), true);
    assert.equal(existsSync(join(folder, 'HandHistory', 'Tarvo Hero', 'table-6.txt')), true);
  });
});

// Debian keeps wine64 out of the PATH unless the "wine" package is there too.
const WINE = ['/usr/lib/wine/wine64', '/usr/bin/wine64'].find((path) => existsSync(path));
const WINESERVER = existsSync('/usr/lib/wine/wineserver') ? '/usr/lib/wine/wineserver' : 'wineserver';
const WIN_TABLE = join(programs, 'win_table_window.exe');

describe('the HUD over a PokerStars client under Wine', !WINE || !existsSync(WIN_TABLE) ? { skip: 'no wine64 or no Win32 test window' } : ENGLISH_ONLY, () => {
  const TITLE = `Altair II - $0.01/$0.02 USD - No Limit Hold'em - Logged In as ${HERO}`;
  let display;
  let app;
  let main;
  let client;
  let overlay;
  let wineEnv;
  const call = (command, args = {}) => invoke(main, command, args);
  const heroCounters = async () => {
    const state = await invoke(overlay, 'overlay_state', {});
    return state.value.seats.find((s) => s.player === HERO)?.counters ?? null;
  };

  before(async () => {
    display = await startDisplay();
    const folders = freshHome();
    wineEnv = { ...process.env, DISPLAY: display.display, WINEPREFIX: folders.winePrefix, USER: WINE_USER, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=' };
    execFileSync(WINE, ['wineboot', '--init'], { env: wineEnv, stdio: 'ignore', timeout: 240000 });
    preparePokerStarsPrefix(folders);
    copyFileSync(WIN_TABLE, join(folders.winePrefix, 'drive_c', 'Program Files (x86)', 'PokerStars', 'PokerStars.exe'));
    app = await startApp({ binary, display: display.display, folders, env: { ...LOG, USER: WINE_USER } });
    main = await mainPage(app);
    assert.equal((await call('add_screen_name', { name: HERO, ownAccount: true, site: 'pokerstars' })).ok, true);
    assert.equal((await call('set_site_hud', { site: 'pokerstars', on: true, warned: true })).ok, true);
    client = spawn(WINE, ['C:\\Program Files (x86)\\PokerStars\\PokerStars.exe', TITLE, '150', '100', '820', '570'], {
      env: wineEnv,
      stdio: ['ignore', 'pipe', 'ignore'],
    });
  });
  after(async () => {
    client?.kill('SIGKILL');
    // Wine's server writes into the prefix until it has ended.
    try {
      if (wineEnv) execFileSync(WINESERVER, ['-k'], { env: wineEnv, stdio: 'ignore' });
    } catch {
      // no server left
    }
    await app?.stop();
    display?.stop();
  });

  test("its hands are stored by the watcher and the overlay shows the players' counters", async () => {
    await appendHandToWatchedFolder(app.folders);
    await until('the hand stored', async () => (await call('data_summary')).value?.hands === 1, 30000);
    await app.waitForLog(/Overlay opened overlay=1\b/, 120000);
    overlay = await overlayPageOf(app, 'overlay-1');
    const state = await until('the overlay state of the table', async () => {
      const answer = await invoke(overlay, 'overlay_state', {});
      return answer.ok && answer.value.seats.length > 0 ? answer.value : null;
    });
    assert.equal(state.table, 'Altair II');
    assert.equal(state.simulated, false);
    const players = state.seats.map((s) => s.player);
    const stored = await call('players_counters', { players, format: 'cash', site: 'pokerstars' });
    assert.equal(stored.ok, true, stored.error);
    for (const seat of state.seats) assert.deepEqual(seat.counters, stored.value[seat.player] ?? null, seat.player);

    // The overlay lies on the Wine window.
    await until('the overlay window', () => overlayWindowId(display.display));
    await invoke(overlay, 'overlay_panels', { panels: [{ left: 20, top: 20, width: 120, height: 50 }] });
    const wineWindow = await until('the Wine window', async () => (await windowsNamed(display.display, TITLE))[0] ?? null);
    await until('the overlay on the Wine window', () => overlayOnTable(display.display, wineWindow), 30000);
  });

  test('one more hand changes the panels', async () => {
    const before = await heroCounters();
    const panelText = () => overlay.evaluate((name) => document.querySelector(`[data-player="${name}"]`)?.textContent ?? '', HERO);
    const shownBefore = await panelText();
    await appendHandToWatchedFolder(app.folders);
    await until('the hand stored', async () => (await call('data_summary')).value?.hands === 2, 30000);
    await until('the new counts in the overlay', async () => (await heroCounters())?.hands === before.hands + 1, 30000);
    await until('the panel drawn again', async () => (await panelText()) !== shownBefore, 10000);
  });
});
