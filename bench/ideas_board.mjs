// The ideas board's figures in the real main window (Chromium of the desktop shell, over CDP),
// on the board double of the checks (tests/e2e/board_double.mjs): from the answer of
// `ideas_list` with 100 posts to the list drawn with them (goal under 50 ms), for a search whose
// 100 posts replace those shown, and on a reload that opens the board (its code not run yet in
// that page), the board's answers held until the page has stood still; and a keystroke in the
// post form's title beside five thumbnails of uploaded screenshots, from the key's event to the
// frame after it (goal under 16 ms).
//   node bench/ideas_board.mjs build/tarvo-hud [rounds]
import { mkdtempSync, realpathSync, writeFileSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { mainPage, reloadInto, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';
import { DAY_MS, post, startBoardDouble } from '../tests/e2e/board_double.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const POSTS = 100;

const sorted = (values) => [...values].sort((a, b) => a - b);
const summary = (values) => {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ms (${s.length} rounds)`;
};

// Before the page's own scripts: the moment `ideas_list` answers the list of ideas by votes,
// and the first frame after the list shows its 100 posts.
const TIMING = `(() => {
  const marks = (window.__ideasBench = { query: '', first: null, listedAt: null, rowsAt: null, drawnAt: null, tasks: [] });
  new MutationObserver(() => {
    if (marks.rowsAt === null && marks.listedAt !== null && drawn()) marks.rowsAt = performance.now();
  }).observe(document, { childList: true, subtree: true });
  try { new PerformanceObserver((list) => list.getEntries().forEach((e) => marks.tasks.push([Math.round(e.startTime), Math.round(e.duration)]))).observe({ entryTypes: ['longtask'] }); } catch {}
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      const answer = invoke(command, args, options);
      const query = args && args.query;
      if (command === 'ideas_list' && query && query.kind === 'idea' && (query.query || '') === marks.query && !query.cursor)
        answer.then(() => { if (marks.listedAt === null) marks.listedAt = performance.now(); }, () => {});
      return answer;
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  // The list shows the posts of the query: ${POSTS} rows, the first one's id the expected.
  const drawn = () => {
    const rows = document.querySelectorAll('[data-board-list] [data-idea]');
    return rows.length === ${POSTS} && (marks.first === null || rows[0].dataset.idea === marks.first);
  };
  const watch = () => {
    if (marks.listedAt !== null && drawn()) requestAnimationFrame(() => { marks.drawnAt = performance.now(); });
    else requestAnimationFrame(watch);
  };
  window.__ideasBenchWatch = (query, first) => {
    Object.assign(marks, { query, first, listedAt: null, rowsAt: null, drawnAt: null, tasks: [] });
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

const now = Date.now();
const words = ['hotkey', 'table', 'stakes', 'replayer', 'export', 'colour', 'notes', 'filter', 'chart', 'session'];
// The board's posts: the first hundred by votes, then a hundred of each search of the rounds
// (its word in their titles), each post with its own id.
const searchWord = (round) => `zq${round}x`;
const posts = Array.from({ length: POSTS * (ROUNDS + 1) }, (_, n) => {
  const i = n % POSTS;
  const group = Math.floor(n / POSTS);
  return post({
    id: `g${group}-${i}`,
    title: `Post ${i + 1}: a ${words[i % words.length]} for the ${words[(i * 7) % words.length]} page${group ? ` ${searchWord(group)}` : ''}`,
    description: `What it would do, at some length: ${words.join(' ')}. `.repeat(3),
    votes: group ? POSTS - i : 1000 + POSTS - i,
    createdMs: now - i * DAY_MS,
    status: ['review', 'planned', 'progress', 'shipped', 'declined'][i % 5],
    author: { name: `Player${i}`, team: false },
    updates: i % 3 === 0 ? [{ kind: 'reply', author: { name: 'Kai', team: true }, atMs: now - i * 3600000, text: 'Noted.', emailed: 3 }] : [],
  });
});
const board = await startBoardDouble({ posts, pageSize: POSTS, me: { name: 'Bench', email: 'bench@example.invalid', team: false } });
const display = await startDisplay();
const app = await startApp({ binary, display: display.display, env: { TARVO_HUD_SERVICE_API_HOST: board.origin } });
console.log(`load before: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
try {
  const main = await mainPage(app);
  await main.addInitScript(TIMING);

  const held = async (what) => {
    const marks = await until(
      what,
      () => main.evaluate(() => (window.__ideasBench?.drawnAt ? window.__ideasBench : null)).catch(() => null),
      30000,
      20,
    );
    if (process.env.IDEAS_BENCH_PHASES) {
      const tasks = marks.tasks.filter(([at]) => at >= marks.listedAt - 50).map(([at, ms]) => [Math.round(at - marks.listedAt), ms]);
      console.log(`  rows in the page ${(marks.rowsAt - marks.listedAt).toFixed(1)} ms, drawn ${(marks.drawnAt - marks.listedAt).toFixed(1)} ms; long tasks: ${JSON.stringify(tasks)}`);
    }
    return marks.drawnAt - marks.listedAt;
  };

  // 1. A reload that opens the board: the answer of ideas_list to its 100 posts drawn.
  const reloaded = [];
  for (let round = 0; round < Math.max(3, ROUNDS / 4); round++) {
    const answer = board.hang('GET /ideas');
    await reloadInto(main, 'ideas');
    await until('the board reading', () => main.evaluate(() => document.querySelector('[data-ideas-board]') !== null).catch(() => false), 30000, 20);
    await main.waitForTimeout(1000);
    answer();
    reloaded.push(await held('the list drawn'));
  }

  // 2. Searches: each answer's 100 posts replace the 100 shown.
  const searched = [];
  for (let round = 1; round <= ROUNDS; round++) {
    const answer = board.hang('GET /ideas');
    await main.evaluate(([q, first]) => window.__ideasBenchWatch(q, first), [searchWord(round), `g${round}-0`]);
    await main.locator('[data-board-search]').first().fill(searchWord(round), { force: true });
    await until('the search asked', () => board.held('GET /ideas') > 0, 10000, 10);
    await main.waitForTimeout(500);
    answer();
    searched.push(await held('the search drawn'));
  }
  console.log(`ideas_list answered to its ${POSTS} posts drawn, a search: ${summary(searched)}`);
  console.log(`ideas_list answered to its ${POSTS} posts drawn, on a reload: ${summary(reloaded)}`);

  // 2. The post form with five uploaded screenshots: a keystroke in the title to the next frame.
  const folder = mkdtempSync(join(tmpdir(), 'ideas-bench-'));
  const shot = await main.screenshot();
  const files = Array.from({ length: 5 }, (_, i) => join(folder, `table ${i + 1}.png`));
  for (const file of files) writeFileSync(file, shot);
  await main.locator('[data-board-search]').first().fill('', { force: true });
  await main.evaluate(() => document.querySelector('[data-board-post]').click());
  await until('the post form', () => main.evaluate(() => document.querySelector('[data-post-form]') !== null));
  await main.locator('[data-file-picker]').setInputFiles(files);
  await until('five thumbnails uploaded', () =>
    main.evaluate(() => document.querySelectorAll('[data-draft-file][data-upload="done"] img').length === 5),
  );
  await main.evaluate(() => {
    window.__keys = [];
    const field = document.querySelector('[data-field="title"]');
    field.addEventListener('keydown', (event) => {
      const started = event.timeStamp;
      requestAnimationFrame(() => {
        // After the frame's work: a message posted from the frame callback.
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.__keys.push(performance.now() - started);
        channel.port2.postMessage(null);
      });
    });
  });
  await main.locator('[data-field="title"]').first().focus();
  const letters = 'A tint per stake level on each table';
  for (let round = 0; round < Math.max(ROUNDS * 2, letters.length); round++) {
    await main.keyboard.press(letters[round % letters.length] === ' ' ? 'Space' : letters[round % letters.length]);
    await main.waitForTimeout(120);
  }
  const keys = await main.evaluate(() => window.__keys);
  console.log(`a keystroke in the post form beside 5 thumbnails, to the next frame: ${summary(keys)}`);
} finally {
  await app.stop();
  await board.stop();
  display.stop();
}
