// End-to-end checks of the Statistics and Hand matrix pages over the Hands page's store of the
// corpus hands (its GGPoker, PokerStars and Winamax cash hands) and the corpus's PokerStars
// tournament hands imported through the application: the lessons to the last one (saved), the
// explorer, the Gauges and the Table views against `hero_statistics` (the usual ranges of the
// table size with most hands), a position head opening the Hands page on that position, the
// page beside a running PokerStars client (no usual ranges, no verdict colours), the matrix's
// squares against `hand_matrix` for every position and the early one, a hand's "Show these
// hands", and a damaged `statistics` section read key by key (the skip button then opens the
// Table view). The time from a view switch, a metric switch and a key in the explorer's search
// to the next frame is printed. Pictures of every view go to $TARVO_E2E_PICTURES (default: a
// folder in the temporary home).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
//   TARVO_CORPUS_DIR  the hand histories (default: ../shared/corpus/hh beside the checkout)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { buildHandsStore, corpusRoot, HAND_FILTER_DEFAULTS } from './hands_store.mjs';
import { findFile, freshHome, LANGUAGE, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { mainWindowId, settled } from './main_window.mjs';
import { invoke, TABLES } from './overlay_app.mjs';
import { SITES, startTable, WINE_USER, x } from './overlay_tables.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const tableProgram = process.env.TARVO_X_TABLE_WINDOW ?? join(dirname(binary), 'tests', 'x_table_window');

const corpus = corpusRoot();
const skip = corpus ? false : 'no corpus of hand histories here';
const t = shownSentence;
const RANGES_HIDDEN = 'The usual ranges, and where your numbers fall against them, are hidden while a poker client is open.';
const POSITIONS = ['ep', 'mp', 'co', 'btn', 'sb', 'bb'];
const RATIOS = new Set(['af', 'afFlop', 'afTurn', 'afRiver']);

describe('the Statistics and Hand matrix pages', { skip }, () => {
  let display;
  let app;
  let page;
  let pictures;
  let settingsPath = null;
  const stored = () => {
    settingsPath ??= findFile(app.folders.data, 'settings.json');
    return settingsPath && existsSync(settingsPath) ? JSON.parse(readFileSync(settingsPath, 'utf8')) : {};
  };
  const call = (command, args) => invoke(page, command, args);
  const answer = async (command, args) => {
    const got = await call(command, args);
    assert.equal(got.ok, true, got.error);
    return got.value;
  };
  const has = (selector) => page.evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  const click = (selector) => page.locator(selector).first().click({ force: true });
  // A segmented control's option, by the control's label and the option's text.
  const segment = (label, option) =>
    page.evaluate(
      ([l, o]) => {
        const found = [...document.querySelectorAll(`[role="radiogroup"][aria-label="${l}"] [role="radio"]`)].find(
          (b) => b.textContent.trim() === o,
        );
        found?.click();
        return Boolean(found);
      },
      [label, option],
    );
  const choose = (label, value) => page.locator(`select[aria-label="${label}"]`).selectOption(value, { force: true });
  const picture = async (name, { pointerAway = true } = {}) => {
    // The pointer off the page's content, so that no resting tip covers the picture.
    if (pointerAway) await page.mouse.move(1, 1);
    await page.waitForTimeout(100);
    await settled(page);
    await page.screenshot({
      path: join(pictures, `statistics-${name}-${LANGUAGE}.png`),
    });
  };
  const open = async (id) => {
    await click(`nav [data-nav="${id}"]`);
    await until(`the page ${id}`, () => page.evaluate((p) => document.querySelector('main')?.dataset.page === p, id));
  };
  // The milliseconds from an act in the page to the frame after it, once `selector` is there:
  // ['radio', text] presses the option of that text, ['type', selector, text] types into a field.
  const timed = (act, selector) =>
    page.evaluate(
      async ([[kind, a, b], sel]) => {
        const start = performance.now();
        if (kind === 'radio') [...document.querySelectorAll('[role="radio"]')].find((r) => r.textContent.trim() === a).click();
        else {
          const input = document.querySelector(a);
          Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, b);
          input.dispatchEvent(new Event('input', { bubbles: true }));
        }
        for (;;) {
          await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
          if (document.querySelector(sel)) return performance.now() - start;
          if (performance.now() - start > 10000) throw new Error(`no ${sel}`);
        }
      },
      [act, selector],
    );
  const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
  const printTimes = (what, times) =>
    console.log(`${what}, to the next frame: median ${median(times).toFixed(1)} ms of ${times.map((ms) => ms.toFixed(1)).join(', ')}`);
  // The page's own number formats.
  const formats = (values) =>
    page.evaluate((list) => {
      const locale =
        document.documentElement.lang === 'en' ? 'en-US' : document.documentElement.lang === 'pt' ? 'pt-PT' : document.documentElement.lang;
      return list.map(([value, digits]) =>
        value === null
          ? '–'
          : value === Infinity
            ? '∞'
            : new Intl.NumberFormat(locale, {
                minimumFractionDigits: digits,
                maximumFractionDigits: digits,
              }).format(value),
      );
    }, values);
  // A statistic as the Table view writes it: a percent whole, a ratio to one decimal.
  const shownValues = (stat, pairs) =>
    formats(
      pairs.map((pair) => {
        const ratio = RATIOS.has(stat);
        if (!pair || pair.total === 0) return [ratio && pair?.count > 0 ? Infinity : null, 0];
        return ratio ? [pair.count / pair.total, 1] : [(pair.count / pair.total) * 100, 0];
      }),
    );
  // The page's arguments of `hero_statistics` while every table and all time are counted.
  const statisticsFor = async (game, most) =>
    answer('hero_statistics', {
      game,
      seats: null,
      most,
      period: 'all',
      preferred: null,
      money: (await page.evaluate(() => document.querySelector('[data-statistics-page]')?.dataset.money)) || null,
      site: null,
    });

  // The application on `folders`, its main window 1440 × 900 at the screen's corner.
  const start = async (folders) => {
    app = await startApp({ binary, display: display.display, folders, env: { USER: WINE_USER } });
    page = await mainPage(app);
    const id = await until('the main window', () => mainWindowId(display.display));
    x(display.display, 'xdotool', ['windowmove', '--sync', id, '0', '0']);
    x(display.display, 'xdotool', ['windowsize', '--sync', id, '1440', '900']);
    await until('the window 1440 wide', () => page.evaluate(() => window.innerWidth >= 1400));
  };
  // The first number of the Hands page's "… of … match" and the second.
  const matching = async () => {
    const match = await text('[data-hands-match]');
    const numbers = [...(match ?? '').matchAll(/\d[\d\s\u00a0.,]*\d|\d/g)].map((m) => Number(m[0].replace(/\D/g, '')));
    return numbers.length === 2 ? { total: numbers[0], all: numbers[1] } : null;
  };

  // The Hands page's rows once they are the first page `hands_page` answers for `filter`.
  const listsAsHandsPage = async (what, filter) => {
    const size = Number(await page.evaluate(() => document.querySelector('[data-hands-page]')?.dataset.pageSize));
    const asked = await answer('hands_page', { filter: { ...HAND_FILTER_DEFAULTS, ...filter }, order: 'newest', page: 0, size });
    const expected = JSON.stringify(asked.hands.map((hand) => ({ site: hand.site, id: hand.id })));
    await until(
      what,
      async () =>
        JSON.stringify(
          await page.evaluate(() =>
            [...document.querySelectorAll('[data-hand-row]')].map((row) => ({ site: row.dataset.site, id: Number(row.dataset.handRow) })),
          ),
        ) === expected && (await matching())?.total === asked.total,
    );
    return asked;
  };

  before(async () => {
    display = await startDisplay();
    const folders = freshHome();
    // A PokerStars install whose program a check runs as the client.
    const client = SITES.pokerstars.program(folders);
    mkdirSync(dirname(client), { recursive: true });
    copyFileSync(tableProgram, client);
    chmodSync(client, 0o755);
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    buildHandsStore(binary, folders);
    await start(folders);
    // The PokerStars tournament hands too, their heroes the user's own.
    const tournaments = join(corpus, 'pokerstars', 'tournament');
    if (existsSync(tournaments)) {
      const names = new Set();
      for (const file of readdirSync(tournaments)) {
        for (const m of readFileSync(join(tournaments, file), 'latin1').matchAll(/^Dealt to (.+?) \[/gm)) names.add(m[1]);
      }
      for (const name of names)
        await answer('add_screen_name', {
          name,
          ownAccount: true,
          site: 'pokerstars',
        });
      await answer('import_hands', { paths: [tournaments] });
    }
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('the lessons, one to the last, are saved, and then the stat explorer opens', async () => {
    await open('hero-statistics');
    await until('the first lesson', () => has('[data-lessons][data-lesson="0"]'));
    await picture('lesson-0');
    for (let lesson = 1; lesson <= 7; lesson++) {
      await click('[data-lesson-next]');
      await until(`lesson ${lesson}`, () => has(`[data-lessons][data-lesson="${lesson}"]`));
      if (lesson === 4 || lesson === 7) await picture(`lesson-${lesson}`);
    }
    await click('[data-lesson-next]');
    await until('the explorer', () => has('[data-explorer]'));
    await until('the lessons in settings.json', () => stored().statistics?.lessonsDone === true, 10000);
    assert.deepEqual(stored().statistics.lessonsFinished, [0, 1, 2, 3, 4, 5, 6, 7]);
    assert.equal(await page.evaluate(() => document.querySelector('[data-statistics-page]').dataset.mode), 'beginner');

    // A stat chosen shows its card, its value from the answer.
    const overall = (await statisticsFor('cash', true)).overall;
    await click('[data-explorer-stat="pfr"]');
    await until('the PFR card', () => page.evaluate(() => document.querySelector('[data-stat-detail]')?.dataset.statDetail === 'pfr'));
    const pair = overall.pfr;
    const [value] = await formats([[(pair.count / pair.total) * 100, 0]]);
    assert.ok((await text('[data-stat-detail] [data-value]')).includes(value), await text('[data-stat-detail] [data-value]'));
    await picture('explorer');

    // A key in the search: the list keeps the stats whose words hold it.
    const keys = [];
    for (const typed of ['s', 'sh', 'sho', 'show', 'showd'])
      keys.push(await timed(['type', '[data-explorer] input', typed], '[data-explorer]'));
    keys.push(await timed(['type', '[data-explorer] input', 'zz-none'], '[data-no-match]'));
    printTimes("a key in the explorer's search", keys);
    assert.equal(await has('[data-explorer-stat]'), false);
  });

  test('the Gauges and the Table views show hero_statistics at the table size with most hands', async () => {
    // The answers at hand: each view drawn from one, five times.
    const gauges = [];
    const tables = [];
    for (let i = 0; i < 5; i++) {
      gauges.push(await timed(['radio', t('Gauges')], '[data-view="gauges"] [data-gauge]'));
      tables.push(await timed(['radio', t('Table view')], '[data-view="table"] [data-stats-table]'));
    }
    printTimes('the Gauges view drawn from its answer', gauges);
    printTimes('the Table view drawn from its answer', tables);
    await segment(t('How the page shows your stats'), t('Gauges'));
    await until('the colours in the header', () => has('[data-statistics-page] [data-by-position]'));
    await picture('gauges');
    await page.evaluate(() => document.querySelector('main').scrollTo({ top: 10000 }));
    await picture('gauges-by-position');
    await page.evaluate(() => document.querySelector('main').scrollTo({ top: 0 }));

    await segment(t('How the page shows your stats'), t('Table view'));
    await until('the Table view', () => has('[data-view="table"] [data-stats-table]'));
    await until('the Table view in settings.json', () => stored().statistics?.mode === 'expert', 10000);

    // "Most": the usual ranges of the table size with most of the hands, for cash games and for
    // tournaments.
    const compare = async (game) => {
      const got = await statisticsFor(game, true);
      const most = [...got.handsBySeats].sort((a, b) => b.hands - a.hands)[0].seats;
      assert.equal(got.seats, most, JSON.stringify(got.handsBySeats));
      assert.equal(await text(`[data-fact="${t('Table')}"] span:last-child`), most === 2 ? t('Heads-up') : `${most}-max`);
      assert.equal(await text(`[data-fact="${t('Hands')}"] span:last-child`), (await formats([[got.inPeriod.hands, 0]]))[0]);
      const rows = await page.evaluate(() => [...document.querySelectorAll('[data-stats-table] [data-row]')].map((row) => row.dataset.row));
      assert.equal(rows.length, 22);
      for (const stat of rows) {
        const pairs = [got.overall[stat], ...POSITIONS.map((group) => got[group]?.[stat])];
        const cells = await page.evaluate(
          ([s, groups]) => ['all', ...groups].map((g) => document.querySelector(`[data-cell="${s}:${g}"]`)?.textContent),
          [stat, POSITIONS],
        );
        assert.deepEqual(cells, await shownValues(stat, pairs), `${game} ${stat}`);
        if (!RATIOS.has(stat)) {
          const pair = got.overall[stat] ?? { count: 0, total: 0 };
          const counts = await formats([
            [pair.count, 0],
            [pair.total, 0],
          ]);
          assert.equal(await text(`[data-sample="${stat}"]`), counts.join('/'), `${game} ${stat}`);
        }
      }
      // Against the ranges: the usual column, and overall values in the verdict colours.
      assert.ok(await has('[data-usual-head]'));
      const coloured = await page.evaluate(
        () => [...document.querySelectorAll('[data-cell$=":all"]')].filter((cell) => /\btext-(cold|hot)\b/.test(cell.className)).length,
      );
      assert.ok(coloured > 0, `${game}: no value coloured against its range`);
      return { most, usual: await page.evaluate(() => [...document.querySelectorAll('[data-usual]')].map((cell) => cell.textContent)) };
    };
    const compareIn = async (game) => {
      await segment(t('Game'), game === 'cash' ? t('Cash') : t('Tournaments'));
      await until(`the ${game} answer`, async () => {
        const got = await statisticsFor(game, true);
        return (await text(`[data-fact="${t('Hands')}"] span:last-child`)) === (await formats([[got.inPeriod.hands, 0]]))[0];
      });
      return compare(game);
    };
    const tournaments = await compareIn('tournament');
    assert.equal(tournaments.usual.length, 22);
    await picture('table-tournaments');
    const { most, usual } = await compareIn('cash');
    await picture('table');

    // The same size chosen: the same ranges; all tables: "All tables" counted.
    await choose(t('Table size'), String(most));
    await until(`the table at ${most} seats`, async () => (await text(`[data-fact="${t('Table')}"] span:last-child`)) !== null);
    await until(
      'the same ranges',
      async () =>
        JSON.stringify(await page.evaluate(() => [...document.querySelectorAll('[data-usual]')].map((cell) => cell.textContent))) ===
        JSON.stringify(usual),
    );
    await choose(t('Table size'), 'all');
    await until('all tables counted', async () => (await text(`[data-fact="${t('Table')}"] span:last-child`)) === t('All tables'));
    // The size with most hands, now chosen by its number, for the checks that follow.
    await choose(t('Table size'), String(most));
    await until(`${most} seats again`, async () => (await text(`[data-fact="${t('Table')}"] span:last-child`)) !== t('All tables'));
  });

  test('the early-position head opens the Hands page on those hands', async () => {
    const got = await statisticsFor('cash', true);
    await click('[data-position-head="ep"] button');
    await until('the Hands page', () => has('[data-hands-page]'));
    // The hands at early position at that size that the answer counted, of all the user's hands.
    const listed = await listsAsHandsPage('the early-position hands', {
      game: 'cash',
      position: 'early',
      seats: String(got.seats),
      money: got.money,
    });
    assert.equal(listed.total, got.ep.hands);
    assert.ok(listed.total > 0 && (await matching()).all > listed.total);
    await picture('hands-early-position');
    await open('hero-statistics');
    await until('the Table view again', () => has('[data-view="table"] [data-stats-table]'));
  });

  test('beside a running PokerStars client the usual ranges and verdict colours go', async () => {
    const client = await startTable(display.display, SITES.pokerstars.program(app.folders), SITES.pokerstars.title, TABLES.pokerstars);
    try {
      await until(
        'the PokerStars client running',
        async () => (await call('poker_clients_running', {})).value?.includes('pokerstars'),
        20000,
      );
      await until('no usual column', async () => !(await has('[data-usual-head]')), 20000);
      assert.equal(await has('[data-usual]'), false);
      assert.equal(await has('[data-legend]'), false);
      const coloured = await page.evaluate(
        () =>
          [...document.querySelectorAll('[data-stats-table] [data-cell]')].filter((cell) => /\btext-(cold|hot)\b/.test(cell.className))
            .length,
      );
      assert.equal(coloured, 0);
      assert.ok((await text('[data-footnote]')).includes(t(RANGES_HIDDEN)), await text('[data-footnote]'));
      await picture('table-client-open');
      await segment(t('How the page shows your stats'), t('Gauges'));
      await until('the gauges', () => has('[data-view="gauges"] [data-gauge]'));
      assert.equal(await has('[data-band-label]'), false);
      await segment(t('How the page shows your stats'), t('Table view'));
      await until('the Table view', () => has('[data-view="table"]'));
    } finally {
      client.stop();
    }
    await until('the usual column back', () => has('[data-usual-head]'), 20000);
  });

  test('the matrix shows hand_matrix for every position and the early one, and a hand opens its hands', async () => {
    await open('hand-matrix');
    await until('the matrix', () => has('[data-hand-grid="net"] [data-hand="AA"]'));
    await picture('matrix');
    const squares = () =>
      page.evaluate(() =>
        Object.fromEntries(
          [...document.querySelectorAll('[data-hand-grid] [data-hand]')].map((square) => [
            square.dataset.hand,
            square.querySelectorAll('span')[1]?.textContent ?? null,
          ]),
        ),
      );
    const expected = async (rows) => {
      const counts = await formats(rows.map((row) => [row.dealt, 0]));
      return Object.fromEntries(rows.map((row, i) => [row.hand, `×${counts[i]}`]));
    };
    const metrics = [];
    for (let i = 0; i < 2; i++) {
      metrics.push(await timed(['radio', t('Per hand (bb)')], '[data-hand-grid="perHand"]'));
      metrics.push(await timed(['radio', t('Net won (bb)')], '[data-hand-grid="net"]'));
    }
    metrics.push(await timed(['radio', t('Times dealt')], '[data-hand-grid="dealt"]'));
    printTimes('a metric switch of the matrix', metrics);
    const every = await answer('hand_matrix', {
      game: 'all',
      position: 'all',
      site: null,
    });
    assert.ok(every.length > 20, `${every.length} hands`);
    const shownSquares = Object.fromEntries(Object.entries(await squares()).filter(([, number]) => number !== null));
    assert.deepEqual(shownSquares, await expected(every));
    assert.equal(Object.keys(await squares()).length, 169);

    await choose(t('Position'), 'ep');
    const early = await answer('hand_matrix', {
      game: 'all',
      position: 'ep',
      site: null,
    });
    const earlyShown = await expected(early);
    assert.notEqual(JSON.stringify(early), JSON.stringify(every), 'the early position deals as every position');
    const sorted = (shown) => JSON.stringify(Object.entries(shown).sort(([a], [b]) => (a < b ? -1 : 1)));
    await until('the early-position squares', async () => {
      const now = Object.fromEntries(Object.entries(await squares()).filter(([, number]) => number !== null));
      return sorted(now) === sorted(earlyShown);
    });
    await choose(t('Position'), 'all');
    await until('every position again', async () => Object.values(await squares()).filter((n) => n !== null).length === every.length);

    // AKs, or the hand dealt most when it never was: its numbers, then its hands.
    const hand = every.find((row) => row.hand === 'AKs') ?? [...every].sort((a, b) => b.dealt - a.dealt)[0];
    await click(`[data-hand-grid] [data-hand="${hand.hand}"]`);
    await until('its card', () => page.evaluate((h) => document.querySelector('[data-hand-detail]')?.dataset.handDetail === h, hand.hand));
    await picture('matrix-hand', { pointerAway: false });
    await page.evaluate(
      (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === label).click(),
      t('View as table'),
    );
    await until('the table of hands', () => has('[data-matrix-table] [data-matrix-row]'));
    assert.equal(await page.evaluate(() => document.querySelectorAll('[data-matrix-table] [data-matrix-row]').length), every.length);
    await picture('matrix-table');
    await page.evaluate(
      (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === label).click(),
      t('Show these hands'),
    );
    await until('the Hands page', () => has('[data-hands-page]'));
    const listed = await listsAsHandsPage(`the hands of ${hand.hand}`, { heroCards: hand.hand });
    assert.equal(listed.total, hand.dealt);
    await picture('hands-of-a-starting-hand');
  });

  test('a damaged statistics section opens on the defaults key by key, and the skip opens the Table view', async () => {
    const folders = app.folders;
    app.home = null;
    await app.stop();
    const settings = JSON.parse(readFileSync(settingsPath, 'utf8'));
    settings.statistics = {
      game: 'tournament',
      seats: 11,
      lessonsDone: 'yes',
      lessonsFinished: [7, 3, 3, -1, 'x'],
      mode: 'wizard',
      period: { from: '2026-02-30', to: '2026-03-01' },
      money: 12,
      site: 'nowhere',
      colors: { cold: '#A0B1C2', hot: 'red' },
    };
    writeFileSync(settingsPath, JSON.stringify(settings, null, 2));
    await start(folders);
    await open('hero-statistics');
    await until('the lessons', () => has('[data-lessons]'));
    // Tournaments kept, 3 and 7 finished, the rest the defaults.
    assert.equal(
      await page.evaluate(
        (l) => document.querySelector(`[role="radiogroup"][aria-label="${l}"] [aria-checked="true"]`)?.textContent,
        t('Game'),
      ),
      t('Tournaments'),
    );
    const finished = await page.evaluate(() => [...document.querySelectorAll('[data-finished]')].length);
    assert.equal(finished, 2);
    assert.equal(
      await page.locator(`select[aria-label="${t('Table size')}"]`).inputValue(),
      String((await statisticsFor('tournament', true)).seats ?? 'all'),
    );
    assert.equal(await page.locator(`select[aria-label="${t('Poker site')}"]`).inputValue(), '');
    await click('[data-lesson-skip]');
    await until('the Table view', () => has('[data-view="table"]'));
    await until(
      'the skip in settings.json',
      () => stored().statistics?.lessonsDone === true && stored().statistics?.mode === 'expert',
      10000,
    );
    await picture('table-after-skip');
  });
});
