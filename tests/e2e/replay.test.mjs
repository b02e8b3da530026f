// End-to-end checks of the replay window: the real application under Xvfb with hands imported
// from the fixture files beside this one, the window opened as the pages open it (the list
// and the target written to local storage, then the shell asked), poker clients faked by the
// test table window copied over a client's program.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { LANGUAGE, freshHome, mainPage, shownSentence, startApp, startDisplay } from './harness.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const here = dirname(fileURLToPath(import.meta.url));
const tableProgram = process.env.TARVO_X_TABLE_WINDOW ?? join(dirname(binary), 'tests', 'x_table_window');
const HERO = 'Vesper';
const REPLAY = 'tarvo://localhost/index.html?replay=';

async function until(what, test, timeoutMs = 20000, everyMs = 50) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(everyMs);
  }
}

const call = (page, command, args) => page.evaluate(([c, a]) => window.__TARVO_SHELL__.invoke(c, a), [command, args]);
const operation = (page, op, args) => page.evaluate(([o, a]) => window.__TARVO_SHELL__.shell(o, a), [op, args]);

// The hand list's filter for every hand, oldest first.
const EVERY_HAND = {
  filter: {
    period: 'all',
    game: 'all',
    stakes: 'all',
    position: 'any',
    players: '',
    seats: '',
    result: '',
    showdown: '',
    heroCards: '',
    source: '',
    importId: null,
  },
  order: 'oldest',
  limit: 50,
};

// As the pages open the replay window: the list and the target into local storage, then the
// open window is sent the hand, brought back and focused, or the window is created.
async function openReplay(main, target, list) {
  await main.evaluate(
    async ([t, l]) => {
      localStorage.setItem('tarvo-hud:replay-list', JSON.stringify(l));
      localStorage.setItem('tarvo-hud:replay-target', JSON.stringify(t));
      const shell = window.__TARVO_SHELL__;
      const params = new URLSearchParams(t === 'example' ? { replay: 'example' } : { replay: String(t.id), site: t.site });
      if ((await shell.shell('window:get_all_windows')).includes('replay')) {
        await shell.shell('event:emit_to', { target: 'replay', event: 'replay:show-hand', payload: t });
        await shell.shell('window:unminimize', { label: 'replay' });
        await shell.shell('window:set_focus', { label: 'replay' });
        return;
      }
      await shell.shell('webview:create_webview_window', {
        label: 'replay',
        url: `index.html?${params}`,
        title: 'Replay',
        width: 1180,
        height: 780,
        minWidth: 1180,
        minHeight: 780,
        focus: true,
      });
    },
    [target, list],
  );
}

// A poker client's program running: the test table window copied into a fake install.
function fakeClient(folders, display, folder, program) {
  const exe = join(folders.winePrefix, 'drive_c', 'Program Files (x86)', folder, program);
  mkdirSync(dirname(exe), { recursive: true });
  copyFileSync(tableProgram, exe);
  chmodSync(exe, 0o755);
  const child = spawn(exe, [`${folder} lobby`, '40', '40', '300', '200'], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  return () => child.kill('SIGTERM');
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

// A sentence as the pages show it, its values put in; money and cards may stand for any text
// in another language (their forms are the locale's).
function sentencePattern(key, values) {
  const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const translated = shownSentence(key);
  let pattern = '';
  let at = 0;
  for (const m of translated.matchAll(/\{\{(\w+)\}\}/g)) {
    pattern += escape(translated.slice(at, m.index));
    const value = values[m[1]];
    pattern += LANGUAGE === 'en' || m[1] === 'actor' ? escape(String(value)) : '.+?';
    at = m.index + m[0].length;
  }
  return new RegExp(`^${pattern + escape(translated.slice(at))}$`);
}

describe('the replay window', () => {
  let display;
  let app;
  let main;
  let refs;
  const replayPage = () => app.page(REPLAY);
  const caption = async () => (await replayPage()).evaluate(() => document.querySelector('[data-caption]')?.textContent ?? null);
  const replayTitle = () => operation(main, 'window:title', { label: 'replay' });
  const step = async () => Number(await (await replayPage()).evaluate(() => document.querySelector('[data-replayer]')?.dataset.step));
  const ref = (id) => refs.find((r) => r.id === id);
  const settingsJson = () => JSON.parse(readFileSync(findFile(app.folders.home, 'settings.json'), 'utf8'));

  before(async () => {
    display = await startDisplay();
    app = await startApp({ binary, display: display.display, folders: freshHome() });
    main = await mainPage(app);
    for (const site of ['pokerstars', 'winamax', 'partypoker']) await call(main, 'add_screen_name', { name: HERO, ownAccount: true, site });
    // The folder holds the PokerStars and Winamax files and a Party Poker session where the
    // client writes them (History/Data/Tables).
    const report = await call(main, 'import_hands', { paths: [join(here, 'replay_hands')] });
    assert.equal(report.imported, 5, JSON.stringify(report));
    refs = await call(main, 'hand_ids', EVERY_HAND);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('opens one "replay" window titled by its hand; keys step through the captions; previous and next walk the list', async () => {
    const list = [301000000001, 301000000002, 301000000003].map(ref);
    await openReplay(main, list[0], list);
    const page = await replayPage();
    await page.waitForFunction(() => document.querySelector('[data-replayer]'), null, { timeout: 30000 });
    assert.deepEqual((await operation(main, 'window:get_all_windows')).filter((label) => label === 'replay'), ['replay']);
    await until('the title', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'));

    const expected = [
      ['{{actor}} is dealt {{cards}}', { actor: HERO, cards: 'Q♠ J♦' }],
      ['{{actor}} posts small blind {{amount}}', { actor: HERO, amount: '$0.25' }],
      ['{{actor}} posts big blind {{amount}}', { actor: 'Korbin', amount: '$0.50' }],
      ['{{actor}} folds', { actor: 'Ilse_77' }],
      ['{{actor}} raises {{by}} to {{to}}', { actor: 'Marten', by: '$1', to: '$1.50' }],
      ['{{actor}} calls {{amount}}', { actor: HERO, amount: '$1.25' }],
      ['{{actor}} folds', { actor: 'Korbin' }],
      ['Flop', {}, ' Q♥ 7♣ 2♦'],
      ['{{actor}} checks', { actor: HERO }],
      ['{{actor}} bets {{amount}}', { actor: 'Marten', amount: '$2' }],
      ['{{actor}} calls {{amount}}', { actor: HERO, amount: '$2' }],
      ['Turn', {}, ' 5♠'],
      ['{{actor}} bets {{amount}}', { actor: HERO, amount: '$4.50' }],
      ['{{actor}} folds', { actor: 'Marten' }],
      ['Uncalled bet {{amount}} returned to {{actor}}', { actor: HERO, amount: '$4.50' }],
      ['{{actor}} collected {{amount}}', { actor: HERO, amount: '$7.25' }],
    ];
    await page.bringToFront();
    await page.click('[data-replayer]', { force: true, position: { x: 600, y: 300 } });
    const seen = [];
    for (let i = 0; i < expected.length; i++) {
      if (i > 0) await page.keyboard.press('ArrowRight');
      await until(`step ${i}`, async () => (await step()) === i);
      seen.push(await caption());
    }
    expected.forEach(([key, values, cards], i) => {
      const text = cards ? seen[i].slice(0, seen[i].length - cards.length) : seen[i];
      assert.match(text, sentencePattern(key, values), `step ${i}: ${seen[i]}`);
      if (cards) assert.ok(seen[i].endsWith(cards), seen[i]);
    });
    // At the end, one more step stays there; back goes back.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    await until('one step back', async () => (await step()) === expected.length - 2);

    await page.click('button:has-text("' + shownSentence('Next hand') + '")', { force: true });
    await until('the next hand', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000002'));
    await page.click('button:has-text("' + shownSentence('Previous hand') + '")', { force: true });
    await until('the hand before', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'));
    assert.equal(await page.locator(`button:has-text("${shownSentence('Previous hand')}")`).count(), 0);
  });

  test('"replay:show-hand" while minimised brings the window back on the new hand and its list', async () => {
    await operation(main, 'window:minimize', { label: 'replay' });
    await until('minimised', () => operation(main, 'window:is_minimized', { label: 'replay' }));
    const list = [301000000003, 301000000001].map(ref);
    await openReplay(main, list[1], list);
    await until('restored', async () => !(await operation(main, 'window:is_minimized', { label: 'replay' })));
    await until('the new hand', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'));
    const page = await replayPage();
    assert.equal(await page.locator(`button:has-text("${shownSentence('Previous hand')}")`).count(), 1);
    assert.equal(await page.locator(`button:has-text("${shownSentence('Next hand')}")`).count(), 0);
    assert.deepEqual((await operation(main, 'window:get_all_windows')).filter((label) => label === 'replay'), ['replay']);
  });

  test('a Winamax hand: no equity, and nothing copied out of it', async () => {
    const clipboard = (text) =>
      text === undefined
        ? execFileSync('xclip', ['-o', '-selection', 'clipboard'], { env: { ...process.env, DISPLAY: display.display } }).toString()
        : // xclip stays behind to serve the text: nothing of it may hold this process's pipes.
          execFileSync('xclip', ['-i', '-selection', 'clipboard'], {
            input: text,
            stdio: ['pipe', 'ignore', 'ignore'],
            env: { ...process.env, DISPLAY: display.display },
          });
    const copyAll = async (page) => {
      clipboard('before');
      await page.click('[data-replayer]', { force: true, position: { x: 600, y: 300 } });
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Control+C');
      await sleep(300);
      return clipboard();
    };
    // A PokerStars hand copies what is selected, so the check can see a copy.
    const stars = ref(301000000001);
    await openReplay(main, stars, [stars]);
    const page = await replayPage();
    await until('the PokerStars hand', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'));
    assert.notEqual(await copyAll(page), 'before');

    const winamax = refs.find((r) => r.site === 'winamax');
    await openReplay(main, winamax, [winamax]);
    await until('the Winamax hand', async () => (await page.locator('[data-equity-notice="winamax"]').count()) === 1);
    assert.equal((await page.textContent('[data-equity-notice="winamax"]')).trim(), shownSentence('No equity on Winamax hands'));
    assert.equal(await copyAll(page), 'before');
  });

  test('with a client banning equity open: "Equity hidden…" and no equity; a Party Poker hand refused', async () => {
    const stop = [fakeClient(app.folders, display.display, 'PartyPoker', 'PartyPoker.exe')];
    try {
      await until('Party Poker seen running', async () => (await call(main, 'poker_clients_running')).includes('partypoker'), 20000, 250);
      const flop = ref(301000000002);
      await openReplay(main, flop, [flop]);
      const page = await replayPage();
      await until('the equity hidden', async () => (await page.locator('[data-equity-notice="hidden"]').count()) === 1);
      await page.keyboard.press('End');
      await sleep(800);
      assert.equal(await page.locator('[data-equity]').count(), 0);
      const party = refs.find((r) => r.site === 'partypoker');
      await openReplay(main, party, [party]);
      await until('the refusal', async () =>
        (await page.locator('[data-replay-message]').textContent().catch(() => '')) ===
        shownSentence('Party Poker hands are for review after play: close Party Poker to replay this hand.'),
      );
    } finally {
      stop.forEach((end) => end());
    }
    await until('Party Poker closed', async () => (await call(main, 'poker_clients_running')).length === 0, 20000, 250);
  });

  test('settings saved in the replay window keep what the main window saved meanwhile', async () => {
    const flop = ref(301000000002);
    await openReplay(main, flop, [flop]);
    const page = await replayPage();
    await page.waitForFunction(() => document.querySelector('[data-replayer]'));
    await call(main, 'update_settings', { patch: { replayer: { table: 'oak' }, replayerHud: { 6: { 2: { left: 30, top: -10 } } } } });
    // The deck changed in the replay window's panel.
    await page.click(`button:has-text("${shownSentence('Settings')}")`, { force: true });
    await page.click(`[data-replay-settings] button:has-text("${shownSentence('Cards')}")`, { force: true });
    await page.click(`[data-replay-settings] [role="radio"]:has-text("${shownSentence('Four color')}")`, { force: true });
    await until('the deck saved', () => settingsJson().replayer?.deck === 'standard');
    assert.equal(settingsJson().replayer.table, 'oak');
  });

  test('the example shows its note', async () => {
    await openReplay(main, 'example', []);
    const page = await replayPage();
    await until('the note', async () => (await page.locator('[data-example-note]').count()) === 1);
    assert.equal(
      (await page.textContent('[data-example-note]')).trim(),
      shownSentence('An example hand, to try the settings on. They are kept for your own hands, which open from Hands and Sessions.'),
    );
    await until('the title', async () => (await replayTitle()) === shownSentence('Example hand'));
  });
});
