// End-to-end checks of the Hands page: the real application under Xvfb on a 2,560-pixel
// screen, over a store of the corpus's hands built before it starts (hands_store.mjs) and a
// Party Poker session imported through the Import page. The rows, totals, pages and sorts are
// checked against what `hands_page` answers over the debugging connection; the export against
// `hand_ids`; poker clients are faked by the test table window copied over a client's program.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
//   TARVO_E2E_PICTURES    where the pictures go (default: a folder in the temporary folder)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUAGE, clickOn, findFile, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { buildHandsStore, corpusRoot, HAND_FILTER_DEFAULTS as DEFAULTS } from './hands_store.mjs';
import { mainWindowId, settled } from './main_window.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const here = dirname(fileURLToPath(import.meta.url));
const tableProgram = process.env.TARVO_X_TABLE_WINDOW ?? join(dirname(binary), 'tests', 'x_table_window');
const pictures = process.env.TARVO_E2E_PICTURES ?? join(tmpdir(), 'tarvo-e2e-pictures');
const PARTY_HERO = 'Vesper';
const SCREEN = { width: 2560, height: 1440 };
const NO_CORPUS = corpusRoot() ? {} : { skip: 'no corpus of hand histories here' };

const SEPARATOR = `\n\n${'-'.repeat(40)}\n\n`;

const x = (display, args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display } }).toString();

// A poker client's program running: the test table window copied into a fake install.
function fakeClient(folders, display, folder, program) {
  const exe = join(folders.winePrefix, 'drive_c', 'Program Files (x86)', folder, program);
  mkdirSync(dirname(exe), { recursive: true });
  copyFileSync(tableProgram, exe);
  chmodSync(exe, 0o755);
  const child = spawn(exe, [`${folder} lobby`, '40', '40', '300', '200'], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  return () => child.kill('SIGTERM');
}

describe('the Hands page over the corpus hands', NO_CORPUS, () => {
  let display;
  let app;
  let main;
  let dialogs;

  const call = (command, args) => main.evaluate(([c, a]) => window.__TARVO_SHELL__.invoke(c, a), [command, args]);
  const operation = (op, args) => main.evaluate(([o, a]) => window.__TARVO_SHELL__.shell(o, a), [op, args]);
  const page = (selector = '[data-hands-page]') => main.evaluate((s) => ({ ...document.querySelector(s)?.dataset }), selector);
  const has = (selector) => main.evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => main.evaluate((s) => document.querySelector(s)?.textContent.trim() ?? null, selector);
  const click = (selector) => clickOn(main, selector);
  // The button whose text is the sentence shown for `key`.
  const clickButton = (key, within = 'body') =>
    main.evaluate(
      ([label, scope]) => {
        const button = [...document.querySelector(scope).querySelectorAll('button')].find((b) => b.textContent.trim() === label);
        if (!button) throw new Error(`no button "${label}"`);
        button.click();
      },
      [shownSentence(key), within],
    );
  const rows = () =>
    main.evaluate(() => [...document.querySelectorAll('[data-hand-row]')].map((row) => ({ site: row.dataset.site, id: Number(row.dataset.handRow) })));
  const refsOf = (hands) => hands.map((hand) => ({ site: hand.site, id: hand.id }));
  const answer = (filter, order, pageNumber, size) => call('hands_page', { filter: { ...DEFAULTS, ...filter }, order, page: pageNumber, size });
  // The rows shown once they are the ones `hands_page` answers for the page's filter and order.
  const rowsAre = async (what, filter, order) => {
    const { pageNumber, pageSize } = await page();
    const asked = await answer(filter, order, Number(pageNumber), Number(pageSize));
    const expected = refsOf(asked.hands);
    await until(what, async () => JSON.stringify(await rows()) === JSON.stringify(expected), 30000);
    return asked;
  };
  const picture = async (name) => {
    mkdirSync(pictures, { recursive: true });
    await settled(main);
    const path = join(pictures, `hands-${name}-${LANGUAGE}.png`);
    await main.screenshot({ path });
    console.log(`picture: ${path}`);
  };
  // A chip's option chosen, "More filters" opened first when the chip is in its row.
  const chooseOption = async (chip, value) => {
    if (!(await has(`[data-chip="${chip}"]`))) await click('[data-more-filters]');
    await click(`[data-chip="${chip}"] button`);
    await until(`the ${chip} options`, () => has(`[data-option="${value}"]`));
    await click(`[data-option="${value}"]`);
  };
  const removeChip = (chip) => click(`[data-chip="${chip}"] button[aria-label]`);
  // The main window `width` wide (the screen's height less the panel's), laid out again.
  const sizeWindow = async (width) => {
    const id = await until('the main window', () => mainWindowId(display.display));
    x(display.display, ['windowmove', '--sync', id, '0', '0']);
    x(display.display, ['windowsize', '--sync', id, String(width), String(SCREEN.height - 40)]);
    await until(`the window ${width} wide`, () => main.evaluate((w) => window.innerWidth === w, width), 20000);
    await settled(main);
  };
  // What the user types into a box, over what it held.
  const typeInto = async (selector, typed) => {
    await main.evaluate((s) => {
      const box = document.querySelector(s);
      box.focus();
      box.select();
    }, selector);
    if (typed === '') await main.keyboard.press('Backspace');
    else await main.keyboard.type(typed);
  };
  const invalid = () => main.evaluate(() => document.querySelector('[data-cards-box]').getAttribute('aria-invalid'));
  const script = (...answers) => writeFileSync(dialogs, JSON.stringify(answers));
  const storedSettings = () => JSON.parse(readFileSync(findFile(app.folders.home, 'settings.json'), 'utf8'));

  before(async () => {
    display = await startDisplay({ size: `${SCREEN.width}x${SCREEN.height}` });
    const folders = freshHome();
    buildHandsStore(binary, folders);
    dialogs = join(folders.home, 'dialogs.json');
    app = await startApp({ binary, display: display.display, folders, env: { TARVO_HUD_SCRIPTED_DIALOGS: dialogs } });
    main = await mainPage(app);
    await call('add_screen_name', { name: PARTY_HERO, ownAccount: true, site: 'partypoker' });
    await sizeWindow(SCREEN.width);
    // The store is brought up to this version's derived columns after the start; the banner
    // may not show yet when the check begins, the log line of the end is certain.
    await app.waitForLog('Everything derived made again from every hand kept', 120000);
    await click('[data-nav="hands"]');
    await until('the first rows', () => has('[data-hand-row]'), 30000);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('lists 20 rows a page beside the replay column, as hands_page answers, through pages and sorts', async () => {
    assert.equal((await page()).layout, 'split');
    assert.equal((await page()).pageSize, '20');
    const first = await rowsAre('the first page', {}, 'newest');
    assert.equal(first.hands.length, 20);
    assert.ok(first.total > 40_000, `only ${first.total} hands`);
    assert.ok(await has('[data-pick-a-hand]'));
    if (LANGUAGE === 'en') assert.equal(await text('[data-pager-text]'), `1–20 of ${first.total.toLocaleString('en-US')} hands`);
    await picture('list');

    await click('[data-page-button="1"]');
    await until('page 2', async () => (await page()).pageNumber === '1');
    await rowsAre('the second page', {}, 'newest');

    // Each header moves through its group's orders; a new order starts on the first page.
    for (const [group, order] of [
      ['result', 'biggestWins'],
      ['result', 'biggestLosses'],
      ['cards', 'cardsStrongest'],
      ['site', 'siteAz'],
      ['site', 'siteZa'],
      ['when', 'newest'],
    ]) {
      await click(`[data-sort-group="${group}"] button`);
      await until(`sorted ${order}`, async () => (await page()).pageNumber === '0');
      await rowsAre(`the rows sorted ${order}`, {}, order);
      const direction = await main.evaluate((g) => document.querySelector(`[data-sort-group="${g}"] button`).dataset.sortDirection, group);
      assert.equal(direction, order === 'biggestLosses' || order === 'siteZa' ? 'asc' : 'desc', order);
    }
  });

  test('"More filters", the calendar and the columns: each chip chosen asks hands_page with it', async () => {
    await click('[data-more-filters]');
    await until('the more filters row', () => has('[data-more-filters-row]'));
    await picture('more-filters');

    // A range picked last day first, on the month before today's.
    await click('[data-chip="period"] button');
    await until('the calendar', () => has('[data-period-picker]'));
    await picture('calendar');
    const today = await main.evaluate(() => document.querySelector('[data-period-picker]').dataset.periodPicker);
    const month = (() => {
      const [y, m] = today.split('-').map(Number);
      return m === 1 ? `${y - 1}-12` : `${y}-${String(m - 1).padStart(2, '0')}`;
    })();
    await click(`[data-period-picker] button[aria-label="${shownSentence('Month before')}"]`);
    await until('the month before', () => has(`[data-day="${month}-20"]`));
    await click(`[data-day="${month}-20"]`);
    await click(`[data-day="${month}-03"]`);
    await until('the period chosen', () => has('[data-chip="period"][data-chip-set]'));
    await rowsAre('the rows of the range', { period: { from: `${month}-03`, to: `${month}-20` } }, 'newest');
    await removeChip('period');
    await until('the period removed', async () => !(await has('[data-chip="period"][data-chip-set]')));

    await chooseOption('position', 'btn');
    await rowsAre('the rows on the button', { position: 'btn' }, 'newest');
    await removeChip('position');
    await rowsAre('every row again', {}, 'newest');

    // A column chosen shows and is saved in the settings' hand list.
    await click('[data-columns-menu]');
    await until('the columns menu', () => has('[data-column-choice="flop"]'));
    await picture('columns');
    await click('[data-column-choice="flop"]');
    await until('the Flop column', async () => (await page('[data-hand-table]')).columns.split(' ').includes('flop'));
    await until('the columns saved', () => storedSettings().handList?.columns?.includes('flop'), 10000);
    await click('[data-column-choice="flop"]');
    await until('the Flop column gone', async () => !(await page('[data-hand-table]')).columns.split(' ').includes('flop'));
    await main.keyboard.press('Escape');
  });

  test('PokerStars chosen: "Export 500 as text" writes the first 500 hands in the list’s order', async () => {
    await chooseOption('site', 'pokerstars');
    const asked = await rowsAre('the PokerStars rows', { site: 'pokerstars' }, 'newest');
    assert.ok(asked.total > 500);
    assert.ok((await rows()).every((row) => row.site === 'pokerstars'));
    assert.equal(await text('[data-export]'), shownSentence('Export {{n}} as text').replace('{{n}}', '500'));

    const file = join(app.folders.home, 'export.txt');
    script([file]);
    await click('[data-export]');
    await until('the file written', () => existsSync(file), 60000, 100);
    await until('"Saved"', async () => (await text('[data-export]')) === shownSentence('Saved'), 20000);
    const hands = readFileSync(file, 'utf8').split(SEPARATOR);
    const ids = await call('hand_ids', { filter: { ...DEFAULTS, site: 'pokerstars' }, order: 'newest', limit: 500 });
    assert.equal(hands.length, 500);
    // Each hand's first line names its site and number, in the page's language.
    const escape = (part) => part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const head = shownSentence('{{site}} hand #{{id}}, {{game}}, {{when}}')
      .split(/(\{\{\w+\}\})/)
      .map((part) => (part === '{{site}}' ? 'PokerStars' : part === '{{id}}' ? '(\\d+)' : /^\{\{/.test(part) ? '.+?' : escape(part)))
      .join('');
    const number = new RegExp(`^${head}$`, 'm');
    assert.deepEqual(
      hands.map((hand) => Number(number.exec(hand.split('\n')[0])?.[1])),
      ids.map((ref) => ref.id),
    );
    const asked2 = readFileSync(`${dialogs}.asked`, 'utf8').trim().split('\n').map(JSON.parse);
    assert.equal(asked2.at(-1).kind, 'save');
  });

  test('the split view replays the clicked hand with hand_ids’ list, and "Next hand" moves the page', async () => {
    const shown = await rows();
    await main.evaluate(() => [...document.querySelectorAll('[data-hand-row]')].at(-1).click());
    const last = shown.at(-1);
    await until('the hand beside the list', async () => (await page('[data-hand-replay]')).handReplay === String(last.id), 30000);
    await until('the replayer', () => has('[data-hand-replay] [data-replayer]'), 30000);
    const ids = await call('hand_ids', { filter: { ...DEFAULTS, site: 'pokerstars' }, order: 'newest', limit: 1000 });
    assert.ok(ids.length > 500);
    const place = (at) => shownSentence('{{at}} of {{total}}').replace('{{at}}', String(at)).replace('{{total}}', String(ids.length));
    if (LANGUAGE === 'en') await until('its place in the list', async () => (await text('[data-replay-place]')) === place(20));
    assert.equal(await main.evaluate(() => document.querySelector('[data-hand-row][aria-selected="true"]')?.dataset.handRow), String(last.id));
    await picture('split');

    await click(`[data-hand-replay] button[aria-label="${shownSentence('Next hand')}"]`);
    await until('the next hand', async () => (await page('[data-hand-replay]')).handReplay === String(ids[20].id), 30000);
    await until('the second page', async () => (await page()).pageNumber === '1');
    await rowsAre('the second page of PokerStars rows', { site: 'pokerstars' }, 'newest');
    await until('its row marked', () =>
      main.evaluate((id) => document.querySelector('[data-hand-row][aria-selected="true"]')?.dataset.handRow === id, String(ids[20].id)),
    );
    await click(`[data-hand-replay] button[aria-label="${shownSentence('Close')}"]`);
    await until('the replay column closed', () => has('[data-pick-a-hand]'));
  });

  test('20 pixels narrower than the split view needs: 10 rows, and a click opens one "replay" window', async () => {
    const { splitNeeds } = await page();
    const frame = await main.evaluate(() => window.innerWidth - document.querySelector('[data-hands-page]').clientWidth);
    await sizeWindow(Number(splitNeeds) - 20 + frame);
    await until('the narrow layout', async () => (await page()).layout === 'narrow');
    assert.equal((await page()).pageSize, '10');
    await rowsAre('10 rows', { site: 'pokerstars' }, 'newest');
    assert.equal((await rows()).length, 10);
    assert.equal(await has('[data-split-view]'), false);
    await picture('narrow');

    const windows = async () => (await operation('window:get_all_windows')).filter((label) => label === 'replay').length;
    await click('[data-hand-row]');
    await until('the replay window', async () => (await windows()) === 1, 30000);
    await main.evaluate(() => document.querySelectorAll('[data-hand-row]')[1].click());
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await windows(), 1);
    await operation('window:close', { label: 'replay' });
    await until('the replay window closed', async () => (await windows()) === 0, 20000);
    await sizeWindow(SCREEN.width);
    await until('the split layout again', async () => (await page()).layout === 'split');
    await removeChip('site');
    await rowsAre('every row', {}, 'newest');
  });

  test('"Show imported hands" after an import opens the page on that import, with its chip', async () => {
    const session = join(here, 'replay_hands', 'partypoker-session.txt');
    script([session]);
    await click('[data-nav="settings"]');
    await until('the settings', () => has('[data-card="import"]'));
    await click('[data-card="import"]');
    await until('the import page', async () => (await main.evaluate(() => document.body.innerText)).includes(shownSentence('Choose files')));
    await clickButton('Choose files');
    await until('the import report', () => has('[data-import-report]'), 60000);
    await picture('import-report');
    await clickButton('Show imported hands', '[data-import-report]');
    await until('the Hands page', () => has('[data-hands-page]'));
    await until('the import chip', () => has('[data-chip="importId"]'), 20000);
    const imports = await call('list_imports', {});
    const importId = imports[0].id;
    const asked = await rowsAre('the imported hands', { source: 'imported', importId }, 'newest');
    assert.equal(asked.total, imports[0].hands);
    assert.ok(asked.total > 0);
    assert.ok((await rows()).every((row) => row.site === 'partypoker'));
    if (LANGUAGE === 'en') assert.equal(await text('[data-chip="importId"]'), 'Only the last import');
    await picture('imported');
    // Without the import's scope: the hands of every import, then of every source.
    await removeChip('importId');
    await rowsAre('every imported row', { source: 'imported' }, 'newest');
    await removeChip('source');
    await rowsAre('every row again', {}, 'newest');
  });

  test('with the GGPoker client open no GGPoker row shows, and GGPoker alone gives its notice; Party Poker’s the same', async () => {
    for (const client of [
      { site: 'ggpoker', folder: 'GGPoker', program: 'GGPoker.exe' },
      { site: 'partypoker', folder: 'PartyPoker', program: 'PartyPoker.exe' },
    ]) {
      const stop = fakeClient(app.folders, display.display, client.folder, client.program);
      try {
        await until(`${client.folder} seen running`, async () => (await call('poker_clients_running', {})).includes(client.site), 20000, 250);
        // Sorted by site A–Z, GGPoker's rows would come first.
        await click('[data-sort-group="site"] button');
        await until('sorted by site', async () => (await main.evaluate(() => document.querySelector('[data-sort-group="site"] button').dataset.sortDirection)) === 'desc');
        await until(`no ${client.site} row`, async () => {
          const shown = await rows();
          return shown.length === 20 && shown.every((row) => row.site !== client.site);
        });
        await chooseOption('site', client.site);
        await until(`the ${client.site} notice`, () => has(`[data-notice="${client.site}"]`), 20000);
        assert.equal(await has('[data-hand-row]'), false);
        await picture(`notice-${client.site}`);
        await removeChip('site');
        await click('[data-sort-group="when"] button');
      } finally {
        stop();
      }
      await until(`${client.folder} gone`, async () => !(await call('poker_clients_running', {})).includes(client.site), 20000, 250);
    }
    await rowsAre('every row again', {}, 'newest');
    assert.ok((await rows()).some((row) => row.site === 'ggpoker'));
  });

  test('bad input: an invalid cards text marks the box and is asked as typed; a failed save says "Could not save"', async () => {
    await typeInto('[data-cards-box]', 'AKx');
    await until('the box marked', async () => (await invalid()) === 'true');
    assert.equal(await main.evaluate(() => document.querySelector('[data-cards-box]').value), 'AKx');
    await picture('cards-invalid');
    // The core reads no cards from it: the list is what it answers for the text as typed.
    await rowsAre('the rows for the text as typed', { heroCards: 'AKx' }, 'newest');
    await typeInto('[data-cards-box]', 'AKs');
    await until('the box clear', async () => (await invalid()) === 'false');
    const suited = await rowsAre('the suited ace-kings', { heroCards: 'AKs' }, 'newest');
    assert.ok(suited.total > 0);
    await typeInto('[data-cards-box]', '');

    await chooseOption('site', 'winamax');
    await rowsAre('the Winamax rows', { site: 'winamax' }, 'newest');
    assert.equal(await main.evaluate(() => document.querySelector('[data-export]')?.disabled), true);
    await chooseOption('site', 'pokerstars');
    await rowsAre('the PokerStars rows', { site: 'pokerstars' }, 'newest');
    script([join(app.folders.home, 'no-such-folder', 'hands.txt')]);
    await click('[data-export]');
    await until('"Could not save"', async () => (await text('[data-export]')) === shownSentence('Could not save'), 60000);
    await removeChip('site');
  });
});

describe('the Hands page with no hands', () => {
  let display;
  let app;
  let main;

  before(async () => {
    display = await startDisplay({ size: `${SCREEN.width}x${SCREEN.height}` });
    app = await startApp({ binary, display: display.display, folders: freshHome() });
    main = await mainPage(app);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('shows how to bring hands in, and no filter bar', async () => {
    await main.evaluate(() => document.querySelector('[data-nav="hands"]').click());
    await until('the empty state', () => main.evaluate(() => document.querySelector('[data-hands-state="no-hands"]') !== null), 30000);
    assert.equal(await main.evaluate(() => document.querySelector('[data-filter-bar]')), null);
    mkdirSync(pictures, { recursive: true });
    await settled(main);
    const path = join(pictures, `hands-no-hands-${LANGUAGE}.png`);
    await main.screenshot({ path });
    console.log(`picture: ${path}`);
  });
});
