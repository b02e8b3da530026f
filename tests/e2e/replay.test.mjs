// End-to-end checks of the replay window: the real application under Xvfb with hands imported
// from the fixture files beside this one, the window opened as the pages open it (the list
// and the target written to local storage, then the shell asked), poker clients faked by the
// test table window copied over a client's program.
//   TARVO_HUD_BINARY      the executable (tests/e2e/run passes it)
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { ENGLISH_ONLY, LANGUAGE, findFile, freshHome, mainPage, shownSentence, startApp, startDisplay } from './harness.mjs';
import { until } from './overlay_app.mjs';
import { frameExtents, shownWindowNamed, windowGeometry } from './x_windows.mjs';
import { fakeClient } from './poker_clients.mjs';

const x = (display, tool, args) =>
  execFileSync(tool, args, {
    env: { ...process.env, DISPLAY: display },
  }).toString();

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const here = dirname(fileURLToPath(import.meta.url));
const HERO = 'Vesper';
const REPLAY = 'tarvo://localhost/index.html?replay=';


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
        await shell.shell('event:emit_to', {
          target: 'replay',
          event: 'replay:show-hand',
          payload: t,
        });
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
        decorations: false,
        backgroundThrottling: false,
        focus: true,
      });
    },
    [target, list],
  );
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
    app = await startApp({
      binary,
      display: display.display,
      folders: freshHome(),
    });
    main = await mainPage(app);
    for (const site of ['pokerstars', 'winamax', 'partypoker'])
      await call(main, 'add_screen_name', {
        name: HERO,
        ownAccount: true,
        site,
      });
    // The folder holds the PokerStars and Winamax files and a Party Poker session where the
    // client writes them (History/Data/Tables).
    const report = await call(main, 'import_hands', {
      paths: [join(here, 'replay_hands')],
    });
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
    assert.deepEqual(
      (await operation(main, 'window:get_all_windows')).filter((label) => label === 'replay'),
      ['replay'],
    );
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
    await page.click('[data-replayer]', {
      force: true,
      position: { x: 600, y: 300 },
    });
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

    await page.click('[aria-label="' + shownSentence('Next hand') + '"]', {
      force: true,
    });
    await until('the next hand', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000002'));
    await page.click('[aria-label="' + shownSentence('Previous hand') + '"]', {
      force: true,
    });
    await until('the hand before', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'));
    assert.equal(await page.locator(`[aria-label="${shownSentence('Previous hand')}"]`).count(), 0);
  });

  test('"replay:show-hand" while minimised brings the window back on the new hand and its list', async () => {
    await operation(main, 'window:minimize', { label: 'replay' });
    await until('minimised', () => operation(main, 'window:is_minimized', { label: 'replay' }));
    const list = [301000000003, 301000000001].map(ref);
    await openReplay(main, list[1], list);
    await until('restored', async () => !(await operation(main, 'window:is_minimized', { label: 'replay' })));
    await until('the new hand', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'));
    const page = await replayPage();
    assert.equal(await page.locator(`[aria-label="${shownSentence('Previous hand')}"]`).count(), 1);
    assert.equal(await page.locator(`[aria-label="${shownSentence('Next hand')}"]`).count(), 0);
    assert.deepEqual(
      (await operation(main, 'window:get_all_windows')).filter((label) => label === 'replay'),
      ['replay'],
    );
  });

  test('draws its own title bar: no system frame, dragged, maximised, minimised (its timers keeping pace) and closed from it', ENGLISH_ONLY, async () => {
    const hand = ref(301000000001);
    await openReplay(main, hand, [hand]);
    const page = await replayPage();
    const title = shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001');
    await until('the title', async () => (await replayTitle()) === title);
    const bar = await page.evaluate(() => {
      const header = document.querySelector('[data-title-bar]');
      const box = header?.getBoundingClientRect();
      return box ? { top: box.top, height: box.height, width: box.width, text: header.textContent } : null;
    });
    assert.deepEqual(bar, { top: 0, height: 32, width: 1180, text: title });
    const id = await until('the replay window', () => shownWindowNamed(display.display, title));
    assert.deepEqual(await until('its frame', () => frameExtents(display.display, id)), { left: 0, right: 0, top: 0, bottom: 0 });
    // The window's place, awaited while it is gone between two reads.
    const geometry = () => until('the replay window', () => windowGeometry(display.display, id));
    // Never smaller than it opened.
    x(display.display, 'wmctrl', ['-i', '-r', id, '-e', '0,-1,-1,900,600']);
    await sleep(500);
    const kept = await geometry();
    assert.deepEqual([kept.width, kept.height], [1180, 780]);

    // Dragging the bar moves the window.
    const start = await geometry();
    x(display.display, 'xdotool', [
      'mousemove', String(start.x + 500), String(start.y + 16), 'mousedown', '1', 'sleep', '0.2',
      'mousemove', String(start.x + 510), String(start.y + 22), 'sleep', '0.2',
      'mousemove', String(start.x + 560), String(start.y + 76), 'sleep', '0.3', 'mouseup', '1',
    ]);
    await until(
      'moved',
      async () => {
        const now = await geometry();
        return now.x > start.x + 30 && now.y > start.y + 30;
      },
      10000,
    );

    const button = (label) => page.click(`[data-title-bar] button[aria-label="${shownSentence(label)}"]`, { force: true });
    const state = (what) => operation(main, `window:is_${what}`, { label: 'replay' });
    await button('Maximize');
    await until('maximised', () => state('maximized'), 10000);
    // Its page lays the bar out again at the new size before it takes the next click.
    await until('laid out maximised', () => page.evaluate(() => window.innerWidth > 1180), 10000);
    await button('Restore');
    await until('restored', async () => !(await state('maximized')), 10000);

    await button('Minimize');
    await until('minimised', () => state('minimized'), 10000);
    await openReplay(main, hand, [hand]);
    await until('back', async () => !(await state('minimized')), 10000);

    // Minimised, the page stays visible to itself and its timers keep their pace (throttled,
    // a hidden page's fire about once a second). A debugging client keeps every page visible,
    // so the window is minimised with none attached, and the page read once one is again.
    await page.evaluate(() => {
      window.e2eTicks = [];
      window.e2eHidden = 0;
      setInterval(() => window.e2eTicks.push(Date.now()), 100);
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') window.e2eHidden++;
      });
    });
    await app.browser.close();
    const minimisedAt = Date.now();
    x(display.display, 'xdotool', ['windowminimize', id]);
    await sleep(3000);
    await app.connect();
    main = await mainPage(app);
    assert.equal(await state('minimized'), true);
    const away = await (await replayPage()).evaluate(() => ({ ticks: window.e2eTicks, hidden: window.e2eHidden }));
    const ticks = away.ticks.filter((at) => at > minimisedAt + 300 && at < minimisedAt + 2800).length;
    assert.equal(away.hidden, 0);
    assert.ok(ticks >= 15, `${ticks} ticks of 100 ms in 2.5 s`);
    await openReplay(main, hand, [hand]);
    await until('back', async () => !(await state('minimized')), 10000);

    // Closing it leaves the application running (the click may end with its page).
    await (await replayPage()).click(`[data-title-bar] button[aria-label="${shownSentence('Close')}"]`, { force: true }).catch(() => {});
    await until('closed', async () => !(await operation(main, 'window:get_all_windows')).includes('replay'), 10000);
    assert.equal(app.child.exitCode, null);
  });

  // The equity badges shown, by player, as whole percents.
  const badges = async (page) => {
    const labels = await page.evaluate(() =>
      [...document.querySelectorAll('[data-equity]')].map((el) => [
        el.getAttribute('aria-label'),
        Number(el.dataset.equity.replace(/\D/g, '')),
      ]),
    );
    const player = (label) => ['Korbin', 'Ilse_77', HERO].find((name) => label.includes(name)) ?? label;
    return Object.fromEntries(labels.map(([label, shown]) => [player(label), shown]));
  };
  const sameBadges = async (page, expected) => {
    let shown;
    try {
      await until('the equity badges', async () => {
        shown = await badges(page);
        return JSON.stringify(shown) === JSON.stringify(expected);
      });
    } catch (error) {
      assert.deepEqual(shown, expected, error.message);
    }
  };
  // A share as the badges show it: a whole percent, never 100 below 1 nor 0 above 0.
  const percent = (share) => {
    const p = Math.round(share * 100);
    return p >= 100 && share < 1 ? 99 : p <= 0 && share > 0 ? 1 : p;
  };
  const goTo = async (page, at) => {
    await page.keyboard.press('Home');
    for (let i = 0; i < at; i++) await page.keyboard.press('ArrowRight');
    await until(`step ${at}`, async () => (await step()) === at);
  };

  test('a flop all-in shows the exact shares; a preflop all-in the shares count_pots answers, and the all-in EV', async () => {
    const list = [301000000002, 301000000003].map(ref);
    await openReplay(main, list[0], list);
    const page = await replayPage();
    await until('the flop all-in', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000002'));
    await until('the client check', async () => (await page.locator('[data-equity-notice]').count()) === 0);
    await page.click('[data-replayer]', {
      force: true,
      position: { x: 600, y: 300 },
    });
    // Korbin has shown, the hero's cards are known: 990 turn and river cards, counted exactly.
    await goTo(page, 12);
    const flop = await call(main, 'count_pots', {
      holdings: [
        ['Ah', 'Kh'],
        ['8s', '8c'],
      ],
      board: ['Kd', '8h', '4h'],
      pots: [[0, 1]],
    });
    await sameBadges(page, {
      [HERO]: percent(flop[0][0]),
      Korbin: percent(flop[0][1]),
    });

    await page.click(`[aria-label="${shownSentence('Next hand')}"]`, {
      force: true,
    });
    await until(
      'the preflop all-in',
      async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000003'),
    );
    await goTo(page, 8);
    const preflop = await call(main, 'count_pots', {
      holdings: [
        ['As', 'Ad'],
        ['Kc', 'Kd'],
      ],
      board: [],
      pots: [[0, 1]],
    });
    await sameBadges(page, {
      [HERO]: percent(preflop[0][0]),
      Ilse_77: percent(preflop[0][1]),
    });
    // The pot of $84.70 less $0.50 rake, at the hero's share, less the $42.10 put in; in $0.50 big blinds.
    const net = Math.round((preflop[0][0] * 8420 - 4210) / 50);
    const ev = (await page.textContent('[data-all-in-ev]')).replace(/\s+/g, '');
    assert.equal(ev, `EV${net > 0 ? '+' : ''}${net}bb`);
  });

  test('a Winamax hand: no equity, and nothing copied out of it', async () => {
    const clipboard = (text) =>
      text === undefined
        ? execFileSync('xclip', ['-o', '-selection', 'clipboard'], {
            env: { ...process.env, DISPLAY: display.display },
          }).toString()
        : // xclip stays behind to serve the text: nothing of it may hold this process's pipes.
          execFileSync('xclip', ['-i', '-selection', 'clipboard'], {
            input: text,
            stdio: ['pipe', 'ignore', 'ignore'],
            env: { ...process.env, DISPLAY: display.display },
          });
    const copyAll = async (page) => {
      clipboard('before');
      await page.click('[data-replayer]', {
        force: true,
        position: { x: 600, y: 300 },
      });
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Control+C');
      await sleep(300);
      await page.evaluate(() => window.getSelection()?.removeAllRanges());
      return clipboard();
    };
    // A PokerStars hand copies what is selected, so the check can see a copy.
    const stars = ref(301000000001);
    await openReplay(main, stars, [stars]);
    const page = await replayPage();
    await until(
      'the PokerStars hand',
      async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000001'),
    );
    assert.notEqual(await copyAll(page), 'before');

    const winamax = refs.find((r) => r.site === 'winamax');
    await openReplay(main, winamax, [winamax]);
    await until('the Winamax hand', async () => (await page.locator('[data-equity-notice="winamax"]').count()) === 1);
    assert.equal((await page.textContent('[data-equity-notice="winamax"]')).trim(), shownSentence('No equity on Winamax hands'));
    assert.equal(await copyAll(page), 'before');
  });

  // Clients that ban equity tools, each faked by the test table window in a fake install: the
  // equity is hidden on a hand of another site, and a Party Poker hand is refused while its
  // own client runs.
  const BANNING_CLIENTS = [
    { site: 'winamax', folder: 'Winamax', program: 'Winamax.exe' },
    {
      site: 'partypoker',
      folder: 'PartyPoker',
      program: 'PartyPoker.exe',
      refusal: 'Party Poker hands are for review after play: close Party Poker to replay this hand.',
    },
  ];
  for (const client of BANNING_CLIENTS) {
    test(`with the ${client.folder} client open: "Equity hidden…" and no equity${client.refusal ? '; its own hand refused' : ''}`, async () => {
      const stop = fakeClient({ binary, folders: app.folders, display: display.display, folder: client.folder, program: client.program });
      try {
        await until(`${client.folder} seen running`, async () => (await call(main, 'poker_clients_running')).includes(client.site), 20000, 250);
        const flop = ref(301000000002);
        await openReplay(main, flop, [flop]);
        const page = await replayPage();
        await until('the equity hidden', async () => (await page.locator('[data-equity-notice="hidden"]').count()) === 1);
        assert.equal(
          (await page.textContent('[data-equity-notice="hidden"]')).trim(),
          shownSentence('Equity hidden while a client banning it is open'),
        );
        // The flop all-in, whose shares the page would count itself.
        await page.click('[data-replayer]', { force: true, position: { x: 600, y: 300 } });
        await goTo(page, 12);
        await sleep(800);
        assert.equal(await page.locator('[data-equity]').count(), 0);
        if (client.refusal) {
          const own = refs.find((r) => r.site === client.site);
          await openReplay(main, own, [own]);
          await until(
            'the refusal',
            async () =>
              (await page
                .locator('[data-replay-message]')
                .textContent()
                .catch(() => '')) === shownSentence(client.refusal),
          );
        }
      } finally {
        stop();
      }
      await until(`${client.folder} closed`, async () => !(await call(main, 'poker_clients_running')).includes(client.site), 20000, 250).catch(
        async (error) => {
          throw new Error(`${error.message}: ${JSON.stringify(await call(main, 'poker_clients_running'))}`);
        },
      );
    });
  }

  test('the HUD: a notice at the opening size; panels with the players’ counters when enlarged; settings and panel places saved on top of main’s', async () => {
    const flop = ref(301000000002);
    await openReplay(main, flop, [flop]);
    const page = await replayPage();
    await until('the hand', async () => (await replayTitle()) === shownSentence('Hand #{{id}}').replace('{{id}}', '301000000002'));
    // Main saves a design and a panel place after the window opened, and turns the HUD on.
    await call(main, 'update_settings', {
      patch: {
        replayer: { table: 'oak', showHud: true },
        replayerHud: { 6: { 2: { left: 30, top: -10 } } },
      },
    });
    await until('the notice', async () => (await page.locator('[data-hud-notice]').count()) === 1);
    assert.equal(await page.locator('[data-hud-place]').count(), 0);

    // Enlarged past 1,350 by 830: the panels, with the counters of `players_counters`.
    const id = await until('the replay window', () =>
      shownWindowNamed(display.display, shownSentence('Hand #{{id}}').replace('{{id}}', '301000000002')),
    );
    x(display.display, 'wmctrl', ['-i', '-r', id, '-e', '0,0,0,1600,1000']);
    await until('the panels', async () => (await page.locator('[data-hud-place]').count()) === 4);
    assert.equal(await page.locator('[data-hud-notice]').count(), 0);
    const counters = await call(main, 'players_counters', {
      players: [HERO, 'Korbin', 'Ilse_77', 'Marten'],
      format: 'cash',
      site: 'pokerstars',
      tournament: null,
    });
    const hands = await page.evaluate(() =>
      Object.fromEntries(
        [...document.querySelectorAll('[data-hud-place] [data-player]')].map((el) => [
          el.dataset.player,
          el.querySelector('[data-hands]')?.textContent ?? '',
        ]),
      ),
    );
    for (const player of ['Korbin', 'Ilse_77', 'Marten'])
      assert.match(hands[player], new RegExp(`\\b${counters[player].hands}\\b`), `${player}: ${hands[player]}`);

    // Korbin's panel opens the pop-up with the hand where Korbin showed.
    const korbin = page.locator('[data-hud-place]:has([data-player="Korbin"])');
    await korbin.click({ force: true });
    await until('the pop-up', async () => (await page.locator('[data-table-popup="Korbin"] [data-showdowns] svg').count()) >= 2);
    await page.keyboard.press('Escape');

    // The Settings button opens the panel and closes it again.
    const settingsButton = `button:has-text("${shownSentence('Settings')}")`;
    const settingsPanels = () => page.locator('[data-replay-settings]').count();
    await page.click(settingsButton, { force: true });
    await until('the settings open', async () => (await settingsPanels()) === 1);
    await page.click(settingsButton, { force: true });
    await until('the settings closed', async () => (await settingsPanels()) === 0);

    // The deck changed in this window's panel and Korbin's panel dragged: both kept beside main's.
    await page.click(settingsButton, {
      force: true,
    });
    await page.click(`[data-replay-settings] button:has-text("${shownSentence('Cards')}")`, { force: true });
    await page.click(`[data-replay-settings] [role="radio"]:has-text("${shownSentence('Four color')}")`, { force: true });
    await page.keyboard.press('Escape');
    const box = await page.evaluate(() => {
      const rect = document.querySelector('[data-hud-place] [data-player="Korbin"]').closest('[data-hud-place]').getBoundingClientRect();
      return {
        x: rect.left,
        y: rect.top,
        width: rect.width,
        height: rect.height,
      };
    });
    await page.keyboard.down('Control');
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 20, box.y + box.height / 2 + 12, { steps: 4 });
    await page.mouse.up();
    await page.keyboard.up('Control');

    await until('both saved', () => {
      const saved = settingsJson();
      return saved.replayer?.deck === 'standard' && saved.replayerHud?.['6']?.['1'] !== undefined;
    }).catch((error) => {
      throw new Error(`${error.message}: ${JSON.stringify(settingsJson())}`);
    });
    const saved = settingsJson();
    assert.equal(saved.replayer.table, 'oak');
    assert.deepEqual(saved.replayerHud['6']['2'], { left: 30, top: -10 });
    x(display.display, 'wmctrl', ['-i', '-r', id, '-e', '0,0,0,1180,780']);
    await call(main, 'update_settings', {
      patch: { replayer: { ...settingsJson().replayer, showHud: false } },
    });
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

  test('money in Portuguese takes the form of Portugal', async () => {
    const page = await replayPage();
    await page.evaluate(() => {
      localStorage.setItem('tarvo-hud.language', 'pt');
      window.location.reload();
    });
    const again = await replayPage();
    await until('the example in Portuguese', () =>
      again
        .evaluate(() => document.documentElement.lang === 'pt' && document.querySelector('[data-example-note]') !== null)
        .catch(() => false),
    );
    assert.match((await again.textContent('[data-stakes]')).trim(), /^0,50\s€\/1\s€$/);
    await again.click('[data-replayer]', {
      force: true,
      position: { x: 500, y: 300 },
    });
    await again.keyboard.press('Escape');
    await again.keyboard.press('ArrowRight');
    await until('the small blind', async () => (await step()) === 1);
    assert.match(await caption(), /^lucky_lena .* 0,50\s€$/);
  });
});
