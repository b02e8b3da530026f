// The Sessions page's and the share dialog's figures in the real windows (Chromium of the
// desktop shell, over CDP), on the store of the Hands page's checks (tests/e2e/hands_store.mjs,
// when there is a corpus) and the made-up sessions of the Sessions page's (session_hands.mjs):
// 1. from the answer of `sessions_page` to the first frame with its 20 rows, on a reload that
//    opens the page (goal under 50 ms);
// 2. a session opened from the list: from the answer of `hands_page` for its hands to the first
//    frame with them, and from the click to that frame (goal under 50 ms);
// 3. a picture of the replayer's table, both ways: taken by the core (`share_table_picture` to
//    the clipboard, through the dialog's "Copy picture": the dialog hidden, two frames, the
//    window brought forward, the capture, the dialog back), and the page's own rendering at
//    twice the size (renderPng of web/src/hands/share/tablePicture.ts, bundled by esbuild and
//    run in the replay window's page).
// The core's side of `sessions_page`, `get_session` and `session_hand_histories` is timed by
// bench/page_queries; writeHandHistory by its Vitest bench.
//   node bench/sessions_page.mjs build/tarvo-hud [rounds]
import { realpathSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { clickOn, freshHome, mainPage, reloadInto, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { buildHandsStore } from '../tests/e2e/hands_store.mjs';
import { settled, sizePageBox } from '../tests/e2e/main_window.mjs';
import { pageScript, summary } from './support/page_bench.mjs';
import { GG_HERO, HERO, LAST_DAY, pokerstarsHand, storeHandFiles, writeSessionHands } from '../tests/e2e/session_hands.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const REPLAY = 'tarvo://localhost/index.html?replay=';

// Before the page's own scripts: the moment each `sessions_page` and `hands_page` answer comes,
// and the frame after 20 session rows show following the first one (with the answer that came
// last before them).
const TIMING = `(() => {
  const marks = (window.__sessionsBench = { listedAt: null, paintedAt: null, handsAt: null });
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      const answer = invoke(command, args, options);
      if (command === 'sessions_page') return answer.then((value) => ((marks.listedAt = performance.now()), value));
      if (command === 'hands_page') return answer.then((value) => ((marks.handsAt = performance.now()), value));
      return answer;
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  const watch = () => {
    if (marks.listedAt !== null && document.querySelectorAll('[data-session-row]').length === 20) {
      const answered = marks.listedAt;
      requestAnimationFrame(() => { marks.paintedAt = performance.now(); marks.answered = answered; });
    }
    else requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

const display = await startDisplay();
const folders = freshHome();
const fixture = writeSessionHands(join(folders.home, 'fixture'));
buildHandsStore(binary, folders);
storeHandFiles(binary, folders, [HERO, GG_HERO], [fixture.folder]);
const app = await startApp({ binary, display: display.display, folders });
console.log(
  `load before: ${loadavg()
    .map((n) => n.toFixed(1))
    .join(' ')}`,
);
try {
  const main = await mainPage(app);
  const click = clickOn;
  const has = (page, selector) => page.evaluate((s) => document.querySelector(s) !== null, selector);
  await main.evaluate(() => window.__TARVO_SHELL__.invoke('add_screen_name', { name: 'Vesper', ownAccount: true, site: 'pokerstars' }));
  // A store written before the start is made again once it has started.
  await app.waitForLog('Everything derived made again from every hand kept', 120000);
  await click(main, '[data-nav="sessions"]');
  await until('the rows', () => has(main, '[data-session-row]'), 30000);
  await sizePageBox(display.display, main, '[data-sessions-page]', 1500, 1000);
  await main.addInitScript(TIMING);

  // 1. A reload that opens the Sessions page: the answer of sessions_page to its 20 rows painted.
  const painted = [];
  for (let round = 0; round < ROUNDS; round++) {
    await reloadInto(main, 'sessions');
    const marks = await until(
      'the rows painted',
      () => main.evaluate(() => (window.__sessionsBench?.paintedAt ? window.__sessionsBench : null)).catch(() => null),
      30000,
      20,
    );
    painted.push(marks.paintedAt - marks.answered);
  }
  console.log(`on a reload, sessions_page answered to its 20 rows painted: ${summary(painted)}`);
  await settled(main);

  // 1b. From another page: the answer of sessions_page to its 20 rows painted (a hand imported
  // before each round, so that the answer is not one kept from before).
  const navigated = [];
  for (let round = 0; round < ROUNDS; round++) {
    await click(main, '[data-nav="dashboard"]');
    await until('the dashboard', async () => !(await has(main, '[data-sessions-page]')));
    await main.evaluate(() => Object.assign(window.__sessionsBench, { listedAt: null, paintedAt: null, answered: null }));
    const file = join(folders.home, `bench-${round}.txt`);
    writeFileSync(file, pokerstarsHand(402000000000 + round, LAST_DAY + (round + 2) * 24 * 3600000));
    await main.evaluate((path) => window.__TARVO_SHELL__.invoke('import_hands', { paths: [path] }), file);
    await click(main, '[data-nav="sessions"]');
    const marks = await main.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const at = performance.now();
          const watch = () => {
            const marks = window.__sessionsBench;
            if (marks.listedAt !== null && document.querySelectorAll('[data-session-row]').length === 20) {
              const answered = marks.listedAt;
              requestAnimationFrame(() => resolve({ answered, paintedAt: performance.now() }));
            } else if (performance.now() - at > 20000) reject(new Error('no rows'));
            else requestAnimationFrame(watch);
          };
          watch();
        }),
    );
    navigated.push(marks.paintedAt - marks.answered);
  }
  console.log(`from another page, sessions_page answered to its 20 rows painted: ${summary(navigated)}`);
  await settled(main);

  // 2. Sessions opened in turn: the answer of their hands to the rows painted, and the click.
  const fromAnswer = [];
  const fromClick = [];
  const ids = await main.evaluate(() => [...document.querySelectorAll('[data-session-row]')].map((row) => row.dataset.sessionRow));
  for (let round = 0; round < ROUNDS; round++) {
    const id = ids[round % ids.length];
    const took = await main.evaluate(
      (session) =>
        new Promise((resolve, reject) => {
          const marks = window.__sessionsBench;
          marks.handsAt = null;
          const at = performance.now();
          document.querySelector(`[data-session-row="${session}"]`).click();
          const watch = () => {
            const detail = document.querySelector(`[data-session-detail="${session}"]`);
            if (marks.handsAt !== null && detail?.querySelector('[data-hand-row]'))
              requestAnimationFrame(() => {
                const now = performance.now();
                resolve({ answer: now - marks.handsAt, click: now - at });
              });
            else if (performance.now() - at > 20000) reject(new Error(`session ${session} not shown`));
            else requestAnimationFrame(watch);
          };
          requestAnimationFrame(watch);
        }),
      id,
    );
    fromAnswer.push(took.answer);
    fromClick.push(took.click);
    await click(main, '[data-session-close]');
    await until('the session closed', () => has(main, '[data-empty="pick-a-session"]'));
    await sleep(100);
  }
  console.log(`a session opened, hands_page answered to its hands painted: ${summary(fromAnswer)}`);
  console.log(`a session opened, the click to its hands painted: ${summary(fromClick)}`);

  // 3. Pictures of the table in the replay window.
  await click(main, `[data-session-row="${ids[0]}"]`);
  await until('the hands', () => has(main, '[data-hand-row]'));
  await click(main, '[data-hand-row]');
  const replay = await app.page(REPLAY);
  await until('the Share button', () => has(replay, '[data-replay-share]'), 30000);
  await sleep(500);
  await click(replay, '[data-replay-share]');
  await until('the share dialog', () => has(replay, '[data-share-dialog]'));
  const core = [];
  for (let round = 0; round < ROUNDS; round++) {
    await until(
      'the picture note gone',
      () => replay.evaluate(() => !document.querySelector('[data-share-section="picture"] [data-share-note]')),
      10000,
    );
    const took = await replay.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const at = performance.now();
          document.querySelector('[data-share-action="copyPicture"]').click();
          const watch = () => {
            const note = document.querySelector('[data-share-section="picture"] [data-share-note]')?.dataset.shareNote;
            if (note === 'done') resolve(performance.now() - at);
            else if (note) reject(new Error(`the copy gave "${note}"`));
            else if (performance.now() - at > 20000) reject(new Error('no picture'));
            else setTimeout(watch, 2);
          };
          watch();
        }),
    );
    core.push(took);
  }
  console.log(`a picture taken by the core, "Copy picture" to "Copied": ${summary(core)}`);
  const size = await replay.evaluate(() => {
    const rect = document.querySelector('[data-replay-table]').getBoundingClientRect();
    return `${Math.round(rect.width)}x${Math.round(rect.height)}`;
  });
  await click(replay, '[data-share-done]');
  await until('the dialog closed', () => replay.evaluate(() => !document.querySelector('[data-share-dialog]')));
  await replay.evaluate(
    await pageScript('hands/share', "import { renderPng } from './tablePicture'; window.__pictureBench = { renderPng };"),
  );
  const page = [];
  for (let round = 0; round < ROUNDS; round++) {
    const took = await replay.evaluate(async () => {
      const at = performance.now();
      const blob = await window.__pictureBench.renderPng(document.querySelector('[data-replay-table]'));
      if (!blob || blob.size === 0) throw new Error('an empty picture');
      return performance.now() - at;
    });
    page.push(took);
  }
  console.log(`the page's own rendering of the ${size} table at 2x to PNG: ${summary(page)}`);
} finally {
  console.log(
    `load after: ${loadavg()
      .map((n) => n.toFixed(1))
      .join(' ')}`,
  );
  await app.stop();
  display.stop();
}
