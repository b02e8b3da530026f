// End-to-end checks of the Dashboard: the real application under Xvfb over the Reports page's
// store of the corpus hands (reports_store.mjs: PokerStars, Winamax and GGPoker cash hands and
// PokerStars tournaments). The default widgets' figures are checked against what `dashboard`
// answers over the debugging connection, the regulars against `players_page` (GGPoker's
// "Hero", one of the user's names, never among them); a widget dragged, one added and one
// limited to Winamax are found under `dashboard` in settings.json and again after a restart;
// the table simulator gives the live pill; a 760-pixel viewport shows one column without
// handles; garbage under `dashboard` gives the default layout and keeps the other sections;
// beside the overlay's two test tables "Tables open" shows a tile for each.
// A fresh user without hands sees "No hands yet". Pictures (default, empty, editing, "Add
// widgets", all eighteen widgets, narrow) go to $TARVO_E2E_PICTURES.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_E2E_PICTURES    where the pictures go (default: a folder in the temporary folder)
import { after, afterEach, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { LANGUAGE, appDataFolder, clickOn, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { corpusRoot } from './hands_store.mjs';
import { settled, sizeMainWindow } from './main_window.mjs';
import { invoke, startWithTables } from './overlay_app.mjs';
import { buildReportsStore } from './reports_store.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const pictures = process.env.TARVO_E2E_PICTURES ?? join(tmpdir(), 'tarvo-e2e-pictures');
const NO_CORPUS = corpusRoot() ? {} : { skip: 'no corpus of hand histories here' };
const SCREEN = { width: 1920, height: 1200 };
const WINDOW = { width: 1600, height: 1100 };
const t = shownSentence;
const DEFAULT_WIDGETS = ['keyNumbers', 'resultsGraph', 'calendar', 'betaFeedback', 'recent', 'records'];
const CATALOGUE_SIZE = 18;
const TITLES = {
  regulars: 'Regulars',
  today: 'Today vs all time',
  recent: 'Recent sessions',
};

const ENGLISH_PLURALS = JSON.parse(readFileSync(new URL('../../web/src/i18n/english-plurals.json', import.meta.url), 'utf8'));
// A counted sentence as the pages show it for `count`.
function counted(key, count) {
  const form = new Intl.PluralRules(LANGUAGE === 'pt' ? 'pt-PT' : LANGUAGE).select(count);
  const text = LANGUAGE === 'en' ? ENGLISH_PLURALS[`${key}_${form}`] : t(`${key}_${form}`);
  return text.replace('{{count}}', String(count));
}

const settingsPath = (folders) => join(appDataFolder(folders), 'settings.json');
const storedSettings = (folders) => JSON.parse(readFileSync(settingsPath(folders), 'utf8'));

// The settings a run starts with: set up already, "Hero" (GGPoker's name for the user) among
// the user's names.
function writeSettings(folders, extra = {}) {
  mkdirSync(appDataFolder(folders), { recursive: true });
  writeFileSync(settingsPath(folders), JSON.stringify({ onboarded: true, screenNames: ['Hero'], ...extra }));
}

// Helpers over the main window's page `main()`.
function pageChecks(main) {
  const page = () => main();
  const call = async (command, args = {}) => {
    const got = await page().evaluate(
      ([c, a]) =>
        window.__TARVO_SHELL__.invoke(c, a).then(
          (value) => ({ ok: true, value }),
          (error) => ({ ok: false, error: String(error) }),
        ),
      [command, args],
    );
    assert.equal(got.ok, true, got.error);
    return got.value;
  };
  const has = (selector) => page().evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => page().evaluate((s) => document.querySelector(s)?.textContent.trim() ?? null, selector);
  const click = (selector) => clickOn(page(), selector);
  // The button whose text is `label` inside `within`.
  const press = (label, within = 'main') =>
    page().evaluate(
      ([l, w]) => {
        const button = [...document.querySelectorAll(`${w} button`)].find((b) => b.textContent.trim() === l);
        if (!button) throw new Error(`no button ${l}`);
        button.click();
      },
      [label, within],
    );
  const placed = () => page().evaluate(() => [...document.querySelectorAll('.dashboard-grid [data-widget]')].map((w) => w.dataset.widget));
  const boxes = () =>
    page().evaluate(() =>
      [...document.querySelectorAll('.dashboard-grid [data-widget]')].map((w) => {
        const r = w.getBoundingClientRect();
        return {
          widget: w.dataset.widget,
          left: Math.round(r.left),
          top: Math.round(r.top),
          width: Math.round(r.width),
        };
      }),
    );
  // `whole`: the viewport made as tall as the page's scrolled content for the picture.
  const picture = async (name, whole = false) => {
    mkdirSync(pictures, { recursive: true });
    const path = join(pictures, `dashboard-${name}-${LANGUAGE}.png`);
    const cdp = whole ? await page().context().newCDPSession(page()) : null;
    try {
      if (cdp) {
        const size = await page().evaluate(() => {
          const content = document.querySelector('main');
          return { width: window.innerWidth, height: window.innerHeight - content.clientHeight + content.scrollHeight };
        });
        await cdp.send('Emulation.setDeviceMetricsOverride', { ...size, deviceScaleFactor: 1, mobile: false });
        await until('the tall page', () => page().evaluate((h) => window.innerHeight === h, size.height));
      }
      await settled(page());
      if (cdp) {
        // Taken by the window itself: a picture this tall outlasts the driver's own wait.
        const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
        writeFileSync(path, Buffer.from(data, 'base64'));
      } else {
        await page().screenshot({ path });
      }
    } finally {
      if (cdp) {
        await cdp.send('Emulation.clearDeviceMetricsOverride');
        await cdp.detach();
      }
    }
    console.log(`picture: ${path}`);
  };
  const gridShown = () => until('the grid', () => has('[data-dashboard="grid"] .dashboard-grid [data-widget]'), 60000);
  const startEditing = async () => {
    await press(t('Edit layout'), '[data-edit-toolbar]');
    await until('edit mode', () => has('[data-edit-toolbar="editing"]'));
    await settled(page());
  };
  // Edit mode left, whatever a check left behind.
  const stopEditing = async () => {
    if (await has('[data-edit-toolbar="editing"]')) await press(t('Done'), '[data-edit-toolbar]');
    if (await has('[role="dialog"]')) await page().keyboard.press('Escape');
  };
  const openDialog = async () => {
    await press(t('Add widgets'));
    await until('the "Add widgets" dialog', () =>
      has(
        `[role="dialog"] [aria-label="${t('Add {{name}}').replace('{{name}}', t('Regulars'))}"], [role="dialog"] [aria-label="${t('Remove {{name}}').replace('{{name}}', t('Regulars'))}"]`,
      ),
    );
  };
  // A card of the dialog by its accessible name, "Add …" or "Remove …".
  const toggleCard = (verb, title) => click(`[role="dialog"] [aria-label="${t(`${verb} {{name}}`).replace('{{name}}', t(title))}"]`);
  const closeDialog = async () => {
    await page().keyboard.press('Escape');
    await until('the dialog closed', async () => !(await has('[role="dialog"]')));
  };
  return {
    call,
    has,
    text,
    click,
    press,
    placed,
    boxes,
    picture,
    gridShown,
    startEditing,
    stopEditing,
    openDialog,
    toggleCard,
    closeDialog,
  };
}

// The user's cash sessions and tournaments as the page reads them from the answer: the
// currency met most (first met on ties) and the entries in it.
function inCurrency(entries, currencyOf) {
  const counts = new Map();
  for (const e of entries) if (currencyOf(e)) counts.set(currencyOf(e), (counts.get(currencyOf(e)) ?? 0) + 1);
  const [money] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0] ?? [null];
  return { money, entries: entries.filter((e) => currencyOf(e) === money) };
}

// The entries of the period in force while none is picked: the last 30 days when one of them
// started in them, else all.
const THIRTY_DAYS_MS = 2_592_000_000;
function inPeriodInForce(entries) {
  const since = Date.now() - THIRTY_DAYS_MS;
  return entries.some((e) => e.startedMs >= since) ? entries.filter((e) => e.startedMs >= since) : entries;
}

// Money and numbers as the pages write them, in the page's own locale.
function formatted(main, values) {
  return main.evaluate((v) => {
    const lang = document.documentElement.lang;
    const locale = lang === 'en' ? 'en-US' : lang === 'pt' ? 'pt-PT' : lang;
    const symbols = { eur: '€', usd: '$', gbp: '£', cad: 'C$' };
    const money = (cents, currency, sign) => {
      if (!currency)
        return new Intl.NumberFormat(locale, { maximumFractionDigits: 0, signDisplay: sign ? 'exceptZero' : 'auto' }).format(cents);
      const digits = Number.isInteger(cents / 100) ? 0 : 2;
      return new Intl.NumberFormat(locale, {
        style: 'currency',
        currency: currency.toUpperCase(),
        minimumFractionDigits: digits,
        maximumFractionDigits: digits,
        signDisplay: sign ? 'exceptZero' : 'auto',
      })
        .formatToParts(cents / 100)
        .map((part) => (part.type === 'currency' ? symbols[currency] : part.value))
        .join('');
    };
    return {
      net: v.net === null ? null : money(v.net, v.currency, true),
      hands: new Intl.NumberFormat(locale, {
        notation: 'compact',
        maximumFractionDigits: 1,
      }).format(v.hands),
      count: new Intl.NumberFormat(locale).format(v.count),
    };
  }, values);
}

describe('the Dashboard over the corpus hands', NO_CORPUS, () => {
  let display;
  let app;
  let main;
  let folders;
  const checks = pageChecks(() => main);
  const {
    call,
    has,
    text,
    click,
    press,
    placed,
    boxes,
    picture,
    gridShown,
    startEditing,
    stopEditing,
    openDialog,
    toggleCard,
    closeDialog,
  } = checks;
  const tile = (label) => text(`[data-key-tile="${label}"] .text-2xl`);

  const start = async () => {
    app = await startApp({ binary, display: display.display, folders });
    main = await mainPage(app);
    await sizeMainWindow(display.display, main, WINDOW.width, WINDOW.height);
    const rebuilding = t(
      'Bringing your hands up to date with this version: {{done}} of {{total}}. The pages show what is done so far.',
    ).split('{{')[0];
    await until('the hands brought up to date', () => main.evaluate((s) => !document.body.innerText.includes(s), rebuilding), 120000, 250);
  };

  before(async () => {
    display = await startDisplay({ size: `${SCREEN.width}x${SCREEN.height}` });
    folders = freshHome();
    buildReportsStore(binary, folders);
    writeSettings(folders);
    await start();
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  afterEach(async () => {
    await stopEditing().catch(() => {});
  });

  test('the default widgets, their figures those of `dashboard`', async () => {
    await gridShown();
    assert.deepEqual((await placed()).sort(), [...DEFAULT_WIDGETS].sort());
    // The sessions are made from the stored hands as the application starts.
    const answer = await until(
      'the sessions made',
      async () => {
        const read = await call('dashboard', { period: 'all' });
        return read.cash.length > 0 && read.tournaments.length > 0 ? read : null;
      },
      60000,
      500,
    );
    // Cash and tournaments, no game picked: tournaments.
    const game = () =>
      main.evaluate(
        (label) => document.querySelector(`[role="radiogroup"][aria-label="${label}"] [aria-checked="true"]`)?.textContent.trim(),
        t('Game'),
      );
    assert.equal(await game(), t('Tournaments'));
    const tournaments = inPeriodInForce(answer.tournaments).filter(
      (e) => e.currency === inCurrency(answer.tournaments, (x) => x.currency).money || e.currency === null,
    );
    const shownTournaments = await formatted(main, {
      net: null,
      hands: 0,
      count: tournaments.length,
    });
    await until('the tournaments played', async () => (await tile(t('Played'))) === shownTournaments.count, 30000);
    await picture('default');

    // Cash: the sessions of the currency met most.
    await main.evaluate((label) => {
      const option = [...document.querySelectorAll('[role="radio"]')].find((b) => b.textContent.trim() === label);
      option.click();
    }, t('Cash'));
    await until('cash picked', async () => (await game()) === t('Cash'));
    const cash = inCurrency(answer.cash, (s) => s.netCurrency);
    const sessions = inPeriodInForce(cash.entries);
    const sum = (key) => sessions.reduce((total, s) => total + s[key], 0);
    const shown = await formatted(main, {
      net: sum('net'),
      currency: cash.money,
      hands: sum('hands'),
      count: sessions.length,
    });
    const cashTiles = async () => ({ hands: await tile(t('Hands')), net: await tile(t('Net won')) });
    await until(
      'the cash key numbers',
      async () => JSON.stringify(await cashTiles()) === JSON.stringify({ hands: shown.hands, net: shown.net }),
      30000,
    ).catch(async () => assert.deepEqual(await cashTiles(), { hands: shown.hands, net: shown.net }));
    const limit = await until('the recent sessions', () => text('[data-recent-limit]'), 30000);
    assert.ok(limit.includes(shown.count), `${limit} names ${shown.count} sessions`);
    assert.ok(await has('[data-results-graph]'), 'the net-won graph is drawn');
  });

  test('the regulars leave out GGPoker’s "Hero", and a row opens the Players page', async () => {
    await startEditing();
    await openDialog();
    await picture('add-widgets');
    await toggleCard('Add', TITLES.regulars);
    await closeDialog();
    await until('the regulars placed', async () => (await placed()).includes('regulars'));
    // A row's title names its player.
    const [before, after] = t('{{name}}: on the Players page').split('{{name}}');
    const rows = () =>
      main.evaluate(
        ([b, a]) =>
          [...document.querySelectorAll('[data-regular]')]
            .filter((r) => r.getAttribute('aria-hidden') !== 'true')
            .map((r) => r.title.slice(b.length, r.title.length - a.length)),
        [before, after],
      );
    const answer = await call('players_page', {
      query: {
        search: '',
        minHands: 0,
        sort: 'hands',
        descending: true,
        label: null,
        notes: 'any',
        notedSince: null,
        site: null,
        sites: ['pokerstars', 'winamax'],
      },
      format: 'cash',
      seats: null,
      page: 0,
      size: 31,
    });
    const expected = answer.players.filter((p) => p.name !== 'Hero').map((p) => p.name);
    const shown = await until(
      'the regulars',
      async () => {
        const now = await rows();
        return now.length > 0 && now.every((name, i) => name === expected[i]) ? now : null;
      },
      30000,
    );
    assert.ok(!shown.includes('Hero'), `no "Hero" among ${shown.join(', ')}`);
    await press(t('Done'), '[data-edit-toolbar]');
    await main.evaluate(() => document.querySelector('[data-regular="0"]').click());
    await until('the Players page', () => has('[data-players-page] [data-panel-name]'), 30000);
    assert.equal(await text('[data-panel-name]'), shown[0]);
    await click('[data-nav="dashboard"]');
    await gridShown();
  });

  test('a widget dragged, one added, one limited to Winamax: kept in settings.json and after a restart', async () => {
    await startEditing();
    await picture('editing');
    // The recent sessions dragged above the net-won graph.
    await main.evaluate(() => document.querySelector('.dashboard-grid [data-widget="resultsGraph"]').scrollIntoView({ block: 'start' }));
    await settled(main);
    const before = Object.fromEntries((await boxes()).map((b) => [b.widget, b]));
    const from = before.recent;
    const to = before.resultsGraph;
    assert.ok(from.top + 20 < WINDOW.height, 'the recent sessions in view');
    await main.mouse.move(from.left + 40, from.top + 12);
    await main.mouse.down();
    await main.mouse.move(from.left + 44, from.top + 20, { steps: 3 });
    await main.mouse.move(to.left + 44, to.top + 4, { steps: 12 });
    await main.mouse.up();
    await until(
      'the recent sessions above the graph',
      async () => {
        const stored = storedSettings(folders).dashboard?.places ?? [];
        const recent = stored.find((p) => p.widget === 'recent');
        const graph = stored.find((p) => p.widget === 'resultsGraph');
        return recent && graph && recent.y < graph.y;
      },
      20000,
    );
    // "Today vs all time" added.
    await openDialog();
    await toggleCard('Add', TITLES.today);
    await closeDialog();
    await until('today stored', () => storedSettings(folders).dashboard?.places?.some((p) => p.widget === 'today'), 20000);
    await press(t('Done'), '[data-edit-toolbar]');
    // The recent sessions limited to Winamax.
    await click('.dashboard-grid [data-widget="recent"] [data-site-choice]');
    await main.evaluate(
      (name) => [...document.querySelectorAll('[role="menuitemcheckbox"]')].find((r) => r.textContent.trim() === name).click(),
      'Winamax',
    );
    await until(
      'Winamax stored',
      () => JSON.stringify(storedSettings(folders).dashboard?.widgets?.counted?.recent?.sites) === '["winamax"]',
      20000,
    );
    await main.keyboard.press('Escape');
    const stored = storedSettings(folders).dashboard;
    const order = await placed();

    await app.stop({ keepHome: true });
    await start();
    await gridShown();
    assert.deepEqual(storedSettings(folders).dashboard, stored);
    assert.deepEqual(await placed(), order);
    assert.equal(
      await main.evaluate(() =>
        document.querySelector('.dashboard-grid [data-widget="recent"] [data-site-choice]')?.getAttribute('aria-label'),
      ),
      `${t('Poker sites')}: Winamax`,
    );
  });

  test('all eighteen widgets', async () => {
    await startEditing();
    await openDialog();
    // Every card of the dialog that adds its widget, clicked.
    const cards = await main.evaluate(() =>
      [...document.querySelectorAll('[role="dialog"] [data-widget-card]')].map((card) => card.dataset.widgetCard).filter(Boolean),
    );
    assert.equal(cards.length, CATALOGUE_SIZE);
    // One at a time, as a user clicks: each click changes the layout drawn after the last.
    for (const widget of cards) {
      if ((await placed()).includes(widget)) continue;
      await click(`[role="dialog"] [data-widget-card="${widget}"]`);
      await until(`${widget} placed`, async () => (await placed()).includes(widget), 20000);
    }
    await until('every widget placed', async () => (await placed()).sort().join() === [...cards].sort().join(), 20000);
    await closeDialog();
    await press(t('Done'), '[data-edit-toolbar]');
    await picture('all', true);
  });

  test('in a 760-pixel viewport one column, no handles', async () => {
    const cdp = await main.context().newCDPSession(main);
    try {
      await cdp.send('Emulation.setDeviceMetricsOverride', {
        width: 760,
        height: 1000,
        deviceScaleFactor: 1,
        mobile: false,
      });
      await until('the narrow page', () => main.evaluate(() => window.innerWidth === 760));
      await until(
        'one column',
        async () => {
          const drawn = await boxes();
          return drawn.length > 0 && drawn.every((b) => b.left === drawn[0].left && b.width === drawn[0].width);
        },
        20000,
      );
      const drawn = await boxes();
      assert.ok(
        drawn.every((b, i) => i === 0 || b.top > drawn[i - 1].top),
        'one under the other',
      );
      assert.equal(await has('[data-resize-handle]'), false);
      assert.equal(await has('[data-edit-toolbar]'), false, 'no editing in one column');
      await picture('narrow');
    } finally {
      await cdp.send('Emulation.clearDeviceMetricsOverride');
      await cdp.detach();
    }
  });

  test('garbage under `dashboard` gives the default layout and keeps the other sections', async () => {
    await app.stop({ keepHome: true });
    const kept = storedSettings(folders);
    writeFileSync(
      settingsPath(folders),
      JSON.stringify({
        ...kept,
        dashboard: ['not', { a: 'layout' }],
        money: { currency: 'usd' },
      }),
    );
    await start();
    await gridShown();
    assert.deepEqual((await placed()).sort(), [...DEFAULT_WIDGETS].sort());
    const read = await call('get_settings');
    assert.deepEqual(read.money, { currency: 'usd' });
    assert.deepEqual(read.screenNames, kept.screenNames);
  });
});

describe('the Dashboard of a user without hands', () => {
  let display;
  let app;
  let main;
  const { has, picture } = pageChecks(() => main);

  before(async () => {
    display = await startDisplay({ size: `${SCREEN.width}x${SCREEN.height}` });
    const folders = freshHome();
    app = await startApp({ binary, display: display.display, folders });
    main = await mainPage(app);
    await sizeMainWindow(display.display, main, WINDOW.width, WINDOW.height);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('"No hands yet" and no edit toolbar', async () => {
    await until('"No hands yet"', () => has('[data-no-hands]'), 30000);
    assert.ok(await main.evaluate((s) => document.body.innerText.includes(s), t('No hands yet')));
    assert.equal(await has('[data-edit-toolbar]'), false);
    assert.equal(await has('[data-dashboard-choices]'), false);
    await picture('empty');
  });

  test('the table simulator running: the pill goes live and lists its table', async () => {
    await main.locator('[data-nav-simulator]').click({ force: true });
    try {
      await until('the live pill', () => has('[data-live-pill="Live"]'), 60000);
      const pill = await main.evaluate(() => document.querySelector('[data-live-pill]').textContent);
      assert.ok(pill.includes(counted('{{count}} tables', 1)), pill);
      // One table: no "Tables open" card.
      assert.equal(await has('[data-tables-open]'), false);
      await main.locator('[data-live-pill]').hover({ force: true });
      const list = await until(
        'the tables listed',
        () => main.evaluate(() => document.querySelector('[data-pill-tables]')?.textContent ?? null),
        10000,
      );
      assert.ok(list.includes('Tarvo Dojo'), list);
      assert.ok(list.includes(t('BB')), list);
      await picture('live');
    } finally {
      await main.locator('[data-nav-simulator]').click({ force: true });
    }
  });
});

describe('the Dashboard beside two poker tables', () => {
  let run;
  const { has, picture } = pageChecks(() => run.main);

  before(async () => {
    run = await startWithTables({ binary, sites: ['pokerstars', 'winamax'] });
    await run.main.evaluate(() => document.querySelector('[data-nav="dashboard"]').click());
  });

  after(async () => {
    await run?.stop();
  });

  test('"Tables open" shows a tile per table, its stack coloured by depth', async () => {
    await until('the tiles', () => run.main.evaluate(() => document.querySelectorAll('[data-table-tile]').length === 2), 60000);
    const status = await invoke(run.main, 'overlay_status', {});
    assert.equal(status.ok, true, status.error);
    const depth = (table) => {
      if (table.heroStack == null || !table.bigBlind) return '';
      const bb = table.heroStack / table.bigBlind;
      return bb < 10 ? 'pushOrFold' : bb < 20 ? 'short' : 'deep';
    };
    const tiles = await run.main.evaluate(() =>
      [...document.querySelectorAll('[data-table-tile]')].map((tile) => ({
        site: tile.dataset.tableTile,
        depth: tile.querySelector('[data-stack-depth]').dataset.stackDepth,
      })),
    );
    assert.deepEqual(
      tiles,
      status.value.open.map((table) => ({ site: table.site, depth: depth(table) })),
    );
    const pill = await run.main.evaluate(() => document.querySelector('[data-live-pill="Live"]')?.textContent ?? '');
    assert.ok(pill.includes(counted('{{count}} tables', 2)), pill);
    assert.ok(await has('[data-tables-open="2"]'));
    await picture('tables');
  });
});
