// End-to-end checks of the Reports page: the real application under Xvfb over the Hands page's
// store of the corpus hands with the corpus's PokerStars tournaments (reports_store.mjs). The
// background rounds fill `hero_all_in_ev` (read from tarvo-hud.sqlite) until no all-in waits
// and the EV figures replace "…"; a multiway all-in is kept at its net; an all-in appended to
// a watched file gets its value; a fake Winamax client stops the rounds and shows the
// restriction, and its closing resumes them. The CSV files are read back from the scripted
// save dialog, in English and German. A store of tournaments only shows no Game filter and the
// Tournaments tab, and a stored unknown tab opens Results; an empty store shows its empty
// state. Pictures of the intro, the empty state and every tab go to $TARVO_E2E_PICTURES.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { ENGLISH_ONLY, LANGUAGE, clickOn, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { corpusRoot, databasePath } from './hands_store.mjs';
import { mainWindowId, settled } from './main_window.mjs';
import { buildReportsStore, buildTournamentStore } from './reports_store.mjs';
import { fakeClient, tableWindowProgram } from './fake_client.mjs';
import { HERO, WINE_USER, appendAllInToWatchedFolder, preparePokerStarsPrefix } from './watched_hand.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const tableProgram = tableWindowProgram(binary);
const pictures = process.env.TARVO_E2E_PICTURES ?? join(tmpdir(), 'tarvo-e2e-pictures');
const NO_CORPUS = corpusRoot() ? {} : { skip: 'no corpus of hand histories here' };
const t = shownSentence;
const PENDING_MARK = '…';

const sql = (db, query) => execFileSync('sqlite3', ['-readonly', db, query]).toString().trim();
// The all-ins still waiting for their EV (Winamax hands never get one).
const PENDING = "hero_all_in = 1 AND hero_all_in_ev IS NULL AND site <> 'winamax'";
// The showdowns of at least three hands (GGPoker also shows a folded hand's cards).
const MULTIWAY = "(length(raw_text) - length(replace(raw_text, ': shows [', ''))) / 9 >= 3 AND site <> 'ggpoker'";

// The page's helpers over one main window.
function pageOf(getPage) {
  const page = () => getPage();
  const has = (selector) => page().evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => page().evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  const call = (command, args) =>
    page().evaluate(
      ([c, a]) => window.__TARVO_SHELL__.invoke(c, a).then((value) => ({ ok: true, value }), (error) => ({ ok: false, error: String(error) })),
      [command, args],
    );
  const answer = async (command, args) => {
    const got = await call(command, args);
    assert.equal(got.ok, true, got.error);
    return got.value;
  };
  // The option `label` of the radio group `group` (the tabs: the page's name).
  const radio = async (group, label) => {
    await page().evaluate(
      ([g, l]) => {
        const options = [...document.querySelectorAll('[role="radiogroup"]')].find((r) => r.getAttribute('aria-label') === g);
        const option = [...(options?.querySelectorAll('[role="radio"]') ?? [])].find((b) => b.textContent.trim() === l);
        if (!option) throw new Error(`no option ${l} in ${g}`);
        option.click();
      },
      [group, label],
    );
  };
  const radios = (group) =>
    page().evaluate((g) => {
      const options = [...document.querySelectorAll('[role="radiogroup"]')].find((r) => r.getAttribute('aria-label') === g);
      return options ? [...options.querySelectorAll('[role="radio"]')].map((b) => b.textContent.trim()) : null;
    }, group);
  const tab = async (name, selector) => {
    await radio(t('Reports'), name);
    await until(`the tab ${name}`, () => has(selector));
  };
  const choose = (label, value) => page().locator(`[data-reports-filters] select[aria-label="${label}"]`).selectOption(value, { force: true });
  // The pointer resting on the middle of the element `selector`.
  const rest = async (selector) => {
    const box = await page().evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
    await page().mouse.move(box.x, box.y);
  };
  const tile = (name) => text(`[data-tile="${name}"] [data-tile-value]`);
  const picture = async (name) => {
    await page().mouse.move(1, 1);
    await page().waitForTimeout(150);
    await settled(page());
    mkdirSync(pictures, { recursive: true });
    await page().screenshot({ path: join(pictures, `reports-${name}-${LANGUAGE}.png`), fullPage: true });
  };
  const open = async (id) => {
    await clickOn(page(), `nav [data-nav="${id}"]`);
    await until(`the page ${id}`, () => page().evaluate((p) => document.querySelector('main')?.dataset.page === p, id));
  };
  // No part of the page reaches past the window's width.
  const fitsWidth = () => page().evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  return { has, text, call, answer, radio, radios, tab, choose, rest, tile, picture, open, fitsWidth };
}

async function sized(app, display) {
  const page = await mainPage(app);
  const id = await until('the main window', () => mainWindowId(display.display));
  execFileSync('xdotool', ['windowmove', '--sync', id, '0', '0'], { env: { ...process.env, DISPLAY: display.display } });
  execFileSync('xdotool', ['windowsize', '--sync', id, '1440', '960'], { env: { ...process.env, DISPLAY: display.display } });
  await until('the window 1440 wide', () => page.evaluate(() => window.innerWidth >= 1400));
  return page;
}

// The cells of a CSV file's lines (no cell of these files holds a separator or a quote).
const csvLines = (text, separator) =>
  text
    .replace(/^\uFEFF/, '')
    .trimEnd()
    .split('\n')
    .map((line) => line.split(separator));

describe('the Reports page over the corpus hands', NO_CORPUS, () => {
  let display;
  let app;
  let page;
  let folders;
  let dialogs;
  const ui = pageOf(() => page);
  const db = () => databasePath(folders);
  const pending = () => Number(sql(db(), `SELECT count(*) FROM hands WHERE ${PENDING}`));
  const evOf = (id) => sql(db(), `SELECT coalesce(hero_all_in_ev, 'null') FROM hands WHERE site = 'pokerstars' AND id = ${id}`);
  const script = (...answers) => writeFileSync(dialogs, JSON.stringify(answers));
  // The CSV file the table `selector`'s button saves through the scripted dialog.
  const savedCsv = async (selector, name) => {
    const file = join(folders.home, name);
    script([file]);
    await clickOn(page, `${selector} [data-export]`);
    await until(`${name} written`, () => existsSync(file), 30000, 100);
    await until('"Saved"', async () => (await page.evaluate((s) => document.querySelector(`${s} [data-export]`)?.dataset.export, selector)) === 'saved', 20000);
    return readFileSync(file);
  };

  before(async () => {
    display = await startDisplay();
    folders = freshHome();
    buildReportsStore(binary, folders);
    preparePokerStarsPrefix(folders);
    dialogs = join(folders.home, 'dialogs.json');
    app = await startApp({ binary, display: display.display, folders, env: { USER: WINE_USER, TARVO_HUD_SCRIPTED_DIALOGS: dialogs } });
    page = await sized(app, display);
    await ui.answer('add_screen_name', { name: HERO, ownAccount: true, site: 'pokerstars' });
    const rebuilding = t('Bringing your hands up to date with this version: {{done}} of {{total}}. The pages show what is done so far.').split('{{')[0];
    await until('the hands brought up to date', () => page.evaluate((s) => !document.body.innerText.includes(s), rebuilding), 120000, 250);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('the intro names each tab; "Got it" closes it; the rounds work out every all-in and the EV replaces "…"', async () => {
    assert.ok(pending() > 100, 'the store holds all-ins waiting for their EV');
    await ui.open('reports');
    await until('the intro', () => ui.has('[data-reports-intro]'));
    assert.deepEqual(
      await page.evaluate(() => [...document.querySelectorAll('[data-intro-card]')].map((c) => c.dataset.introCard)),
      ['results', 'where', 'time', 'tournaments', 'leaks'],
    );
    await ui.picture('intro');
    await clickOn(page, '[data-reports-intro] button.bg-accent');
    await until('the intro closed', async () => !(await ui.has('[data-reports-intro]')));
    await until('the tiles', () => ui.has('[data-result-tiles]'));
    assert.equal(await ui.tile('evWinRate'), PENDING_MARK);

    // The rounds take the newest all-ins first: PokerStars's cash ones, the oldest, wait
    // longest. Their file meanwhile leaves the EV cells empty.
    await ui.tab(t('Where you win'), '[data-grouped-table="position"]');
    await ui.choose(t('Poker site'), 'pokerstars');
    await until('the file offered', () => ui.has('[data-grouped-table] [data-export]'));
    assert.equal(await ui.text('[data-grouped-table] [data-row="total"] [data-cell="evBbPer100"]'), PENDING_MARK);
    const waiting = csvLines((await savedCsv('[data-grouped-table]', 'where-waiting.csv')).toString('utf8'), LANGUAGE === 'en' ? ',' : ';');
    assert.ok(Number(sql(db(), `SELECT count(*) FROM hands WHERE ${PENDING} AND site = 'pokerstars' AND format = 'cash'`)) > 0, 'still waiting after the file');
    assert.equal(waiting[0].length, 10);
    assert.ok(waiting.slice(1).every((line) => line[5] === '' && line[6] === '' && /\d/.test(line[3])));
    await ui.choose(t('Poker site'), '');
    await ui.tab(t('Results'), '[data-result-tiles]');
    await until('every all-in worked out', () => pending() === 0, 120000, 250);
    await until('the EV win rate', async () => (await ui.tile('evWinRate')) !== PENDING_MARK, 20000);
    assert.notEqual(await ui.tile('luck'), PENDING_MARK);
    await until('the All-in EV line', () => ui.has('[data-legend="ev"]'));
    assert.equal(await ui.fitsWidth(), true);
    await ui.picture('results');

    // A multiway all-in counts at what it came to; heads-up ones at their worth.
    const multiway = sql(db(), `SELECT count(*), sum(hero_all_in_ev = hero_net) FROM hands WHERE hero_all_in = 1 AND ${MULTIWAY}`).split('|').map(Number);
    assert.ok(multiway[0] >= 1, 'the corpus holds a multiway all-in');
    assert.equal(multiway[1], multiway[0]);
    assert.ok(Number(sql(db(), 'SELECT count(*) FROM hands WHERE hero_all_in = 1 AND abs(hero_all_in_ev - hero_net) > 1')) > 10);
    // The page's EV win rate is the stored values' (big blinds per 100 hands of the cash hands in US dollars).
    const [hands, evBb] = sql(
      db(),
      "SELECT count(*), sum(CASE WHEN hero_all_in = 1 AND site <> 'winamax' THEN hero_all_in_ev * 1.0 / big_blind ELSE hero_net_bb END) FROM hands WHERE format = 'cash' AND currency = 'usd'",
    )
      .split('|')
      .map(Number);
    const shown = Number((await ui.tile('evWinRate')).replace(/[^\d.,+-]/g, '').replace(',', '.'));
    if (LANGUAGE === 'en') assert.ok(Math.abs(shown - (evBb / hands) * 100) < 0.06, `${shown} against ${(evBb / hands) * 100}`);
  });

  test('Where you win, Sessions and time and the Leak finder fit the window, their EV column filled', async () => {
    await ui.tab(t('Where you win'), '[data-grouped-table="position"]');
    await until('the EV column', async () => (await ui.text('[data-grouped-table] [data-row="total"] [data-cell="evBbPer100"]')) !== PENDING_MARK);
    assert.equal(await ui.fitsWidth(), true);
    assert.equal(await page.evaluate(() => document.querySelector('[data-grouped-table] .overflow-x-auto').scrollWidth <= document.querySelector('[data-grouped-table] .overflow-x-auto').clientWidth), true);
    await ui.rest('[data-grouped-table] [data-column="evBbPer100"] [data-explained]');
    await until('the column explained', () => ui.has('[role="tooltip"]'));
    await page.screenshot({ path: join(pictures, `reports-where-explained-${LANGUAGE}.png`) });
    await ui.picture('where');
    await ui.tab(t('Sessions and time'), '[data-grouped-table="month"]');
    await ui.picture('time');
    await ui.tab(t('Leak finder'), '[data-leak-table]');
    assert.equal(await page.evaluate(() => document.querySelectorAll('[data-leak]').length), 11);
    await ui.picture('leaks');
    await ui.radio(t('Game'), t('Tournaments'));
    await ui.tab(t('Tournaments'), '[data-tournament-table]');
    await ui.picture('tournaments');
    await ui.radio(t('Game'), t('Cash'));
    await until('Cash again', async () => (await page.evaluate(() => document.querySelector('[data-reports-page]').dataset.game)) === 'cash');
  });

  test('an all-in appended to the watched file gets its worth', async () => {
    await ui.tab(t('Results'), '[data-result-tiles]');
    const id = appendAllInToWatchedFolder(folders);
    await until('the watched all-in stored', () => evOf(id) !== '', 45000, 250);
    await until('its worth kept', () => evOf(id) !== 'null', 30000, 250);
    const worth = Number(evOf(id));
    // 4,000 runs of aces against kings: near 0.82 × 400 − 200 cents, the net being +200.
    assert.ok(worth > 110 && worth < 150, `${worth}`);
    assert.equal(sql(db(), `SELECT hero_net FROM hands WHERE site = 'pokerstars' AND id = ${id}`), '200');
  });

  test('the CSV of a table, in English and in German: a BOM, the separators and decimal marks of the language', ENGLISH_ONLY, async () => {
    await ui.tab(t('Where you win'), '[data-grouped-table="position"]');
    await until('the EV column', async () => (await ui.text('[data-grouped-table] [data-row="total"] [data-cell="evBbPer100"]')) !== PENDING_MARK);
    // GGPoker's hands are in the store: with every site chosen no file is offered.
    assert.equal(await ui.has('[data-grouped-table] [data-export]'), false);
    await ui.choose(t('Poker site'), 'pokerstars');
    await until('the PokerStars rows', () => ui.has('[data-grouped-table] [data-export]'));
    const rowsShown = () =>
      page.evaluate(() => [...document.querySelectorAll('[data-grouped-table] tr[data-row]')].map((row) => row.querySelector('td').textContent.trim()));
    // The hand the check before appended can still reach the table while the file is saved: a
    // save whose table changed meanwhile is made again.
    let english;
    let shownRows;
    for (let attempt = 0; attempt < 3; attempt++) {
      const before = await rowsShown();
      await until('the export ready', async () => (await page.evaluate(() => document.querySelector('[data-grouped-table] [data-export]')?.dataset.export)) === 'ready', 20000);
      english = await savedCsv('[data-grouped-table]', `where-en-${attempt}.csv`);
      shownRows = await rowsShown();
      if (JSON.stringify(before) === JSON.stringify(shownRows)) break;
    }
    assert.deepEqual([...english.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const lines = csvLines(english.toString('utf8'), ',');
    assert.deepEqual(lines[0], ['Position', 'Hands', 'Result (USD)', 'Result (bb)', 'bb/100', 'EV bb', 'EV bb/100', 'Saw flop %', 'Showdown %', 'Won at showdown %']);
    assert.deepEqual(
      lines.slice(1).map((line) => line[0]),
      shownRows,
    );
    const total = lines.at(-1);
    assert.equal(Number(total[1]), lines.slice(1, -1).reduce((sum, line) => sum + Number(line[1]), 0));
    assert.match(total[3], /^-?\d+\.\d\d$/);
    assert.match(total[5], /^-?\d+\.\d\d$/);
    assert.equal(total[1], (await ui.text('[data-grouped-table] [data-row="total"] [data-cell="hands"]')).replace(/,/g, ''));

    await mainPage(app, 'de');
    await ui.open('reports');
    await until('the table in German', () => ui.has('[data-grouped-table="position"] [data-row="total"]'));
    const german = await savedCsv('[data-grouped-table]', 'where-de.csv');
    assert.deepEqual([...german.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const deLines = csvLines(german.toString('utf8'), ';');
    assert.equal(deLines[0].length, 10);
    const deTotal = deLines.at(-1);
    assert.equal(deTotal[3], total[3].replace('.', ','));
    assert.equal(deTotal[5], total[5].replace('.', ','));
    assert.equal(deTotal[1], total[1]);
    await mainPage(app, LANGUAGE);
    await ui.open('reports');
    await ui.choose(t('Poker site'), '');
  });

  test('a Winamax client open stops the rounds, hides the EV and the leak finder; closed, the rounds go on', async () => {
    await ui.tab(t('Results'), '[data-result-tiles]');
    const stop = fakeClient(folders, display.display, 'Winamax', 'Winamax.exe', tableProgram);
    let id;
    try {
      await until('Winamax seen running', async () => (await ui.answer('poker_clients_running', {})).includes('winamax'), 20000, 250);
      await until('the EV hidden', async () => (await ui.tile('evWinRate')) === PENDING_MARK, 20000);
      assert.equal(await ui.text('[data-tile="luck"] [data-tile-value] + div'), t('All-in EV hidden while Winamax, Party Poker or another client banning equity is open'));
      await ui.picture('restricted');
      await ui.tab(t('Leak finder'), '[data-leaks-hidden]');
      assert.equal(await ui.has('[data-leak-table]'), false);
      await ui.tab(t('Results'), '[data-result-tiles]');
      id = appendAllInToWatchedFolder(folders);
      await until('the watched all-in stored', () => evOf(id) !== '', 45000, 250);
      await page.waitForTimeout(3000);
      assert.equal(evOf(id), 'null');
      if (LANGUAGE === 'en') {
        await ui.tab(t('Where you win'), '[data-grouped-table="position"]');
        await ui.choose(t('Poker site'), 'pokerstars');
        await until('the file offered', () => ui.has('[data-grouped-table] [data-export]'));
        const lines = csvLines((await savedCsv('[data-grouped-table]', 'where-restricted.csv')).toString('utf8'), ',');
        assert.equal(lines[0].includes('EV bb'), false);
        assert.equal(lines[0].length, 8);
        await ui.choose(t('Poker site'), '');
        await ui.tab(t('Results'), '[data-result-tiles]');
      }
    } finally {
      stop();
    }
    await until('Winamax gone', async () => !(await ui.answer('poker_clients_running', {})).includes('winamax'), 20000, 250);
    await until('its worth kept', () => evOf(id) !== 'null', 30000, 250);
    await until('the EV shown again', async () => (await ui.tile('evWinRate')) !== PENDING_MARK, 20000);
  });
});

describe('the Reports page over tournaments only, and over no hands', NO_CORPUS, () => {
  let display;
  let app;
  let page;
  const ui = pageOf(() => page);

  before(async () => {
    display = await startDisplay();
  });
  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('tournaments only: no Game filter, the Tournaments tab; a stored unknown tab opens Results', async () => {
    const folders = freshHome();
    buildTournamentStore(binary, folders);
    const settings = join(folders.data, 'tarvo-hud', 'settings.json');
    writeFileSync(settings, JSON.stringify({ reports: { introDone: true, view: { tab: 'habits', game: 'cash', period: 'all' } } }));
    app = await startApp({ binary, display: display.display, folders });
    page = await sized(app, display);
    await ui.open('reports');
    await until('the tiles', () => ui.has('[data-result-tiles]'), 60000);
    assert.equal(await page.evaluate(() => document.querySelector('[data-reports-page]').dataset.tab), 'results');
    assert.equal(await page.evaluate(() => document.querySelector('[data-reports-page]').dataset.game), 'tournament');
    assert.equal(await ui.radios(t('Game')), null);
    assert.deepEqual(await ui.radios(t('Reports')), [t('Results'), t('Where you win'), t('Sessions and time'), t('Tournaments'), t('Leak finder')]);
    await ui.tab(t('Tournaments'), '[data-tournament-table]');
    assert.ok(await page.evaluate(() => document.querySelectorAll('[data-buy-in]').length) >= 1);
    assert.equal(await ui.fitsWidth(), true);
    await ui.picture('tournaments-only');
    await app.stop();
    app = null;
  });

  test('no hands: the empty state offers the import', async () => {
    app = await startApp({ binary, display: display.display, folders: freshHome() });
    page = await sized(app, display);
    await ui.open('reports');
    await until('the empty state', async () => (await page.evaluate(() => document.body.innerText)).includes(t('No reports yet')));
    assert.equal(await ui.has('[data-reports-filters]'), false);
    await ui.picture('empty');
    await page.evaluate((label) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === label).click(), t('Import hands'));
    await until('the import page', () => page.evaluate(() => document.querySelector('main')?.dataset.page === 'import'));
  });
});
