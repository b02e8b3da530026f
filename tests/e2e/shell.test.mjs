// End-to-end checks of the desktop shell: the real application under Xvfb, driven over CDP.
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ENGLISH_ONLY, freshHome, mainPage, shownSentence, startApp, startDisplay } from './harness.mjs';
import { readPng } from './png.mjs';
import { shownWindowNamed, windowGeometry } from './x_windows.mjs';

const binary = process.env.TARVO_HUD_BINARY;
const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// The watcher check runs once the hand-history watcher is part of the build.
const watcherBuilt = existsSync(join(repo, 'src', 'watcher'));
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

let display;
let app;
let page;

before(async () => {
  display = await startDisplay();
  const folders = freshHome();
  // The file dialogs answer from a script that the tests write.
  let env = { TARVO_HUD_SCRIPTED_DIALOGS: join(folders.home, 'dialogs.json') };
  if (watcherBuilt) {
    const { preparePokerStarsPrefix, WINE_USER } = await import('./watched_hand.mjs');
    preparePokerStarsPrefix(folders);
    env = { ...env, USER: WINE_USER };
  }
  app = await startApp({ binary, display: display.display, folders, env });
  page = await mainPage(app);
});

after(async () => {
  await app?.stop();
  display?.stop();
});

const call = (command, args) =>
  page.evaluate(
    ([c, a]) => window.__TARVO_SHELL__.invoke(c, a).then((value) => ({ ok: true, value }), (error) => ({ ok: false, error: String(error) })),
    [command, args],
  );
const operation = (p, op, args) =>
  p.evaluate(
    ([o, a]) => window.__TARVO_SHELL__.shell(o, a).then((value) => ({ ok: true, value }), (error) => ({ ok: false, error: String(error) })),
    [op, args],
  );

describe('the main window', () => {
  test('opens at 1280 by 800 with the page-drawn title bar and the navigation', async () => {
    assert.deepEqual(await page.evaluate(() => [window.innerWidth, window.innerHeight]), [1280, 800]);
    const size = await operation(page, 'window:inner_size');
    assert.deepEqual(size, { ok: true, value: { width: 1280, height: 800 } });
    // The title bar across the top, 32 pixels high (Chromium 102 cannot run playwright's
    // visibility checks, so boxes are measured in the page).
    const bar = await page.evaluate(() => {
      const box = document.querySelector('[data-title-bar]')?.getBoundingClientRect();
      return box && [box.top, box.width, box.height];
    });
    assert.deepEqual(bar, [0, 1280, 32]);
    assert.equal(await page.locator('nav [data-nav="dashboard"]').getAttribute('aria-current'), 'page');
    assert.equal(await page.title(), 'Tarvo HUD');
  });

  test('navigates when a navigation item is clicked', async () => {
    await page.locator('nav [data-nav="sessions"]').click({ force: true });
    await page.waitForFunction(
      (heading) => document.querySelector('main[data-page="sessions"] h1')?.textContent === heading,
      shownSentence('Sessions'),
    );
    assert.equal(await page.locator('nav [data-nav="sessions"]').getAttribute('aria-current'), 'page');
  });

  test('draws every page of the navigation', async () => {
    const items = await page.evaluate(() => [...document.querySelectorAll('nav [data-nav]')].map((item) => item.dataset.nav));
    assert.ok(items.length >= 10, `navigation items ${items}`);
    for (const id of items) {
      await page.locator(`nav [data-nav="${id}"]`).click({ force: true });
      await page.waitForFunction((wanted) => document.querySelector(`main[data-page="${wanted}"]`) !== null, id);
    }
    await page.locator('nav [data-nav="dashboard"]').click({ force: true });
    await page.waitForFunction(() => document.querySelector('main[data-page="dashboard"]') !== null);
  });

  test("holds in its translation tables every plural form this browser's rules pick", ENGLISH_ONLY, async () => {
    const folder = join(repo, 'web', 'src', 'i18n', 'locales');
    const languages = ['cs', 'de', 'es', 'fr', 'it', 'nl', 'pl', 'pt', 'ro', 'ru', 'sv', 'uk'];
    const categories = await page.evaluate(
      (codes) => Object.fromEntries(codes.map((code) => [code, new Intl.PluralRules(code === 'pt' ? 'pt-PT' : code).resolvedOptions().pluralCategories])),
      languages,
    );
    for (const language of languages) {
      const table = JSON.parse(readFileSync(join(folder, `${language}.json`), 'utf8'));
      const counted = Object.keys(table).filter((key) => key.endsWith('_other')).map((key) => key.slice(0, -'_other'.length));
      assert.ok(counted.length > 0, language);
      for (const key of counted) {
        for (const category of categories[language]) assert.ok(`${key}_${category}` in table, `${language}: ${key}_${category}`);
      }
    }
  });

  test('finds every file its page refers to among the embedded pages', ENGLISH_ONLY, async () => {
    const failed = [];
    const refused = [];
    const onFailed = (request) => failed.push(request.url());
    const onConsole = (message) => {
      if (/Refused to|Failed to load/.test(message.text())) refused.push(message.text());
    };
    page.on('requestfailed', onFailed);
    page.on('console', onConsole);
    try {
      // The old document, still there for a moment after the reload is asked, is told apart.
      await page.evaluate(() => {
        window.__e2eBefore = true;
        window.location.reload();
      });
      await page.waitForFunction(() => !window.__e2eBefore && document.documentElement.dataset.shown === 'true', null, { timeout: 60000 });
      // A file the page had already is taken from Chromium's memory cache, which leaves it out
      // of the resource timings: the document's own scripts and styles are counted too.
      const loaded = await page.evaluate(() => [
        ...performance.getEntriesByType('resource').map((entry) => entry.name),
        ...[...document.querySelectorAll('script[src], link[href]')].map((element) => element.src || element.href),
      ]);
      assert.ok(loaded.length > 0);
      for (const address of loaded) assert.match(address, /^tarvo:\/\/localhost\//);
    } finally {
      page.off('requestfailed', onFailed);
      page.off('console', onConsole);
    }
    assert.deepEqual(failed, []);
    assert.deepEqual(refused, []);
  });

  test('serves every page only from the app scheme under the release policy', ENGLISH_ONLY, async () => {
    const policy = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.getAttribute('content'));
    assert.match(policy, /connect-src ipc: http:\/\/ipc\.localhost(;|$)/);
    assert.match(policy, /script-src 'self'(;|$)/);
    assert.match(policy, /frame-src 'none'/);
    assert.equal(page.url(), 'tarvo://localhost/index.html');
  });
});

describe('the page-drawn frame', ENGLISH_ONLY, () => {
  const x = (...args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display.display } }).toString();
  const geometry = (id) => windowGeometry(display.display, id);
  // The window manager acts on its own time: each step waits, up to 10 s, for the state it
  // expects, and the assertion then names what it found. A window gone between two reads
  // (null) is not there yet.
  const waitFor = async (read, test) => {
    const deadline = Date.now() + 10000;
    let value = await read();
    while ((value === null || !test(value)) && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      value = await read();
    }
    return value;
  };
  const maximized = () => operation(page, 'window:is_maximized');

  test('moves, resizes and maximises the main window through the system', async () => {
    const id = await waitFor(() => shownWindowNamed(display.display, 'Tarvo HUD'), Boolean);
    const start = await waitFor(() => geometry(id), Boolean);
    // Dragging the title bar moves the window.
    x('mousemove', String(start.x + 600), String(start.y + 16), 'mousedown', '1', 'sleep', '0.2',
      'mousemove', String(start.x + 610), String(start.y + 22), 'sleep', '0.2',
      'mousemove', String(start.x + 700), String(start.y + 116), 'sleep', '0.3', 'mouseup', '1');
    const moved = await waitFor(() => geometry(id), (g) => g.x > start.x + 50 && g.y > start.y + 50);
    assert.ok(moved.x > start.x + 50 && moved.y > start.y + 50, `not moved: ${JSON.stringify([start, moved])}`);
    // Its right edge resizes it, never below the minimum width.
    const edge = [String(moved.x + moved.width - 2), String(moved.y + 400)];
    x('mousemove', ...edge, 'sleep', '0.2', 'mousedown', '1', 'sleep', '0.2',
      'mousemove', String(moved.x + moved.width + 60), edge[1], 'sleep', '0.3', 'mouseup', '1');
    const wider = await waitFor(() => geometry(id), (g) => g.width > moved.width + 30);
    assert.ok(wider.width > moved.width + 30, `not resized: ${JSON.stringify([moved, wider])}`);
    x('mousemove', String(wider.x + wider.width - 2), edge[1], 'sleep', '0.2', 'mousedown', '1', 'sleep', '0.2',
      'mousemove', String(wider.x + wider.width - 400), edge[1], 'sleep', '0.3', 'mouseup', '1');
    assert.equal((await waitFor(() => geometry(id), (g) => g.width === 1180)).width, 1180);
    // A double click on the title bar maximises, and another restores.
    const restored = await waitFor(() => geometry(id), Boolean);
    x('mousemove', String(restored.x + 600), String(restored.y + 16), 'click', '--repeat', '2', '--delay', '80', '1');
    assert.deepEqual(await waitFor(maximized, (m) => m.value === true), { ok: true, value: true });
    // The maximised frame, once the window manager has placed it: its title bar is elsewhere.
    const full = await waitFor(() => geometry(id), (g) => g.width > restored.width);
    // The page lays its title bar out again at the new size before it takes the next click.
    await waitFor(() => page.evaluate(() => window.innerWidth), (width) => width > restored.width);
    // Past the double-click interval since the last click, so that these two make a double
    // click of their own and not the third and fourth of one run.
    await new Promise((resolve) => setTimeout(resolve, 600));
    x('mousemove', String(full.x + 600), String(full.y + 16), 'click', '--repeat', '2', '--delay', '80', '1');
    assert.deepEqual(await waitFor(maximized, (m) => m.value === false), { ok: true, value: false });
  });
});

describe('commands from the page', ENGLISH_ONLY, () => {
  test('are answered by the core', async () => {
    assert.deepEqual(await call('check_permissions'), { ok: true, value: [] });
    // A fresh data folder: the database was made and opened at start.
    assert.deepEqual(await call('database_problem'), { ok: true, value: null });
    assert.equal(existsSync(join(app.folders.data, 'tarvo-hud', 'tarvo-hud.sqlite')), true);
    assert.deepEqual(await call('log_from_frontend', { level: 'warning', what: 'An e2e warning', detail: 'from the page' }), { ok: true, value: null });
    await app.waitForLog(/WARN.*frontend: An e2e warning detail=.?from the page/i);
  });

  test('go through the command table, and the log reaches the day\'s file', async () => {
    // A name the table does not hold is refused as no window's to call.
    assert.deepEqual(await call('no_such_command'), { ok: false, error: 'Command no_such_command not allowed by ACL' });
    assert.deepEqual(await call('log_from_frontend', { level: 'loud' }), {
      ok: false,
      error: 'invalid args `level` for command `log_from_frontend`: unknown variant `loud`, expected `error` or `warning`',
    });
    assert.deepEqual(await call('log_from_frontend', { level: 'error', what: 'An e2e error', detail: 'for the file' }), { ok: true, value: null });
    const day = new Date().toISOString().slice(0, 10);
    const file = join(app.folders.state, 'tarvo-hud', 'logs', `tarvo-hud.${day}.log`);
    const deadline = Date.now() + 10000;
    const written = () => existsSync(file) && readFileSync(file, 'utf8').includes('ERROR frontend: An e2e error detail="for the file"');
    while (!written() && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(written(), true, `the log file ${file} lacks the page's error`);
    assert.match(readFileSync(file, 'utf8'), /^\d{4}-\d\d-\d\dT[\d:.]+Z  INFO tarvo_hud_lib: Tarvo HUD started version="/m);
  });

  test('read the settings', async () => {
    const answer = await call('get_settings');
    assert.equal(answer.ok, true, answer.error);
    // A first start: the defaults.
    assert.equal(answer.value.themeMode, 'system');
    assert.deepEqual(answer.value.screenNames, []);
    assert.equal(answer.value.overlay.live, true);
    assert.equal(app.log().includes('Could not load settings'), false);
  });

  test('that the window may not call fail with the permission sentence', async () => {
    assert.deepEqual(await operation(page, 'window:set_title', { title: 'x' }), { ok: false, error: 'Command window:set_title not allowed by ACL' });
    assert.deepEqual(await operation(page, 'opener:open_url', { url: 'https://example.invalid/' }), { ok: false, error: 'Command opener:open_url not allowed by ACL' });
    assert.deepEqual(await operation(page, 'menu:new'), { ok: false, error: 'Command menu:new not allowed by ACL' });
    assert.deepEqual(await call('no_such_command'), { ok: false, error: 'Command no_such_command not allowed by ACL' });
    assert.deepEqual(await operation(page, 'app:version'), { ok: true, value: '0.7.4' });
  });

  test('of the shell are answered from its table, and the ones it lacks are refused', async () => {
    const cases = [
      ['app:name', undefined, { ok: true, value: 'Tarvo HUD' }],
      ['app:identifier', undefined, { ok: true, value: 'tarvo-hud' }],
      ['window:title', undefined, { ok: true, value: 'Tarvo HUD' }],
      ['window:is_visible', { label: 'main' }, { ok: true, value: true }],
      ['decorum:show_snap_overlay', undefined, { ok: true, value: null }],
      ['event:listen', { event: 'not a name' }, { ok: false, error: 'the event name is not valid' }],
      ['window:is_maximized', { label: 'nowhere' }, { ok: false, error: 'there is no window labelled nowhere' }],
      ['webview:create_webview_window', { label: 'a label', url: 'index.html' }, { ok: false, error: 'Could not open the window: its label is not valid' }],
      ['webview:create_webview_window', { label: 'main', url: 'index.html' }, { ok: false, error: 'Could not open the window: a window labelled main is open already' }],
      ['webview:create_webview_window', { label: 'x', url: 'https://example.invalid/' }, { ok: false, error: "Could not open the window: only the application's own pages open in its windows" }],
      // Granted but not provided by this shell: refused, a window operation once the window it names is found.
      ['path:join', undefined, { ok: false, error: 'Command path:join not allowed by ACL' }],
      ['window:theme', undefined, { ok: false, error: 'Command window:theme not allowed by ACL' }],
      ['window:theme', { label: 'nowhere' }, { ok: false, error: 'there is no window labelled nowhere' }],
      ['no:such_operation', undefined, { ok: false, error: 'Command no:such_operation not allowed by ACL' }],
    ];
    for (const [name, args, answer] of cases) assert.deepEqual(await operation(page, name, args), answer, name);
  });

  test('of another window are checked against that window', async () => {
    const opened = await operation(page, 'webview:create_webview_window', {
      label: 'replay', url: 'index.html?replay=example', title: 'Replay', width: 1180, height: 780, minWidth: 1180, minHeight: 780,
    });
    assert.deepEqual(opened, { ok: true, value: null });
    const replay = await app.page('tarvo://localhost/index.html?replay=example');
    await replay.waitForFunction(() => document.documentElement.dataset.shown === 'true');
    assert.deepEqual(await operation(replay, 'window:set_title', { title: 'Replay 1' }), { ok: true, value: null });
    assert.deepEqual(await operation(replay, 'webview:create_webview_window', { label: 'x', url: 'index.html' }), {
      ok: false,
      error: 'Command webview:create_webview_window not allowed by ACL',
    });
    // Its own frame only: its page draws its title bar.
    for (const [name, args] of [
      ['window:minimize', { label: 'main' }],
      ['window:set_title', { label: 'main', title: 'Not main' }],
      ['window:set_focus', { label: 'main' }],
      ['window:set_always_on_top', { label: 'main', alwaysOnTop: true }],
      ['window:internal_toggle_maximize', { label: 'main' }],
    ]) {
      assert.deepEqual(await operation(replay, name, args), { ok: false, error: "only the main window drives another window's frame" }, name);
    }
    assert.deepEqual(await operation(replay, 'window:unminimize'), { ok: false, error: 'Command window:unminimize not allowed by ACL' });
    assert.deepEqual(await operation(page, 'window:is_minimized'), { ok: true, value: false });
    const labels = await operation(page, 'window:get_all_windows');
    assert.deepEqual([...labels.value].sort(), ['main', 'replay']);
    // Closing the replay window leaves the application running.
    assert.deepEqual(await operation(page, 'window:close', { label: 'replay' }), { ok: true, value: null });
    await page.waitForFunction(
      () => window.__TARVO_SHELL__.shell('window:get_all_windows').then((l) => l.length === 1),
      null,
      { polling: 100 },
    );
    assert.equal(app.child.exitCode, null);
  });
});

describe('window closing', ENGLISH_ONLY, () => {
  test('a page that handles its close request closes its window when done', async () => {
    assert.deepEqual(await operation(page, 'webview:create_webview_window', { label: 'hud', url: 'index.html?hud=1&seats=6', width: 508, height: 800 }), { ok: true, value: null });
    const hud = await app.page('tarvo://localhost/index.html?hud=1');
    await hud.waitForFunction(() => document.documentElement.dataset.shown === 'true');
    // The page hears its close request (and tells the main window, which notes it).
    await page.evaluate(() => window.__TARVO_SHELL__.listen('e2e:close-heard', () => {
      window.e2eCloseHeard = true;
    }));
    await hud.evaluate(() => window.__TARVO_SHELL__.listen('window:close-requested', () => {
      window.__TARVO_SHELL__.shell('event:emit_to', { target: 'main', event: 'e2e:close-heard' });
    }));
    const asked = Date.now();
    assert.deepEqual(await operation(page, 'window:close', { label: 'hud' }), { ok: true, value: null });
    await page.waitForFunction(
      () => window.__TARVO_SHELL__.shell('window:get_all_windows').then((labels) => !labels.includes('hud')),
      null,
      { polling: 50, timeout: 5000 },
    );
    assert.ok(Date.now() - asked < 1500, 'the window waited for the time limit instead of its page');
    await page.waitForFunction(() => window.e2eCloseHeard === true, null, { timeout: 5000 });
  });
});

describe('events', ENGLISH_ONLY, () => {
  test('"hands:changed" raises the data version of the page', async () => {
    const before = Number(await page.locator('main').getAttribute('data-data-version'));
    assert.deepEqual(await operation(page, 'event:emit', { event: 'hands:changed', payload: { version: 'db:1' } }), { ok: true, value: null });
    await page.waitForFunction((v) => Number(document.querySelector('main').dataset.dataVersion) > v, before);
  });

  test('a hand appended in the Wine prefix reaches the page as "hands:changed"', async (t) => {
    if (!watcherBuilt) {
      t.skip('the hand-history watcher is not part of this build yet');
      return;
    }
    const { appendHandToWatchedFolder } = await import('./watched_hand.mjs');
    const before = Number(await page.locator('main').getAttribute('data-data-version'));
    await appendHandToWatchedFolder(app.folders);
    await page.waitForFunction((v) => Number(document.querySelector('main').dataset.dataVersion) > v, before, { timeout: 45000 });
  });
});

describe('the data from the page', ENGLISH_ONLY, () => {
  // The next dialogs' answers, each a list of paths ([] cancels).
  const script = (...answers) => writeFileSync(join(app.folders.home, 'dialogs.json'), JSON.stringify(answers));
  const asked = () =>
    readFileSync(join(app.folders.home, 'dialogs.json.asked'), 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  const heard = (event) => page.evaluate((e) => window.e2eHeard?.[e] ?? [], event);

  test('hands picked and imported: the page hears the progress and the change', async () => {
    const { HERO, historyFolder, writeHandsToImport } = await import('./watched_hand.mjs');
    await page.evaluate(async () => {
      window.e2eHeard = {};
      for (const event of ['import-progress', 'hands:changed']) {
        await window.__TARVO_SHELL__.listen(event, ({ payload }) => {
          (window.e2eHeard[event] ??= []).push(payload);
        });
      }
    });
    const folder = writeHandsToImport(app.folders, 3);
    const added = await call('add_screen_name', { name: HERO, ownAccount: true });
    assert.equal(added.ok, true, added.error);
    script([folder]);
    assert.deepEqual(await call('pick_hand_histories', { folders: true }), { ok: true, value: [folder] });
    const chooser = asked().at(-1);
    assert.equal(chooser.kind, 'folders');
    assert.equal(chooser.title, 'Import hand histories');
    assert.equal(chooser.owner, 'main');
    // The detected folder holds the player's folder; the chooser opens one above it.
    assert.equal(chooser.start, dirname(dirname(historyFolder(app.folders))));
    const imported = await call('import_hands', { paths: [folder] });
    assert.equal(imported.ok, true, imported.error);
    assert.equal(imported.value.imported, 3);
    assert.equal(typeof imported.value.importId, 'number');
    await page.waitForFunction(() => (window.e2eHeard['import-progress'] ?? []).length === 1);
    assert.deepEqual(await heard('import-progress'), [{ filesDone: 1, filesTotal: 1, imported: 3 }]);
    await page.waitForFunction(() => (window.e2eHeard['hands:changed'] ?? []).length > 0);
    assert.match((await heard('hands:changed')).at(-1).version, /^db:\d+$/);
    const listed = await call('list_imports');
    assert.equal(listed.value[0].hands, 3);
  });

  test('a backup restored from the page asks again about its accounts', async () => {
    const destination = join(app.folders.home, 'backups-elsewhere');
    mkdirSync(destination);
    script([destination]);
    const backup = await call('back_up_data', { stamp: '2026-12-15 21-30' });
    assert.deepEqual(backup, { ok: true, value: join(destination, 'Tarvo HUD backup 2026-12-15 21-30') });
    assert.deepEqual(await call('delete_all_data'), { ok: true, value: null });
    assert.equal((await call('data_summary')).value.hands, 0);
    script([]);
    assert.deepEqual(await call('restore_backup'), { ok: true, value: { kind: 'cancelled' } });
    script([backup.value]);
    assert.deepEqual(await call('restore_backup'), { ok: true, value: { kind: 'restored' } });
    const restored = await call('data_summary');
    assert.ok(restored.value.hands >= 3, JSON.stringify(restored) + app.log().slice(-4000));
    const { HERO } = await import('./watched_hand.mjs');
    const settings = await call('get_settings');
    assert.deepEqual(settings.value.screenNames, []);
    assert.ok(settings.value.restoredAccounts.includes(HERO));
    assert.deepEqual(asked().slice(-3).map((dialog) => dialog.title), [
      'Where to save the backup',
      'Choose a Tarvo HUD backup folder',
      'Choose a Tarvo HUD backup folder',
    ]);
  });
});

describe('sharing a table picture', ENGLISH_ONLY, () => {
  const script = (...answers) => writeFileSync(join(app.folders.home, 'dialogs.json'), JSON.stringify(answers));
  const RED = [200, 30, 60, 255];
  const BLUE = [20, 40, 220, 255];
  // Two halves of a known place of the page: red on the left, blue on the right.
  const showTable = () =>
    page.evaluate(() => {
      const table = document.createElement('div');
      table.style.cssText = 'position:fixed;left:10px;top:20px;width:40px;height:30px;z-index:99999;display:flex';
      // Styles set through the style object: the policy refuses style attributes in markup.
      for (const color of ['rgb(200,30,60)', 'rgb(20,40,220)']) {
        const half = document.createElement('div');
        half.style.cssText = `flex:1;background:${color}`;
        table.appendChild(half);
      }
      table.id = 'e2e-table';
      document.body.appendChild(table);
    });
  const checkPicture = (bytes) => {
    const picture = readPng(bytes);
    assert.equal(picture.width, 40);
    assert.equal(picture.height, 30);
    assert.deepEqual(picture.pixel(5, 15), RED);
    assert.deepEqual(picture.pixel(34, 15), BLUE);
    return picture;
  };
  const rect = { x: 10, y: 20, width: 40, height: 30 };

  test('to a file gives a PNG of the rectangle, and the clipboard the same picture', async () => {
    await showTable();
    // Drawn on screen in front of the other windows the checks opened.
    await operation(page, 'window:set_focus');
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    assert.equal(await page.evaluate(() => getComputedStyle(document.elementFromPoint(15, 35)).backgroundColor), 'rgb(200, 30, 60)');
    await page.waitForTimeout(300);
    const file = join(app.folders.home, 'table.png');
    script([file]);
    const saved = await call('share_table_picture', { rect, destination: 'file', fileName: 'table.png' });
    assert.deepEqual(saved, { ok: true, value: 'done' });
    const fromFile = checkPicture(readFileSync(file));

    const copied = await call('share_table_picture', { rect, destination: 'clipboard', fileName: 'x' });
    assert.deepEqual(copied, { ok: true, value: 'done' });
    const pasted = execFileSync('xclip', ['-selection', 'clipboard', '-t', 'image/png', '-o'], {
      env: { ...process.env, DISPLAY: display.display },
    });
    const fromClipboard = checkPicture(pasted);
    for (const [x, y] of [[0, 0], [19, 29], [20, 0], [39, 29]]) {
      assert.deepEqual(fromClipboard.pixel(x, y), fromFile.pixel(x, y));
    }
    await page.evaluate(() => document.getElementById('e2e-table').remove());
  });
});

describe('failures and the security policy', ENGLISH_ONLY, () => {
  test('an uncaught page error reaches the core log', async () => {
    await page.evaluate(() => {
      setTimeout(() => {
        throw new Error('e2e uncaught marker 7341');
      });
    });
    await app.waitForLog(/error.*frontend: Uncaught error detail=.*Error: e2e uncaught marker 7341/i);
  });

  test('a fetch to the page origin or to 127.0.0.1 is refused', async () => {
    let requests = 0;
    const server = createServer((_, response) => {
      requests += 1;
      response.end('reached');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    try {
      const outcome = await page.evaluate(async (p) => {
        const violations = [];
        document.addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
        const attempt = (address) => fetch(address).then(() => 'fetched', () => 'refused');
        const own = await attempt('tarvo://localhost/index.html');
        const loopback = await attempt(`http://127.0.0.1:${p}/`);
        await new Promise((resolve) => setTimeout(resolve, 100));
        return { own, loopback, violations };
      }, port);
      assert.deepEqual(outcome, { own: 'refused', loopback: 'refused', violations: ['connect-src', 'connect-src'] });
      assert.equal(requests, 0);
    } finally {
      server.close();
    }
  });

  test('an outside address never loads in a window', async () => {
    await page.evaluate(() => {
      window.location.href = 'https://example.invalid/';
    });
    await app.waitForLog('An outside address was kept out of a window');
    assert.equal(page.url(), 'tarvo://localhost/index.html');
    // The page stays as it was, its subscriptions too.
    const before = Number(await page.locator('main').getAttribute('data-data-version'));
    await operation(page, 'event:emit', { event: 'hands:changed', payload: null });
    await page.waitForFunction((v) => Number(document.querySelector('main').dataset.dataVersion) > v, before, { timeout: 5000 });
  });
});

describe('the command line', ENGLISH_ONLY, () => {
  test('"--table-sim" runs the table simulator, which ends on its errors before any window', () => {
    const others = mkdtempSync(join(tmpdir(), 'tarvo-e2e-hands-'));
    writeFileSync(join(others, 'HH20261215 Altair II.txt'), 'hands of the user');
    const env = { ...process.env, DISPLAY: '' };
    delete env.TARVO_HUD_SIM;
    try {
      for (const [args, status, line] of [
        [['--table-sim'], 2, 'table_sim: no folder: pass --folder, or set TARVO_HUD_SIM\n'],
        [['--table-sim', '--folder', others, '--width'], 2, 'table_sim: --width needs a value\n'],
        [['--table-sim', '--folder', others], 1, `table_sim: cannot mark ${others} as the simulator's: it holds other files\n`],
      ]) {
        const run = spawnSync(binary, args, { encoding: 'utf8', timeout: 10000, env });
        assert.deepEqual({ status: run.status, stderr: run.stderr, stdout: run.stdout }, { status, stderr: line, stdout: '' }, args.join(' '));
      }
      // The user's folder was never marked.
      assert.deepEqual(readdirSync(others), ['HH20261215 Altair II.txt']);
    } finally {
      rmSync(others, { recursive: true, force: true });
    }
  });
});

describe('closing', ENGLISH_ONLY, () => {
  test('the main window ends the application with code 0, other windows open or not', async () => {
    assert.deepEqual(await operation(page, 'webview:create_webview_window', { label: 'replay', url: 'index.html?replay=7', width: 1180, height: 780 }), { ok: true, value: null });
    await app.page('tarvo://localhost/index.html?replay=7');
    // The page goes with its window, so its call may never be answered.
    await page.evaluate(() => {
      window.__TARVO_SHELL__.shell('window:close');
    }).catch(() => {});
    const { code } = await app.exit;
    assert.equal(code, 0);
    assert.match(app.log(), /tarvo_hud_lib: Tarvo HUD is closing/);
    // Its place is kept for the next start: the width the frame check left it at.
    const kept = JSON.parse(readFileSync(join(app.folders.data, 'tarvo-hud', '.window-state.json'), 'utf8'));
    assert.equal(kept.main.width, 1180);
    assert.equal(kept.main.maximized, false);
    assert.deepEqual(Object.keys(kept), ['main']);
  });

  test('the next start opens the main window where it was kept', async () => {
    const folders = app.folders;
    app.home = null;
    await app.stop();
    app = await startApp({ binary, display: display.display, folders });
    const again = await mainPage(app);
    // The window manager configures the new window on its own time: wait for the kept size.
    const size = () => operation(again, 'window:inner_size');
    const deadline = Date.now() + 10000;
    while ((await size()).value?.width !== 1180 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(await size(), { ok: true, value: { width: 1180, height: 800 } });
  });
});
