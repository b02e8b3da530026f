// End-to-end checks of the ideas board in the real application, on a board double on
// 127.0.0.1 (board_double.mjs, through TARVO_HUD_SERVICE_API_HOST): both sides' lists; three
// words typed that ask the board once; a vote the board refuses, undone on screen; a post with
// its attachments and replies; the team's reply form; seven files chosen of which five upload,
// a practice hand saved while those hang; a file dragged onto the form by an XDND program
// (tests/xdnd_drag), attached and not imported, and the window's drags back once the form is
// gone; the board name set before the post; a title of markup shown as text; Help's "Write a
// report" opening the bug form; the Spanish panel while the board is down; the closed board
// of a build without one. Pictures go to $TARVO_E2E_PICTURES (default: a folder in the home).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { promisify } from 'node:util';
import { LANGUAGE, appDataFolder, freshHome, mainPage, reloadInto, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { pageReading } from './page_reading.mjs';
import { DAY_MS, post, startBoardDouble } from './board_double.mjs';
import { mainWindowId } from './main_window.mjs';
import { windowGeometry } from './x_windows.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const dragProgram = join(dirname(binary), 'tests', 'xdnd_drag');
const run = promisify(execFile);

const fill = (text, values) => text.replace(/\{\{(\w+)\}\}/g, (_, name) => String(values[name]));
const sentence = (key, values = {}) => fill(shownSentence(key), values);
// A counted sentence as shown for `count`: the key itself in English for more than one.
const counted = (key, count) =>
  fill(LANGUAGE === 'en' && count !== 1 ? key : shownSentence(`${key}_${new Intl.PluralRules(LANGUAGE).select(count)}`), { count });
const MARKUP = '<img src=x onerror=alert(1)>';
const SPOT = {
  seats: [
    { seat: 0, cards: ['As', 'Ah'], win: 0.8, tie: 0.01, made: null },
    { seat: 3, cards: ['Ks', 'Kh'], win: 0.19, tie: 0.01, made: null },
  ],
  board: [],
  exact: true,
  deals: 1712304,
};

// The board at the start: ideas of every status, two bugs, the first idea with two files, a
// team reply and a status change.
function boardPosts(now) {
  const team = { name: 'Kai', team: true };
  return [
    post({
      id: 'hotkey',
      title: 'A hotkey to hide every HUD at once',
      description: 'When I stream or take a screenshot I want the HUDs gone with one key, and back with the same key.',
      votes: 48,
      status: 'planned',
      createdMs: now - 9 * DAY_MS,
      author: { name: 'Lukas', team: false },
      voters: [
        { name: 'Ines', team: false },
        { name: 'Piotr', team: false },
        { name: 'Ana', team: false },
      ],
      followers: 31,
      updates: [
        { kind: 'status', author: team, atMs: now - 2 * DAY_MS, to: 'planned', fixedIn: null },
        { kind: 'reply', author: team, atMs: now - 2 * DAY_MS, text: 'We like this. It comes with the next HUD release.', emailed: 31 },
      ],
    }),
    post({ id: 'vpip', title: 'Show the VPIP of the whole table in the title bar', description: 'One number for how loose the table is.', votes: 21, author: { name: 'Ines', team: false } }),
    post({ id: 'csv', title: 'Export a session as a CSV file', description: 'For my own spreadsheet of sessions.', votes: 12, status: 'progress', author: { name: 'Piotr', team: false } }),
    post({ id: 'felt', title: 'Dark felt for the replayer', description: 'The green is too bright at night.', votes: 7, status: 'shipped', author: { name: 'Ana', team: false } }),
    post({ id: 'rakeback', title: 'Track rakeback by month', description: 'Rakeback deals change from month to month.', votes: 3, status: 'declined', author: { name: 'Jon', team: false } }),
    post({
      id: 'chat',
      kind: 'bug',
      title: 'The HUD covers the chat on Windows',
      description: 'On PokerStars the panel of seat 1 stands over the chat box.',
      votes: 9,
      status: 'confirmed',
      author: { name: 'Ola', team: false },
      reportedWith: { version: '0.4.0', os: 'Windows 11', scale: 125 },
      seenOn: { os: [{ name: 'Windows 11', count: 6 }], versions: [{ name: '0.4.0', count: 9 }] },
    }),
    post({ id: 'river', kind: 'bug', title: 'Replayer skips the river on Winamax', description: 'The last card is not dealt in the replay.', votes: 4, status: 'fixed', fixedIn: '0.4.1', author: { name: 'Remy', team: false } }),
  ];
}

describe('The ideas board', () => {
  let display;
  let app;
  let page;
  let board;
  let pictures;
  let files;
  const dialogs = [];
  const { call, has, text, click, button, picture } = pageReading(
    () => page,
    (name) => join(pictures, `ideas-${name}-${LANGUAGE}.png`),
  );
  const count = (selector) => page.evaluate((s) => document.querySelectorAll(s).length, selector);
  const type = (selector, value) => page.locator(selector).first().fill(value, { force: true });
  const rowTitles = () => page.evaluate(() => [...document.querySelectorAll('[data-board-list] [data-idea] button:not([data-vote])')].map((b) => b.textContent));
  const openBoard = async () => {
    await click('nav [data-nav="help"]');
    await until('the Help page', () => has('[data-help-page]'));
    await button(sentence('Open the board'));
    await until('the list of ideas', () => has('[data-ideas-board] [data-board-list] [data-idea]'));
  };
  const side = async (name, title) => {
    await button(sentence(name), '[data-ideas-board]');
    await until(`the ${name} side`, async () => (await rowTitles()).includes(title));
  };
  const openPost = async (id) => {
    await click(`[data-idea="${id}"] button:not([data-vote])`);
    await until(`the post ${id}`, () => has(`[data-open-idea="${id}"]`));
  };
  const backToList = async () => {
    await click('[data-ideas-board] [data-back]');
    await until('the list', () => has('[data-board-list] [data-idea]'));
  };
  const openForm = async () => {
    await click('[data-board-post]');
    await until('the post form', () => has('[data-post-form]'));
  };
  // A drag of `paths` by the XDND program onto the middle of the element `selector`.
  const dragOnto = async (selector, paths) => {
    const id = await until('the main window', () => mainWindowId(display.display));
    const where = await until('the main window shown', async () => {
      const geometry = await windowGeometry(display.display, id);
      return geometry?.mapped ? geometry : null;
    });
    const middle = await page.evaluate((s) => {
      const box = document.querySelector(s).getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }, selector);
    const point = [Math.round(where.x + middle.x), Math.round(where.y + middle.y)].map(String);
    const { stdout } = await run(dragProgram, [...point, ...paths], { env: { ...process.env, DISPLAY: display.display } }).catch((error) => error);
    return stdout.trim();
  };

  before(async () => {
    display = await startDisplay({ size: '1600x1000' });
    const folders = freshHome();
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    writeFileSync(join(appDataFolder(folders), 'settings.json'), JSON.stringify({ onboarded: true, errorReportsDisclosed: true }));
    board = await startBoardDouble({ posts: boardPosts(Date.now()) });
    app = await startApp({ binary, display: display.display, folders, env: { TARVO_HUD_SERVICE_API_HOST: board.origin } });
    page = await mainPage(app);
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss().catch(() => {});
    });
    // Screenshots of the application as the files of the checks, and one file that is not a picture.
    const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 800, height: 600 } });
    files = join(folders.home, 'shots');
    mkdirSync(files);
    for (let i = 1; i <= 7; i += 1) writeFileSync(join(files, `table ${i}.png`), shot);
    writeFileSync(join(files, 'hud log.txt'), 'The HUD stood over the chat.\n');
    writeFileSync(join(files, 'dragged shot.png'), shot);
    const hotkey = board.board.posts.find((p) => p.id === 'hotkey');
    board.board.bytes.set('shot', { type: 'image/png', body: shot });
    hotkey.attachments = [
      { id: 'shot', name: 'hud over table.png', bytes: shot.length, contentType: 'image/png', url: `${board.origin}/files/shot` },
      { id: 'log', name: 'session log.txt', bytes: 18230, contentType: 'text/plain', url: `${board.origin}/files/log` },
    ];
  });

  after(async () => {
    await app?.stop();
    await board?.stop();
    display?.stop();
  });

  test("both sides' lists", async () => {
    await openBoard();
    assert.equal(await count('[data-board-list] [data-idea]'), 5);
    assert.deepEqual((await rowTitles()).slice(0, 2), ['A hotkey to hide every HUD at once', 'Show the VPIP of the whole table in the title bar']);
    // "All" and the five statuses of ideas, each with its count.
    assert.equal(await count('[data-board-chips] button'), 6);
    await until('the thumbnail', () => has('[data-idea="hotkey"] img'));
    await picture('list-ideas');
    await side('Bugs', 'The HUD covers the chat on Windows');
    assert.equal(await count('[data-board-list] [data-idea]'), 2);
    assert.equal(await count('[data-board-chips] button'), 7);
    await picture('list-bugs');
    await side('Ideas', 'A hotkey to hide every HUD at once');
    const lists = board.requests('GET /ideas').map((r) => new URLSearchParams(r.query).get('kind'));
    assert.ok(lists.includes('idea') && lists.includes('bug'), lists.join(' '));
  });

  test('three words typed ask the board once', async () => {
    board.forget();
    await page.locator('[data-board-search]').first().focus();
    await page.keyboard.type('hotkey hide every', { delay: 15 });
    await until('one post found', async () => (await rowTitles()).length === 1);
    await page.waitForTimeout(800);
    const asked = board.requests('GET /ideas').map((r) => new URLSearchParams(r.query).get('q'));
    assert.deepEqual(asked, ['hotkey hide every']);
    await type('[data-board-search]', '');
    await until('the whole list', async () => (await rowTitles()).length === 5);
  });

  test('a vote the board answers with 500 is undone on screen', async () => {
    const vote = '[data-idea="vpip"] [data-vote]';
    const shown = () => page.evaluate((s) => ({ pressed: document.querySelector(s).getAttribute('aria-pressed'), votes: document.querySelector(s).textContent }), vote);
    const before = await shown();
    assert.equal(before.pressed, 'false');
    const answer = board.hang('PUT /ideas/:id/vote');
    await click(vote);
    await until('the vote asked', () => board.held('PUT /ideas/:id/vote') === 1);
    const meanwhile = await shown();
    assert.equal(meanwhile.pressed, 'true');
    assert.ok(meanwhile.votes.includes('22'), meanwhile.votes);
    board.fail('PUT /ideas/:id/vote', 500);
    answer();
    await until('the vote undone', async () => (await shown()).pressed === 'false');
    assert.deepEqual(await shown(), before);
    board.fail('PUT /ideas/:id/vote', null);
  });

  test('a post with its attachments and replies', async () => {
    await openPost('hotkey');
    assert.equal(await text('[data-open-idea] h1'), 'A hotkey to hide every HUD at once');
    assert.deepEqual(
      await page.evaluate(() => [...document.querySelectorAll('[data-attachment]')].map((e) => e.dataset.attachment)),
      ['hud over table.png', 'session log.txt'],
    );
    await until('the picture tile', () => page.evaluate(() => document.querySelector('[data-attachment="hud over table.png"] img')?.complete === true));
    assert.deepEqual(
      await page.evaluate(() => [...document.querySelectorAll('[data-update]')].map((e) => e.dataset.update)),
      ['status', 'reply'],
    );
    assert.ok((await text('[data-update="reply"]')).includes('We like this. It comes with the next HUD release.'));
    assert.equal(await has('[data-reply-form]'), false, 'no reply form for a player');
    await picture('post');
    // A picture opens large, titled with its name; Escape closes it.
    await click('[data-attachment="hud over table.png"] button');
    await until('the picture large', () => has('[role="dialog"] img[alt="hud over table.png"]'));
    await picture('attachment');
    await page.keyboard.press('Escape');
    await until('the picture closed', async () => !(await has('[role="dialog"]')));
    await backToList();
  });

  test("the team's reply form", async () => {
    const player = { ...board.board.me };
    board.board.me = { ...player, name: 'Kai', team: true };
    await reloadInto(page, 'ideas');
    page = await mainPage(app);
    await until('the list again', () => has('[data-board-list] [data-idea]'));
    await openPost('csv');
    await until('the reply form', () => has('[data-reply-form]'));
    await type('[data-reply-form] textarea', 'Half of it is built: the hands are in, the sessions come next.');
    await page.locator('[data-reply-form] select').first().selectOption('progress', { force: true });
    await picture('reply-form');
    await button(sentence('Post and email {{followers}}', { followers: 1 }), '[data-reply-form]');
    await until('the reply on the post', () => has('[data-update="reply"]'));
    const [sent] = board.requests('POST /ideas/:id/updates');
    // No version with a status other than "fixed".
    assert.deepEqual(JSON.parse(sent.body), { text: 'Half of it is built: the hands are in, the sessions come next.', status: 'progress' });
    board.board.me = player;
    await reloadInto(page, 'ideas');
    page = await mainPage(app);
    await until('the list again', () => has('[data-board-list] [data-idea]'));
    assert.equal(await has('[data-reply-form]'), false);
  });

  test('seven files chosen, five uploads; a practice hand saved while they hang', async () => {
    await openForm();
    board.forget();
    const answer = board.hang('POST /attachments');
    const seven = Array.from({ length: 7 }, (_, i) => join(files, `table ${i + 1}.png`));
    await page.locator('[data-file-picker]').setInputFiles(seven);
    await until('five uploads held', () => board.held('POST /attachments') === 5, 20000);
    assert.equal(await count('[data-draft-file]'), 5);
    assert.equal((await text('[data-files-notice]')).trim(), counted('Up to {{count}} files: the rest were left out.', 5));
    const started = Date.now();
    const saved = await call('save_practice_hand', { name: 'Aces against kings', spot: SPOT });
    const tookMs = Date.now() - started;
    assert.equal(saved.ok, true, saved.error);
    assert.ok(tookMs < 2000, `the practice hand took ${tookMs} ms beside five hung uploads`);
    await page.waitForTimeout(300);
    assert.equal(board.held('POST /attachments'), 5, 'no sixth upload');
    await picture('post-form-uploading');
    answer();
    await until('five files uploaded', async () => (await count('[data-draft-file][data-upload="done"]')) === 5);
    assert.equal(board.requests('POST /attachments').length, 5);
  });

  test('a file dragged onto the form is attached, and no import starts', async () => {
    await click('[data-draft-file="table 5.png"] button');
    await until('four files', async () => (await count('[data-draft-file]')) === 4);
    await page.evaluate(() => {
      window.__windowDrags = [];
      for (const event of ['window:drag-enter', 'window:drag-drop']) window.__TARVO_SHELL__.listen(event, (message) => window.__windowDrags.push(message.event));
    });
    assert.equal(await dragOnto('[data-drop-files]', [join(files, 'dragged shot.png')]), 'dropped');
    await until('the dragged file uploaded', () => has('[data-draft-file="dragged shot.png"][data-upload="done"]'));
    assert.equal(await count('[data-draft-file]'), 5);
    assert.deepEqual(await page.evaluate(() => window.__windowDrags), []);
    assert.equal(await has('[data-post-form]'), true, 'still on the form, no import page');
  });

  test('the board name is set before the post goes', async () => {
    await type('[data-field="title"]', 'Colour the HUD by the table’s stakes');
    await type('[data-field="description"]', 'A tint per stake level, so that I see at once which table is the big one.');
    await type('[data-field="name"]', 'SharkBait77');
    await until('the post button', () => page.evaluate(() => document.querySelector('[data-post-submit]').disabled === false));
    await picture('post-form');
    board.forget();
    await click('[data-post-submit]');
    await until('the new post', () => has('[data-posted-banner]'));
    const order = board.requests().map((r) => r.route);
    const named = order.indexOf('PUT /v2/me');
    assert.ok(named >= 0 && named < order.indexOf('POST /ideas'), order.join(', '));
    const sent = JSON.parse(board.requests('POST /ideas')[0].body);
    assert.equal(sent.attachmentIds.length, 5);
    assert.equal(sent.kind, 'idea');
    assert.equal(sent.scale, null);
    assert.equal(JSON.parse(board.requests('PUT /v2/me')[0].body).name, 'SharkBait77');
    assert.equal(await count('[data-attachment]'), 5);
    await picture('posted');
    // Without the form the window takes dragged files again.
    assert.equal(await dragOnto('[data-open-idea]', [join(files, 'hud log.txt')]), 'dropped');
    await until('the window told of the drag', async () => (await page.evaluate(() => window.__windowDrags)).includes('window:drag-drop'));
  });

  test('a post titled with markup shows as text', async () => {
    board.board.posts.push(post({ id: 'markup', title: MARKUP, description: MARKUP, votes: 999, author: { name: MARKUP, team: false } }));
    await openBoard();
    await until('the post of markup', async () => (await rowTitles()).includes(MARKUP));
    assert.equal(await has('[data-idea="markup"] img'), false);
    await openPost('markup');
    assert.equal(await text('[data-open-idea] h1'), MARKUP);
    assert.equal(await page.evaluate(() => document.querySelectorAll('img[src="x"]').length), 0);
    assert.deepEqual(dialogs, []);
  });

  test('"Write a report" on Help opens the bug form', async () => {
    await click('nav [data-nav="help"]');
    await until('the Help page', () => has('[data-help-page]'));
    await click('[data-write-report]');
    await until('the bug form', () => has('[data-post-form]'));
    assert.equal(await text('[data-post-form] h1'), sentence('Report a bug'));
    await button(sentence('Cancel'), '[data-post-form]');
    await until('Help again', () => has('[data-help-page]'));
  });

  test('in Spain with the board down: the LaLiga panel', async () => {
    assert.equal((await call('update_settings', { patch: { country: { chosen: 'ES', dismissed: [] } } })).ok, true);
    await reloadInto(page, 'ideas');
    page = await mainPage(app);
    await until('the list again', () => has('[data-board-list] [data-idea]'));
    await board.down();
    await type('[data-board-search]', 'stakes');
    await until('the Spanish panel', () => has('[data-board-panel="laliga"]'), 30000);
    assert.equal((await text('[data-board-panel="laliga"] h2')).trim(), sentence('Is LaLiga on?'));
    await picture('laliga');
    await board.up();
    await button(sentence('Try again'), '[data-board-panel]');
    await until('the list again', async () => (await rowTitles()).includes('Colour the HUD by the table’s stakes'));
  });
});

describe('A build without the board', () => {
  let display;
  let app;
  let page;
  let pictures;
  const { has, text, click, button, picture } = pageReading(
    () => page,
    (name) => join(pictures, `ideas-${name}-${LANGUAGE}.png`),
  );

  before(async () => {
    display = await startDisplay({ size: '1600x1000' });
    const folders = freshHome();
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    app = await startApp({ binary, display: display.display, folders, env: { TARVO_HUD_SERVICE_API_HOST: '' } });
    page = await mainPage(app);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('the closed board on both sides; "Write a report" opens the dialog', async () => {
    await click('nav [data-nav="help"]');
    await until('the Help page', () => has('[data-help-page]'));
    await button(sentence('Open the board'));
    await until('the closed board', () => has('[data-board-closed]'));
    assert.equal(await page.evaluate(() => document.querySelector('[data-board-post]').disabled), true);
    assert.equal((await text('[data-board-closed] h2')).trim(), sentence('The board opens here soon'));
    await picture('closed-ideas');
    await button(sentence('Bugs'), '[data-ideas-board]');
    await until('the closed bugs', async () => (await text('[data-board-closed] h2'))?.trim() === sentence('Bug reports open here soon'));
    await picture('closed-bugs');
    await click('nav [data-nav="help"]');
    await until('the Help page', () => has('[data-help-page]'));
    await click('[data-write-report]');
    await until('the bug dialog', () => has('[data-bug-phase]'));
    await page.keyboard.press('Escape');
  });
});
