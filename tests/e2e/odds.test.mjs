// End-to-end checks of the odds calculator page in the real application: the store filled
// with the corpus's PokerStars and Winamax cash hands; cards put down by click and by drag and
// counted exactly on the flop; every design drawn, light and dark, and expanded; asleep while
// a fake Winamax client runs and back when it closes; a hand saved, found again after a
// restart, loaded, deleted and put back; and stored spots that break the table's rules left
// out with a log line. Pictures go to $TARVO_E2E_PICTURES (default: a folder in the home).
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUAGE, findFile, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { storeCorpusCash } from './corpus_cash.mjs';
import { fakeClient } from './poker_clients.mjs';
import { pageReading } from './page_reading.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const here = dirname(fileURLToPath(import.meta.url));
const ENGLISH_PLURALS = JSON.parse(readFileSync(join(here, '..', '..', 'web', 'src', 'i18n', 'english-plurals.json'), 'utf8'));

const fill = (text, values) => text.replace(/\{\{(\w+)\}\}/g, (_, name) => String(values[name]));
// A counted sentence in the form of its count.
function countedSentence(key, values) {
  if (LANGUAGE === 'en') return fill(ENGLISH_PLURALS[`${key}_${values.count === 1 ? 'one' : 'other'}`], values);
  const category = new Intl.PluralRules(LANGUAGE === 'pt' ? 'pt-PT' : LANGUAGE).select(values.count);
  return fill(shownSentence(`${key}_${category}`), values);
}
const sentence = (key, values = {}) => fill(shownSentence(key), values);

// The spots of a restored database that a save would refuse: an unknown card, a seat off the
// table, a card twice. Each row's spot is otherwise a good one.
const GOOD_SPOT = {
  seats: [
    { seat: 0, cards: ['Kc', 'Qc'], win: 0.3384, tie: 0, made: 0 },
    { seat: 1, cards: ['9s', '9d'], win: 0.6616, tie: 0, made: 3 },
  ],
  board: ['Jc', '9c', '2h'],
  exact: true,
  deals: 990,
};
const BAD_SPOTS = [
  { ...GOOD_SPOT, board: ['Zz', '9c', '2h'] },
  { ...GOOD_SPOT, seats: [GOOD_SPOT.seats[0], { ...GOOD_SPOT.seats[1], seat: 12 }] },
  { ...GOOD_SPOT, seats: [GOOD_SPOT.seats[0], { ...GOOD_SPOT.seats[1], cards: ['Kc', '9d'] }] },
];

describe('the odds calculator page', () => {
  let display;
  let app;
  let page;
  let folders;
  let pictures;
  const { call, has, text, click, button, picture } = pageReading(
    () => page,
    (name) => join(pictures, `odds-${name}-${LANGUAGE}.png`),
  );
  const box = (selector) =>
    page.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  const cardAt = (id) => page.evaluate((i) => document.querySelector(`[data-odds-slot="${i}"]`)?.dataset.card ?? null, id);
  const openOdds = async () => {
    await click('nav [data-nav="odds"]');
    await until('the calculator', () => has('[data-odds-calculator]'));
  };
  const counted = (deals) => until(`${deals} deals counted`, () => has(`[data-odds-calculator][data-counted="${deals}"]`), 20000);
  // Drags the element at `from` onto the element at `to` (null: the middle of the page's header).
  const drag = async (from, to) => {
    const start = await box(from);
    const end = to ? await box(to) : { x: 40, y: 40, width: 0, height: 0 };
    await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
    await page.mouse.down();
    for (let i = 1; i <= 8; i++) {
      const f = i / 8;
      await page.mouse.move(
        start.x + start.width / 2 + (end.x + end.width / 2 - start.x - start.width / 2) * f,
        start.y + start.height / 2 + (end.y + end.height / 2 - start.y - start.height / 2) * f,
      );
    }
    await page.mouse.up();
  };
  const pickDesign = async (id) => {
    await click('[data-open="design"]');
    await until('the designs', () => has('[data-design-choices]'));
    await click(`[data-design-choices] [data-choice="${id}"]`);
    await until(`the ${id} layout`, () => has(`[data-odds-layout="${id}"]`));
  };
  const setTheme = (mode) =>
    page.evaluate((m) => window.__TARVO_SHELL__.shell('event:emit', { event: 'theme:mode-changed', payload: m }), mode);
  const start = async () => {
    app = await startApp({ binary, display: display.display, folders });
    page = await mainPage(app);
  };
  const restart = async () => {
    await app.stop({ keepHome: true });
    await start();
  };

  before(async () => {
    display = await startDisplay();
    folders = freshHome();
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    await start();
    await storeCorpusCash({ call: (_, command, args) => call(command, args) }, page);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('cards put down by click: the flop counted over every one of its 990 deals', async () => {
    await openOdds();
    assert.equal(await text('main h1'), sentence('Odds calculator'));
    // The first design is Light; Classic says more about the count.
    assert.ok(await has('[data-odds-layout="arctic"]'));
    for (const card of ['Kc', 'Qc', '9s', '9d', 'Jc', '9c', '2h']) await click(`[data-pick="${card}"]`);
    await counted(990);
    assert.deepEqual(await Promise.all(['seat-0-0', 'seat-0-1', 'seat-1-0', 'seat-1-1', 'board-0', 'board-1', 'board-2'].map(cardAt)), [
      'Kc',
      'Qc',
      '9s',
      '9d',
      'Jc',
      '9c',
      '2h',
    ]);
    assert.ok((await text('[data-odds-status]')).includes(sentence('Every one of {{deals}} deals counted.', { deals: 990 })));
    // The set leads; the flush draw has its outs under it.
    assert.equal(await page.evaluate(() => document.querySelector('[data-seat="1"] [data-result]')?.dataset.result), 'leading');
    assert.ok(await has('[data-seat="0"] [data-outs]'));
    await pickDesign('default');
    await counted(990);
    assert.equal(
      await text('[data-odds-status]'),
      countedSentence('{{count}} players. Every one of {{deals}} deals counted.', { count: 2, deals: 990 }),
    );
    // A card already down is not in the picker to pick again.
    assert.equal(await page.evaluate(() => document.querySelector('[data-pick="Kc"]').disabled), true);
  });

  test('cards put down by drag: onto a place, onto another card, and off the table', async () => {
    await click('[data-odds-reset]');
    await until('an empty table', async () => (await cardAt('seat-0-0')) === null);
    await drag('[data-pick="As"]', '[data-odds-slot="seat-0-0"]');
    await until('the ace down', async () => (await cardAt('seat-0-0')) === 'As');
    await drag('[data-pick="Ks"]', '[data-odds-slot="seat-3-1"]');
    await until('the king down', async () => (await cardAt('seat-3-1')) === 'Ks');
    // Onto another card: the two swap.
    await drag('[data-odds-slot="seat-0-0"]', '[data-odds-slot="seat-3-1"]');
    await until('the cards swapped', async () => (await cardAt('seat-0-0')) === 'Ks' && (await cardAt('seat-3-1')) === 'As');
    // Off the table: the card goes back to the picker.
    await drag('[data-odds-slot="seat-3-1"]', null);
    await until('the ace taken back', async () => (await cardAt('seat-3-1')) === null);
    assert.equal(await page.evaluate(() => document.querySelector('[data-pick="As"]').disabled), false);
    // The click after a drag is swallowed: the place keeps its card.
    assert.equal(await cardAt('seat-0-0'), 'Ks');
  });

  test('every design draws its table, light and dark, and the calculator expands', async () => {
    await click('[data-odds-reset]');
    // Three players: the third seat picked by a click on its place, then the flop's first.
    for (const card of ['Ah', 'Kh', 'Qs', 'Qd']) await click(`[data-pick="${card}"]`);
    await click('[data-odds-slot="seat-2-0"]');
    for (const card of ['7c', '7d']) await click(`[data-pick="${card}"]`);
    await click('[data-odds-slot="board-0"]');
    for (const card of ['Jh', 'Th', '2c']) await click(`[data-pick="${card}"]`);
    for (const theme of ['light', 'dark']) {
      await setTheme(theme);
      await until(`the ${theme} theme`, () =>
        page.evaluate((th) => document.documentElement.classList.contains('dark') === (th === 'dark'), theme),
      );
      for (const id of ['default', 'casino', 'arctic', 'goldNoir', 'emerald', 'violet', 'carbon', 'roseGold']) {
        await pickDesign(id);
        // A design taken keeps the cards.
        await until(
          'the cards counted',
          () => page.evaluate(() => document.querySelector('[data-odds-calculator]')?.dataset.counted !== undefined),
          20000,
        );
        assert.equal(await page.locator('[data-seat] [data-result]').count(), 3);
        await picture(`${id}-${theme}`);
      }
    }
    await click('[data-open="expand"]');
    await until('the calculator expanded', () => has('[data-odds-expanded] [data-expanded-scale]'));
    await picture('expanded');
    await page.keyboard.press('Escape');
    await until('the calculator back on the page', () => has('[data-odds-page]'));
    await setTheme('system');
  });

  test('asleep while a Winamax client runs, back when it closes', async () => {
    const stop = fakeClient({ binary, folders, display: display.display, folder: 'Winamax', program: 'Winamax.exe' });
    try {
      await until('the calculator asleep', () => has('[data-equity-hidden]'), 30000, 250);
      assert.equal(await page.locator('[data-odds-calculator]').count(), 0);
      assert.ok((await text('[data-equity-hidden]')).includes(sentence('Asleep while you play')));
      await picture('asleep');
    } finally {
      stop();
    }
    await until('the calculator awake', () => has('[data-odds-calculator]'), 30000, 250);
  });

  test('a hand saved is listed after a restart, loaded, deleted and put back with Undo', async () => {
    await pickDesign('default');
    for (const card of ['Kc', 'Qc', '9s', '9d', 'Jc', '9c', '2h']) await click(`[data-pick="${card}"]`);
    await counted(990);
    await click('[data-odds-save]');
    await until('the save dialog', () => has('[data-save-hand]'));
    await page.locator('[data-save-hand] input').fill('Set over flush draw', { force: true });
    await picture('save-dialog');
    await click('[data-save-hand] button[type="submit"]');
    await until(
      'the message',
      async () => (await text('[data-odds-message]')) === sentence('Saved “{{name}}” in Practice hands.', { name: 'Set over flush draw' }),
    );

    await restart();
    await openOdds();
    await click('[data-open="practice"]');
    await until('the practice hands', () => has('[data-practice-hand]'));
    const names = () => page.evaluate(() => [...document.querySelectorAll('[data-practice-name]')].map((n) => n.textContent));
    assert.deepEqual(await names(), ['Set over flush draw']);
    await picture('practice-dialog');
    await button(sentence('Load'), '[data-practice-hand]');
    await until(
      'the hand loaded',
      async () => (await text('[data-odds-message]')) === sentence('Loaded “{{name}}”.', { name: 'Set over flush draw' }),
    );
    assert.deepEqual(await Promise.all(['seat-0-0', 'seat-0-1', 'seat-1-0', 'seat-1-1', 'board-2'].map(cardAt)), [
      'Kc',
      'Qc',
      '9s',
      '9d',
      '2h',
    ]);
    await counted(990);

    await click('[data-open="practice"]');
    await click(`[aria-label="${sentence('Delete “{{name}}”', { name: 'Set over flush draw' })}"]`);
    await until('the undo notice', () => has('[data-undo]'));
    assert.deepEqual(await names(), []);
    await click('[data-undo] button');
    await until('the hand back', async () => (await names()).length === 1);
    assert.deepEqual(await names(), ['Set over flush draw']);
    assert.equal((await call('practice_hands')).value.length, 1);
    await page.keyboard.press('Escape');
  });

  test('stored spots that break the table rules are left out, kept, and logged', async () => {
    await app.stop({ keepHome: true });
    const database = findFile(folders.data, 'tarvo-hud.sqlite');
    const rows = [...BAD_SPOTS.map((spot, i) => [`Bad ${i + 1}`, spot]), ['Good', GOOD_SPOT]]
      .map(([name, spot], i) => `('${name}', '2026-0${i + 1}-01T10:00:00.000Z', '${JSON.stringify(spot)}')`)
      .join(', ');
    execFileSync('sqlite3', [database, `INSERT INTO practice_hands (name, saved_at, spot) VALUES ${rows};`]);
    await start();
    await openOdds();
    await click('[data-open="practice"]');
    await until('the practice hands', () => has('[data-practice-hand]'));
    const names = await page.evaluate(() => [...document.querySelectorAll('[data-practice-name]')].map((n) => n.textContent));
    assert.deepEqual(names, ['Set over flush draw', 'Good']);
    await app.waitForLog(/Practice hand \d+ could not be read: /);
    const logged = app.log().match(/Practice hand \d+ could not be read: [^\n]*/g);
    assert.ok(logged.length >= 3, logged.join('\n'));
    // The rows stay in the file.
    const kept = execFileSync('sqlite3', [database, "SELECT count(*) FROM practice_hands WHERE name LIKE 'Bad %';"]).toString().trim();
    assert.equal(kept, '3');
    await page.keyboard.press('Escape');
  });
});
