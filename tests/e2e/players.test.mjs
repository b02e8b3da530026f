// End-to-end checks of the Players page: the real application under Xvfb over the store of the
// corpus's hands (hands_store.mjs: PokerStars and Winamax hands of many opponents and a GGPoker
// bulk folder) plus one PokerStars hand with a player named like markup. The rows are checked
// against what `players_page` answers over the debugging connection, the panel against
// `get_player`, labels against `player_labels`; the calls the page makes are counted by the
// debug line each dispatched command writes. A second application with the overlay's test
// table checks that a note written on the page marks the player's panel over the table, and
// that a note saved from the table leaves the words typed in the profile's note form.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
//   TARVO_E2E_PICTURES    where the pictures go (default: a folder in the temporary folder)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { LANGUAGE, clickOn, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { buildHandsStore, corpusRoot, databasePath, HAND_FILTER_DEFAULTS } from './hands_store.mjs';
import { fakeClient, tableWindowProgram } from './fake_client.mjs';
import { settled, sizeMainWindow } from './main_window.mjs';
import { startWithTables } from './overlay_app.mjs';
import { HERO, SITES } from './overlay_tables.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const tableProgram = tableWindowProgram(binary);
const pictures = process.env.TARVO_E2E_PICTURES ?? join(tmpdir(), 'tarvo-e2e-pictures');
const SCREEN = { width: 2560, height: 1440 };
const NO_CORPUS = corpusRoot() ? {} : { skip: 'no corpus of hand histories here' };
const MARKUP_NAME = '<b>x</b>';
const OPPONENT_SITES = ['pokerstars', 'winamax'];
const DISPATCHED = /Command dispatched command="?players_page\b/g;

// What the page asks with its first choices, `change` laid over them.
const pageQuery = (change = {}) => ({
  search: '',
  minHands: 0,
  sort: 'hands',
  descending: true,
  label: null,
  notes: 'any',
  notedSince: null,
  site: null,
  sites: OPPONENT_SITES,
  ...change,
});

// Helpers over the main window's page `main()`.
function pageChecks(main) {
  const call = (command, args) => main().evaluate(([c, a]) => window.__TARVO_SHELL__.invoke(c, a), [command, args]);
  const has = (selector) => main().evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => main().evaluate((s) => document.querySelector(s)?.textContent.trim() ?? null, selector);
  const click = (selector) => clickOn(main(), selector);
  const rows = () =>
    main().evaluate(() =>
      [...document.querySelectorAll('[data-player-row]')].map((row) => ({ site: row.dataset.site, name: row.dataset.name })),
    );
  const answer = (query, seats = null) => call('players_page', { query, format: null, seats, page: 0, size: 100 });
  // The rows drawn once they are the first ones `players_page` answers for `query`.
  const rowsAre = async (what, query) => {
    const asked = await answer(query);
    await until(
      what,
      async () => {
        const shown = await rows();
        const expected = asked.players.slice(0, shown.length).map((p) => ({ site: p.site, name: p.name }));
        return shown.length > 0 && JSON.stringify(shown) === JSON.stringify(expected);
      },
      30000,
    );
    return asked;
  };
  const openRow = async (name) => {
    await main().evaluate((n) => {
      const row = [...document.querySelectorAll('[data-player-row]')].find((r) => r.dataset.name === n);
      if (!row) throw new Error(`no row of ${n}`);
      row.click();
    }, name);
    await until(`the panel of ${name}`, async () => (await text('[data-panel-name]')) === name, 30000);
  };
  const picture = async (name) => {
    mkdirSync(pictures, { recursive: true });
    await settled(main());
    const path = join(pictures, `players-${name}-${LANGUAGE}.png`);
    await main().screenshot({ path });
    console.log(`picture: ${path}`);
  };
  // What the user types into a box, over what it held.
  const typeInto = async (selector, typed, delay = 0) => {
    await main().evaluate((s) => {
      const box = document.querySelector(s);
      box.focus();
      box.select?.();
    }, selector);
    await main().keyboard.type(typed, { delay });
  };
  return { call, has, text, click, rows, answer, rowsAre, openRow, picture, typeInto };
}

// One PokerStars hand whose opponent's name is markup, in a folder of its own.
function markupHand() {
  const folder = mkdtempSync(join(tmpdir(), 'tarvo-markup-'));
  writeFileSync(
    join(folder, 'HH20261216 Markup - $0.01-$0.02 - USD No Limit Hold’em.txt'),
    SITES.pokerstars.hand().replaceAll('Villain6', MARKUP_NAME),
  );
  return folder;
}

describe('the Players page over the corpus hands', NO_CORPUS, () => {
  let display;
  let app;
  let main;
  const checks = pageChecks(() => main);
  const { call, has, text, click, rows, answer, rowsAre, openRow, picture, typeInto } = checks;
  const dispatched = () => app.log().match(DISPATCHED)?.length ?? 0;
  const sizeWindow = (width) => sizeMainWindow(display.display, main, width, SCREEN.height - 40);

  before(async () => {
    display = await startDisplay({ size: `${SCREEN.width}x${SCREEN.height}` });
    const folders = freshHome();
    buildHandsStore(binary, folders);
    execFileSync(join(dirname(binary), 'bench', 'import_hands'), ['--db', databasePath(folders), '--hero', HERO, markupHand()], {
      stdio: 'ignore',
    });
    app = await startApp({ binary, display: display.display, folders, env: { TARVO_HUD_LOG: 'info,tarvo_hud_lib::commands=debug' } });
    main = await mainPage(app);
    await call('add_screen_name', { name: 'Hero', ownAccount: true, site: 'pokerstars' });
    await sizeWindow(SCREEN.width);
    const rebuilding = shownSentence(
      'Bringing your hands up to date with this version: {{done}} of {{total}}. The pages show what is done so far.',
    ).split('{{')[0];
    await until('the hands brought up to date', () => main.evaluate((t) => !document.body.innerText.includes(t), rebuilding), 120000, 250);
    await click('[data-nav="players"]');
    await until('the first rows', () => has('[data-player-row]'), 30000);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('lists the opponents as players_page answers, never GGPoker’s "Hero"; the panel shows get_player', async () => {
    const first = await rowsAre('the first rows', pageQuery());
    assert.ok(first.total > 100, `only ${first.total} players`);
    assert.ok(first.players.every((p) => OPPONENT_SITES.includes(p.site)));
    // Without the sites the core would list the user's GGPoker hands as a player "Hero".
    const everySite = await answer(pageQuery({ sites: undefined }));
    assert.ok(
      everySite.players.some((p) => p.site === 'ggpoker' && p.name === 'Hero'),
      'the store has GGPoker’s Hero',
    );
    assert.ok(!(await rows()).some((row) => row.site === 'ggpoker'));
    assert.equal(await main.evaluate(() => document.querySelector('[data-players-page]').dataset.wide), 'true');
    assert.ok(await has('[data-player-panel="docked"] [data-panel-empty]'));
    await picture('wide-empty');

    const top = first.players[0];
    await openRow(top.name);
    const player = await call('get_player', { site: top.site, name: top.name, format: null, seats: null });
    const handsTile = await text(`[data-tile="${shownSentence('Hands together')}"]`);
    assert.equal(Number(handsTile.replace(/\D/g, '')), player.counters.hands);
    assert.equal(player.counters.hands, top.counters.hands);
    await until('the played-together section', () => has('[data-played-together] [data-hands-with-player]'), 30000);
    await picture('wide-player');

    // A sort by name, then back to hands.
    await click('[data-column="player"] button');
    await rowsAre('the rows by name', pageQuery({ sort: 'name', descending: false }));
    await click('[data-column="hands"] button');
    await rowsAre('the rows by hands', pageQuery());
  });

  test('one players_page call per burst of typing; / then the arrows and Enter move through the list', async () => {
    const name = (await rows())[3].name;
    const typed = [...name].slice(0, 3).join('').toLowerCase();
    await main.keyboard.press('Escape');
    await main.keyboard.press('/');
    await until('the search focused', () => main.evaluate(() => document.activeElement?.hasAttribute('data-players-search')));
    const before = dispatched();
    await main.keyboard.type(typed, { delay: 60 });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(dispatched() - before, 1, 'players_page calls for one burst of typing');
    const found = await rowsAre('the rows found', pageQuery({ search: typed }));
    assert.ok(found.players.some((p) => p.name === name));

    await main.keyboard.press('ArrowDown');
    await until('the first row active', () => has('[data-player-row="0"][data-active]'));
    await main.keyboard.press('ArrowDown');
    await until('the second row active', () => has('[data-player-row="1"][data-active]'));
    await main.keyboard.press('Enter');
    await until('its panel', async () => (await text('[data-panel-name]')) === found.players[1].name, 30000);
    await typeInto('[data-players-search]', '');
    await main.keyboard.press('Backspace');
    await rowsAre('every row again', pageQuery());
  });

  test('labels: two added in the editor (a pasted 30-character name keeps 24), one picked, reach player_labels and the filter', async () => {
    const top = (await rows())[0];
    const before = await call('player_labels', {});
    await openRow(top.name);
    await until('the picker', () => has('[data-label-picker] [role="radiogroup"]'), 20000);
    await main.evaluate(
      (label) => [...document.querySelectorAll('[data-label-picker] button')].find((b) => b.textContent.trim() === label).click(),
      shownSentence('Edit labels…'),
    );
    await until('the editor', () => has('[data-label-editor]'));
    const addLabel = () =>
      main.evaluate(
        (label) => [...document.querySelectorAll('[data-label-editor] button')].find((b) => b.textContent.trim() === label).click(),
        shownSentence('Add a label'),
      );
    await addLabel();
    await until('the first entry', () => has('[data-label-form="new-0"]'));
    await typeInto('[data-label-name]', 'Regs');
    await addLabel();
    await until('the second entry', () => has('[data-label-form="new-1"]'));
    const long = 'Loose aggressive from the club'; // 30 characters
    assert.equal(long.length, 30);
    await main.focus('[data-label-name]');
    await main.keyboard.insertText(long);
    assert.equal(await main.evaluate(() => document.querySelector('[data-label-name]').value), long.slice(0, 24));
    await picture('label-editor');
    await click('[data-save-labels]');
    await until('the editor closed', async () => !(await has('[data-label-editor]')), 20000);

    const stored = await call('player_labels', {});
    const names = stored.colors.map((c) => c.name);
    assert.ok(names.includes('Regs'), JSON.stringify(stored.colors));
    assert.ok(names.includes(long.slice(0, 24)), JSON.stringify(stored.colors));
    assert.equal(stored.colors.length, before.colors.length + 2);
    const regs = stored.colors.find((c) => c.name === 'Regs');

    // Picked in the panel: stored, its dot on the row and its filter listing the player.
    await main.evaluate(
      (label) => [...document.querySelectorAll('[data-label-picker] [role="radio"]')].find((b) => b.textContent.trim() === label).click(),
      'Regs',
    );
    await until('the label stored', async () => (await call('player_labels', {})).players[`${top.site}/${top.name}`] === regs.id, 20000);
    await until('the dot on the row', () =>
      main.evaluate(
        ([n, id]) => document.querySelector(`[data-player-row][data-name="${CSS.escape(n)}"] [data-label-dot="${id}"]`) !== null,
        [top.name, regs.id],
      ),
    );
    await click(`[data-label-button="${regs.id}"]`);
    const only = await rowsAre('the labelled rows', pageQuery({ label: regs.id }));
    assert.deepEqual(
      only.players.map((p) => p.name),
      [top.name],
    );
    await picture('label-filter');
    await click(`[data-label-button="${regs.id}"]`);
    await rowsAre('every row again', pageQuery());
  });

  test('with the PokerStars client open: no label dots, no picker and no "Showdowns"', async () => {
    const top = (await rows())[0];
    const stop = fakeClient(app.folders, display.display, 'PokerStars', 'PokerStars.exe', tableProgram);
    try {
      await until('PokerStars seen running', async () => (await call('poker_clients_running', {})).includes('pokerstars'), 20000, 250);
      await until('no dots', async () => !(await has('[data-players-page] [data-label-dot]')), 20000);
      assert.equal(await has('[data-label-filter]'), false);
      await openRow(top.name);
      assert.equal(await has('[data-label-picker] [role="radiogroup"]'), false);
      await click('[data-full-profile-button]');
      await until('the full profile', () => has('[data-full-profile] [data-tab="stats"]'), 20000);
      assert.equal(await has('[data-tab="showdowns"]'), false);
      await main.keyboard.press('Escape');
      await until('the profile closed', async () => !(await has('[data-full-profile]')));
    } finally {
      stop();
    }
    await until('the dots again', () => has('[data-players-page] [data-label-dot]'), 20000);
    await click('[data-full-profile-button]');
    await until('"Showdowns" again', () => has('[data-full-profile] [data-tab="showdowns"]'), 20000);
    await click('[data-tab="showdowns"]');
    const looking = shownSentence('Looking through the hands…');
    await until(
      'the shown hands read',
      () => main.evaluate((t) => !document.querySelector('[data-full-profile]').innerText.includes(t), looking),
      20000,
    );
    await picture('full-profile');
    await main.keyboard.press('Escape');
    await until('the profile closed', async () => !(await has('[data-full-profile]')));
  });

  test('a note typed in the panel is stored; its delete asks first', async () => {
    const top = (await rows())[1];
    await openRow(top.name);
    await typeInto('[data-note-box] textarea', 'Folds to 3-bets');
    await until(
      'the note stored',
      async () => (await call('get_player_notes', {}))?.[`${top.site}/${top.name}`]?.note === 'Folds to 3-bets',
      20000,
    );
    await until(
      'the row’s note mark',
      () =>
        main.evaluate((n) => document.querySelector(`[data-player-row][data-name="${CSS.escape(n)}"] [data-note-mark]`) !== null, top.name),
      20000,
    );
    await click('[data-note-delete]');
    await until('the question', () => has('[data-confirm-delete]'));
    await picture('note-delete');
    await click('[data-confirm-delete]');
    await until('the note gone', async () => !(await call('get_player_notes', {}))?.[`${top.site}/${top.name}`], 20000);
  });

  test('"Hands with this player" opens the Hands page on that player’s hands', async () => {
    const top = (await answer(pageQuery())).players[0];
    await openRow(top.name);
    await until('the played-together section', () => has('[data-hands-with-player]'), 30000);
    await click('[data-hands-with-player]');
    await until('the Hands page', () => has('[data-hands-page]'), 20000);
    const { pageSize } = await main.evaluate(() => ({ ...document.querySelector('[data-hands-page]').dataset }));
    const asked = await call('hands_page', {
      filter: { ...HAND_FILTER_DEFAULTS, site: top.site, player: top.name },
      order: 'newest',
      page: 0,
      size: Number(pageSize),
    });
    assert.equal(asked.total, top.counters.hands);
    const expected = JSON.stringify(asked.hands.map((h) => Number(h.id)));
    await until(
      'the player’s hands',
      async () =>
        JSON.stringify(
          await main.evaluate(() => [...document.querySelectorAll('[data-hand-row]')].map((r) => Number(r.dataset.handRow))),
        ) === expected,
      30000,
    );
    await click('[data-nav="players"]');
    // Back on the page its last list is drawn at once.
    await until('the rows again', () => has('[data-player-row]'), 2000);
  });

  test('a player named like markup shows as written', async () => {
    await typeInto('[data-players-search]', 'b>x');
    await rowsAre('the markup player', pageQuery({ search: 'b>x' }));
    assert.deepEqual(
      (await rows()).map((r) => r.name),
      [MARKUP_NAME],
    );
    assert.equal(await text('[data-player-row] [data-player-name]'), MARKUP_NAME);
    assert.equal(await has('[data-player-row] b'), false);
    await openRow(MARKUP_NAME);
    await typeInto('[data-players-search]', '');
    await main.keyboard.press('Backspace');
    await rowsAre('every row again', pageQuery());
  });

  test('narrower than 1,400 pixels the panel is a drawer, closed by Esc', async () => {
    await sizeWindow(1200);
    await until('the narrow page', () => main.evaluate(() => document.querySelector('[data-players-page]').dataset.wide === undefined));
    await main.keyboard.press('Escape');
    await until('no panel', async () => !(await has('[data-player-panel]')));
    await picture('narrow');
    await openRow((await rows())[2].name);
    await until('the drawer', () => has('[data-player-panel="drawer"]'));
    await picture('drawer');
    await main.keyboard.press('Escape');
    await until('the drawer closed', async () => !(await has('[data-player-panel]')));
    await sizeWindow(SCREEN.width);
  });
});

describe('the Players page with no hands', () => {
  let display;
  let app;
  let main;
  const { has, click, picture } = pageChecks(() => main);

  before(async () => {
    display = await startDisplay({ size: '1600x1000' });
    app = await startApp({ binary, display: display.display });
    main = await mainPage(app);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('"No players yet", whose button opens the Hands page', async () => {
    await click('[data-nav="players"]');
    await until(
      '"No players yet"',
      () => main.evaluate((t) => document.body.innerText.includes(t), shownSentence('No players yet')),
      30000,
    );
    assert.equal(await has('[data-players-filters]'), false);
    await picture('no-players');
    await main.evaluate(
      (label) => [...document.querySelectorAll('[data-players-page] button')].find((b) => b.textContent.trim() === label).click(),
      shownSentence('Go to Hands'),
    );
    await until('the Hands page', () => has('[data-hands-page]'), 20000);
  });
});

describe('the Players page beside the overlay’s test table', () => {
  let run;
  const { call, has, text, openRow, picture, typeInto } = pageChecks(() => run.main);

  before(async () => {
    run = await startWithTables({ binary });
    await run.main.evaluate(() => document.querySelector('[data-nav="players"]').click());
    await until('the table’s players', () => has('[data-player-row][data-name="Villain2"]'), 60000);
  });

  after(async () => {
    await run?.stop();
  });

  const markOf = (player) =>
    run.overlay.evaluate(
      (p) => document.querySelector(`[data-seat][data-player="${p}"] [data-note-mark]`)?.getAttribute('aria-label') ?? null,
      player,
    );

  test('a note typed in the panel marks the player’s panel over the table', async () => {
    await until(
      'the unmarked panel',
      async () => (await markOf('Villain2')) === shownSentence('No note on {{player}}').replace('{{player}}', 'Villain2'),
      30000,
    );
    await openRow('Villain2');
    await typeInto('[data-note-box] textarea', 'Limps a lot');
    await until(
      'the mark over the table',
      async () => (await markOf('Villain2')) === shownSentence('Your note on {{player}}').replace('{{player}}', 'Villain2'),
      30000,
    );
  });

  test('a note saved from the table meanwhile leaves the words typed in the profile’s note form', async () => {
    await openRow('Villain4');
    await run.main.evaluate(() => document.querySelector('[data-full-profile-button]').click());
    await until('the notes tab', () => has('[data-full-profile] [data-tab="notes"]'), 20000);
    await run.main.evaluate(() => document.querySelector('[data-tab="notes"]').click());
    await until('the note form', () => has('[data-note-form] textarea'));
    await typeInto('[data-note-form] textarea', 'Typed here, not saved yet');
    const saved = await run.overlay.evaluate(() =>
      window.__TARVO_SHELL__.invoke('set_player_note', { site: 'pokerstars', player: 'Villain4', note: 'Saved at the table' }),
    );
    assert.equal(saved.note, 'Saved at the table');
    await until('the stored note heard', async () => (await text('[data-tab="notes"]')) === `${shownSentence('Notes')} ✎`, 20000);
    assert.equal(await run.main.evaluate(() => document.querySelector('[data-note-form] textarea').value), 'Typed here, not saved yet');
    assert.equal((await call('get_player_notes', {}))['pokerstars/Villain4'].note, 'Saved at the table');
    await picture('note-form');
  });
});
