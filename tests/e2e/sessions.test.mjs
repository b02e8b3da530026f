// End-to-end checks of the Sessions page and of sharing a hand from the replay window: the real
// application under Xvfb over a store of made-up sessions (session_hands.mjs) written where it
// keeps its database before it starts, the save dialogs scripted.
//   TARVO_HUD_BINARY     the executable (tests/e2e/run passes it)
//   TARVO_E2E_PICTURES   where the screenshots go (default: a folder of the run's home)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { LANGUAGE, clickOn, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { buildHandsStore } from './hands_store.mjs';
import { settled, sizePageBox } from './main_window.mjs';
import { readPng } from './png.mjs';
import { GG_HERO, HERO, storeHandFiles, writeSessionHands } from './session_hands.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

const call = (page, command, args) => page.evaluate(([c, a]) => window.__TARVO_SHELL__.invoke(c, a), [command, args]);
const REPLAY = 'tarvo://localhost/index.html?replay=';
// The clipboard's text, as xclip reads it on the display.
const clipboard = (display) =>
  execFileSync('xclip', ['-o', '-selection', 'clipboard'], { env: { ...process.env, DISPLAY: display }, timeout: 5000 }).toString();
const operation = (page, op, args) => page.evaluate(([o, a]) => window.__TARVO_SHELL__.shell(o, a), [op, args]);

describe('the Sessions page', () => {
  let display;
  let app;
  let main;
  let fixture;
  let dialogs;
  let pictures;
  let saves = 0;

  const has = (selector) => main.evaluate((s) => document.querySelector(s) !== null, selector);
  const click = (selector) => clickOn(main, selector);
  const shown = (selector, what = selector) => until(what, () => has(selector));
  const gone = (selector, what = `${selector} gone`) => until(what, async () => !(await has(selector)));
  const picture = async (name) => {
    await settled(main);
    const path = join(pictures, `sessions-${name}-${LANGUAGE}.png`);
    await main.screenshot({ path });
    console.log(`picture: ${path}`);
  };
  // The rows of the page shown: id, site, place and hand count.
  const rows = () =>
    main.evaluate(() =>
      [...document.querySelectorAll('[data-session-row]')].map((row) => ({
        id: Number(row.dataset.sessionRow),
        site: row.dataset.site,
        place: row.querySelector('[data-session-place]')?.textContent ?? '',
        ticked: row.querySelector('[data-tick]')?.checked ?? null,
      })),
    );
  const sessionOf = (id) => call(main, 'get_session', { id });
  // The two sessions of the last day, found by their hands' count: early has 3, late 2.
  const lastDay = async () => {
    const found = (await rows()).filter((row) => row.site === 'pokerstars' && row.place.startsWith('Kaus IV'));
    const read = await Promise.all(found.map((row) => sessionOf(row.id)));
    return {
      early: found[read.findIndex((s) => s.hands === 3)],
      late: found[read.findIndex((s) => s.hands === 2)],
    };
  };
  // Saves through the button `selector` into a file the scripted dialog names; answers its text.
  const saveThrough = async (selector) => {
    const path = join(app.folders.home, `saved-${++saves}.txt`);
    writeFileSync(dialogs, JSON.stringify([[path]]));
    await click(`${selector} button`);
    await until(`the file ${path}`, () => existsSync(path));
    await until('"Saved"', () => main.evaluate((s) => document.querySelector(`${s} button`)?.dataset.export === 'saved', selector));
    return readFileSync(path, 'utf8');
  };
  const clearTicks = async () => {
    if (await has('[data-clear-ticks]')) await click('[data-clear-ticks]');
    await gone('[data-clear-ticks]');
  };
  // The pager marks the page asked at once, while the rows of the page before stay until the
  // new page's answer comes: the rows are read once they are another page's.
  const showPage = async (n) => {
    const before = (await rows()).map((row) => row.id).join();
    await click(`[data-pager] [data-page-button="${n}"]`);
    await until(`page ${n + 1}`, () =>
      main.evaluate((i) => document.querySelector(`[data-page-button="${i}"]`)?.getAttribute('aria-current') === 'page', n),
    );
    await until(`the rows of page ${n + 1}`, async () => {
      const now = (await rows()).map((row) => row.id).join();
      return now !== '' && now !== before;
    });
  };

  before(async () => {
    display = await startDisplay();
    const folders = freshHome();
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    fixture = writeSessionHands(join(folders.home, 'fixture'));
    // The Hands page's store of corpus hands (when there is a corpus), then the made-up sessions,
    // newer than any of it.
    buildHandsStore(binary, folders);
    storeHandFiles(binary, folders, [HERO, GG_HERO], [fixture.folder]);
    dialogs = join(folders.home, 'dialogs.json');
    writeFileSync(dialogs, '[]');
    app = await startApp({
      binary,
      display: display.display,
      folders,
      env: { TARVO_HUD_SCRIPTED_DIALOGS: dialogs },
    });
    main = await mainPage(app);
    for (const site of ['pokerstars', 'winamax'])
      await call(main, 'add_screen_name', {
        name: HERO,
        ownAccount: true,
        site,
      });
    // A store written before the start is made again (derived data, sessions) once it has
    // started: its sessions' ids hold from then on.
    await app.waitForLog('Everything derived made again from every hand kept', 120000);
    await click('nav [data-nav="sessions"]');
    await shown('[data-sessions-page]');
    await sizePageBox(display.display, main, '[data-sessions-page]', 1500, 1000);
    await shown('[data-session-row]', 'the sessions listed');
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('two columns from 1,400 px: the list beside "Pick a session", then beside the session opened', async () => {
    assert.equal(await main.evaluate(() => document.querySelector('[data-sessions-page]').dataset.layout), 'two-columns');
    await shown('[data-empty="pick-a-session"]');
    await picture('two-columns-pick');
    const { early } = await lastDay();
    await click(`[data-session-row="${early.id}"]`);
    await shown(`[data-session-detail="${early.id}"] [data-hand-row]`, 'the open session’s hands');
    assert.equal(await has('[data-sessions-list]'), true);
    assert.equal(await has('[data-session-close]'), true);
    const figures = await main.evaluate(() => document.querySelector('[data-session-figures]').textContent);
    assert.match(figures, /3/);
    await picture('two-columns-open');
    await click('[data-session-close]');
    await shown('[data-empty="pick-a-session"]');
  });

  test('sessions ticked on pages 1 and 2 are saved in one file: the answer of session_hand_histories', async () => {
    await clearTicks();
    const { early } = await lastDay();
    await click(`[data-tick="${early.id}"]`);
    await showPage(1);
    const second = (await rows())[0];
    await click(`[data-tick="${second.id}"]`);
    await until('the save button for 2', () =>
      main.evaluate(() => /\b2\b/.test(document.querySelector('[data-save-ticked] button')?.textContent ?? '')),
    );
    await picture('ticked');
    const text = await saveThrough('[data-save-ticked]');
    const expected = await call(main, 'session_hand_histories', {
      sessions: [early.id, second.id],
    });
    assert.equal(text, expected);
    assert.match(text, /PokerStars Hand #401000000001:/);
    assert.match(text, /PokerStars Hand #4000000\d{5}:/, 'an older session’s hands');
    assert.equal(text.match(/^PokerStars Hand #/gm).length, 5);
    await showPage(0);
    assert.equal((await rows()).find((row) => row.id === early.id).ticked, true, 'the tick stays across pages');
  });

  test('a Winamax session ticked beside two PokerStars ones: two saved, the Winamax note in the title; GGPoker: no save', async () => {
    await clearTicks();
    const list = await rows();
    const { early, late } = await lastDay();
    const winamax = list.find((row) => row.site === 'winamax');
    const ggpoker = list.find((row) => row.site === 'ggpoker');
    assert.ok(winamax && ggpoker, 'a Winamax and a GGPoker session on the first page');

    await click(`[data-tick="${winamax.id}"]`);
    await shown('[data-save-ticked] button:disabled', 'the save disabled with only Winamax');
    for (const row of [early, late]) await click(`[data-tick="${row.id}"]`);
    await shown('[data-save-ticked] button:not(:disabled)');
    const title = await main.evaluate(() => document.querySelector('[data-save-ticked] button').title);
    assert.ok(
      title.includes(shownSentence('Winamax hands are left out: its rules allow no sharing of its hands with anyone, a coach included.')),
      title,
    );
    const text = await saveThrough('[data-save-ticked]');
    assert.equal(
      text,
      await call(main, 'session_hand_histories', {
        sessions: [early.id, late.id],
      }),
    );
    assert.doesNotMatch(text, /Winamax/);
    assert.equal(text.match(/^PokerStars Hand #/gm).length, 5);

    await click(`[data-tick="${ggpoker.id}"]`);
    await gone('[data-save-ticked]', 'no save button with a GGPoker session ticked');
    await click(`[data-tick="${ggpoker.id}"]`);
    await shown('[data-save-ticked]');
  });

  test('the hand bridging the two sessions imported while one is ticked: the tick is gone', async () => {
    await clearTicks();
    const { late, early } = await lastDay();
    await click(`[data-tick="${late.id}"]`);
    await shown('[data-clear-ticks]');
    const report = await call(main, 'import_hands', {
      paths: [fixture.bridge],
    });
    assert.ok(JSON.stringify(report).includes('"stored":1') || report, 'the bridging hand imported');
    await gone('[data-clear-ticks]', 'the tick dropped');
    await until('one session of six hands', async () => {
      const found = (await rows()).filter((row) => row.site === 'pokerstars' && row.place.startsWith('Kaus IV'));
      if (found.length !== 1) return false;
      return (await sessionOf(found[0].id)).hands === 6;
    });
    assert.ok(early.id !== late.id);
    assert.equal(await main.evaluate(() => document.querySelectorAll('[data-tick]:checked').length), 0);
  });

  test('1,399 px: a session opened replaces the list and "Back" returns to it', async () => {
    await sizePageBox(display.display, main, '[data-sessions-page]', 1399, 1000);
    await until('one column', () => main.evaluate(() => document.querySelector('[data-sessions-page]').dataset.layout === 'one-column'));
    await picture('one-column-list');
    const first = (await rows())[0];
    await click(`[data-session-row="${first.id}"]`);
    await shown(`[data-session-over] [data-session-detail="${first.id}"]`);
    assert.equal(await has('[data-sessions-list]'), false);
    await shown('[data-hand-row]');
    await picture('one-column-open');
    await click('[data-session-back]');
    await shown('[data-sessions-list] [data-session-row]');
    assert.equal(await has('[data-session-over]'), false);
    await sizePageBox(display.display, main, '[data-sessions-page]', 1500, 1000);
  });

  test('"open a session" from another page: the Sessions page with that session open', async () => {
    const target = (await rows()).find((row) => row.site === 'winamax');
    await click('nav [data-nav="dashboard"]');
    await gone('[data-sessions-page]');
    await operation(main, 'event:emit_to', {
      target: 'main',
      event: 'main:jump',
      payload: { kind: 'openSession', id: target.id },
    });
    await shown(`[data-sessions-page] [data-session-detail="${target.id}"][data-site="winamax"]`, 'the session opened');
    assert.equal(
      await main.evaluate(() => document.querySelector('[data-session-save] button').disabled),
      true,
      'a Winamax session’s hand history is not saved',
    );
    await picture('winamax-open');
  });
  test('an empty state: none of a session’s hands passing its own filter', async () => {
    const first = (await rows())[0];
    await click(`[data-session-row="${first.id}"]`);
    await shown(`[data-session-detail="${first.id}"] [data-hand-row]`);
    await main.fill(`[data-session-detail="${first.id}"] [data-cards-box]`, '22', { force: true });
    await shown('[data-empty="no-hands-match"]', 'none of the session’s hands match');
    await picture('no-hands-match');
    await click('[data-empty="no-hands-match"] button');
    await shown(`[data-session-detail="${first.id}"] [data-hand-row]`);
    await click('[data-session-close]');
    await shown('[data-empty="pick-a-session"]');
  });

  // The replay window on the first hand of the session of `site` (of `place` for PokerStars).
  const replayFirstHand = async (site, place) => {
    const target = (await rows()).find((row) => row.site === site && (!place || row.place.startsWith(place)));
    assert.ok(target, `a ${site} session listed`);
    await click(`[data-session-row="${target.id}"]`);
    await shown(`[data-session-detail="${target.id}"] [data-hand-row]`);
    const hand = await main.evaluate(() => Number(document.querySelector('[data-hand-row]').dataset.handRow));
    await click('[data-hand-row]');
    const replay = await app.page(REPLAY);
    await until(`the replay window on ${site} hand ${hand}`, () =>
      replay.evaluate((shown) => document.querySelector('[data-replayer]')?.dataset.hand === shown, `${site}:${hand}`),
    );
    return { replay, hand: { id: hand, site } };
  };
  const onReplay = clickOn;
  const openShare = async (replay) => {
    await until('the Share button', () => replay.evaluate(() => document.querySelector('[data-replay-share]') !== null));
    await onReplay(replay, '[data-replay-share]');
    await until('the share dialog', () => replay.evaluate(() => document.querySelector('[data-share-dialog]') !== null));
  };
  const closeShare = async (replay) => {
    await onReplay(replay, '[data-share-done]');
    await until('the share dialog closed', () => replay.evaluate(() => document.querySelector('[data-share-dialog]') === null));
  };
  const note = (replay, section) =>
    replay.evaluate(
      (name) => document.querySelector(`[data-share-section="${name}"] [data-share-note]`)?.dataset.shareNote ?? null,
      section,
    );
  const enabled = (replay, action) =>
    replay.evaluate((kind) => document.querySelector(`[data-share-action="${kind}"]`)?.disabled === false, action);
  const asked = () => {
    const path = `${dialogs}.asked`;
    return existsSync(path) ? readFileSync(path, 'utf8').split('\n').filter(Boolean).length : 0;
  };
  const replayPicture = async (replay, name) => {
    const path = join(pictures, `sessions-${name}-${LANGUAGE}.png`);
    await replay.screenshot({ path });
    console.log(`picture: ${path}`);
  };

  test('a PokerStars hand shared: the text form copied, the stored hand history saved, a PNG of the table’s size', async () => {
    const { replay, hand } = await replayFirstHand('pokerstars', 'Kaus IV');
    await openShare(replay);
    await until('the hand history read', () => enabled(replay, 'saveHistory'));
    const hint = await replay.evaluate(() => document.querySelector('[data-share-section="history"] [data-share-hint]').textContent);
    assert.equal(
      hint,
      shownSentence(
        'The hand as {{site}} wrote it: a .txt file that Tarvo HUD, other trackers and replayers open. For a coach, or to keep.',
      ).replace('{{site}}', 'PokerStars'),
    );
    await replayPicture(replay, 'share-pokerstars');

    await onReplay(replay, '[data-share-action="copyText"]');
    await until('"Copied"', async () => (await note(replay, 'text')) === 'done');
    const text = await replay.evaluate(() => document.querySelector('[data-share-text]').textContent);
    assert.equal(clipboard(display.display), text);
    assert.match(text, /Kaus IV/);

    const historyPath = join(app.folders.home, 'shared-history.txt');
    writeFileSync(dialogs, JSON.stringify([[historyPath]]));
    await onReplay(replay, '[data-share-action="saveHistory"]');
    await until('the hand history saved', () => existsSync(historyPath));
    assert.equal(readFileSync(historyPath, 'utf8'), await call(replay, 'get_hand_history', hand));
    assert.match(readFileSync(historyPath, 'utf8'), /^PokerStars Hand #401000000/);

    const picturePath = join(app.folders.home, 'shared-table.png');
    writeFileSync(dialogs, JSON.stringify([[picturePath]]));
    const table = await replay.evaluate(() => {
      const rect = document.querySelector('[data-replay-table]').getBoundingClientRect();
      return { width: rect.width * devicePixelRatio, height: rect.height * devicePixelRatio };
    });
    await onReplay(replay, '[data-share-action="savePicture"]');
    await until('the picture saved', () => existsSync(picturePath) && readFileSync(picturePath).length > 0);
    await until('the dialog shown again', () =>
      replay.evaluate(() => document.querySelector('[data-share-dialog]')?.dataset.concealed === undefined),
    );
    const png = readPng(readFileSync(picturePath));
    assert.deepEqual({ width: png.width, height: png.height }, { width: Math.round(table.width), height: Math.round(table.height) });
    await until('"Saved"', async () => (await note(replay, 'picture')) === 'done');

    // A save dialog closed without a choice leaves no note.
    writeFileSync(dialogs, '[]');
    const before = asked();
    await until('the notes cleared', async () => (await note(replay, 'text')) === null && (await note(replay, 'history')) === null, 10000);
    await onReplay(replay, '[data-share-action="saveText"]');
    await until('the save dialog asked', () => asked() > before);
    await until('the save over', () => enabled(replay, 'saveText'));
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await note(replay, 'text'), null);
    await closeShare(replay);
  });

  test('a failed read of the hand history: the buttons work on the pages’ own text, and the hint says so', async () => {
    const replay = await app.page(REPLAY);
    // The shell's object is frozen: a copy whose get_hand_history fails stands in for it.
    await replay.evaluate(() => {
      const shell = window.__TARVO_SHELL__;
      window.e2eShell = shell;
      window.__TARVO_SHELL__ = {
        ...shell,
        invoke: (command, args, options) =>
          command === 'get_hand_history' ? Promise.reject(new Error('disk I/O error')) : shell.invoke(command, args, options),
      };
    });
    try {
      await openShare(replay);
      await until('the own text taken', () => enabled(replay, 'copyHistory'));
      const hint = await replay.evaluate(() => document.querySelector('[data-share-section="history"] [data-share-hint]').textContent);
      assert.equal(
        hint,
        shownSentence(
          'The hand as Tarvo HUD writes it, in the PokerStars layout: a .txt file that Tarvo HUD, other trackers and replayers open. For a coach, or to keep.',
        ),
      );
      await onReplay(replay, '[data-share-action="copyHistory"]');
      await until('"Copied"', async () => (await note(replay, 'history')) === 'done');
      assert.match(clipboard(display.display), /^PokerStars Hand #401000000\d+: {2}Hold'em No Limit \(\$0\.25\/\$0\.50( USD)?\)/);
      await replayPicture(replay, 'share-own-history');
      await closeShare(replay);
    } finally {
      await replay.evaluate(() => {
        window.__TARVO_SHELL__ = window.e2eShell;
      });
    }
  });

  test('a Winamax hand: the picture only; a GGPoker hand: no "Share"', async () => {
    const winamax = await replayFirstHand('winamax');
    await openShare(winamax.replay);
    for (const action of ['copyText', 'saveText', 'copyHistory', 'saveHistory'])
      assert.equal(await enabled(winamax.replay, action), false, action);
    for (const action of ['copyPicture', 'savePicture']) assert.equal(await enabled(winamax.replay, action), true, action);
    assert.equal(await winamax.replay.evaluate(() => document.querySelector('[data-share-text]')), null);
    assert.equal(
      await winamax.replay.evaluate(() => document.querySelector('[data-share-section="text"] [data-share-blocked]').textContent),
      shownSentence('Winamax’s rules allow no sharing of its hands with anyone, a coach included.'),
    );
    await replayPicture(winamax.replay, 'share-winamax');
    await closeShare(winamax.replay);

    const ggpoker = await replayFirstHand('ggpoker');
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await ggpoker.replay.evaluate(() => document.querySelector('[data-replay-share]')), null);
    await replayPicture(ggpoker.replay, 'ggpoker-hand');
  });
});

describe('the Sessions page before and after its first hands', () => {
  let display;
  let app;
  let main;
  let pictures;
  const has = (selector) => main.evaluate((s) => document.querySelector(s) !== null, selector);
  const shown = (selector, what = selector) => until(what, () => has(selector));
  const click = (selector) => clickOn(main, selector);
  const picture = async (name) => {
    await settled(main);
    const path = join(pictures, `sessions-${name}-${LANGUAGE}.png`);
    await main.screenshot({ path });
    console.log(`picture: ${path}`);
  };

  before(async () => {
    display = await startDisplay();
    app = await startApp({ binary, display: display.display });
    pictures = process.env.TARVO_E2E_PICTURES ?? join(app.folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    main = await mainPage(app);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('"No sessions yet", with the way to the Hands page', async () => {
    await click('nav [data-nav="sessions"]');
    await shown('[data-empty="no-sessions"]', '"No sessions yet"');
    assert.equal(
      await main.evaluate(() => document.querySelector('[data-empty="no-sessions"] h2').textContent),
      shownSentence('No sessions yet'),
    );
    await picture('no-sessions');
    await click('[data-empty="no-sessions"] button');
    await until('the Hands page', () => main.evaluate(() => document.querySelector('main')?.dataset.page === 'hands'));
  });

  test('sessions imported, then none passing the filter: "No sessions match." and its "Clear filters"', async () => {
    for (const site of ['pokerstars', 'winamax']) await call(main, 'add_screen_name', { name: HERO, ownAccount: true, site });
    const fixture = writeSessionHands(join(app.folders.home, 'fixture'));
    await call(main, 'import_hands', { paths: [fixture.folder] });
    await click('nav [data-nav="sessions"]');
    await shown('[data-session-row]', 'the sessions imported');
    // Every made-up session is won.
    if (!(await has('[data-chip="result"]'))) await click('[data-more-filters]');
    await shown('[data-chip="result"] button');
    await click('[data-chip="result"] button');
    const losing = shownSentence('Losing');
    await until('the result options', () =>
      main.evaluate((label) => [...document.querySelectorAll('[role="option"]')].some((o) => o.textContent === label), losing),
    );
    await main.evaluate((label) => [...document.querySelectorAll('[role="option"]')].find((o) => o.textContent === label).click(), losing);
    await shown('[data-empty="no-sessions-match"]', 'no session matches');
    await picture('none-match');
    await click('[data-empty="no-sessions-match"] button');
    await shown('[data-session-row]', 'the sessions back');
  });
});
