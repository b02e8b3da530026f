// The odds calculator's and the help's figures in the real main window (Chromium of the desktop
// shell, over CDP): from the click on a player's last card to the chances painted, two and ten
// players before the flop (goal under 150 ms); a keystroke in the help search, from its input
// event to the page rendered with the results (goal under 5 ms); and 500 practice hands, the
// most a user keeps, opened and scrolled from top to bottom and back, every long task counted
// (goal: none over 50 ms).
//   node bench/odds_help.mjs build/tarvo-hud [rounds]
import { execFileSync } from 'node:child_process';
import { realpathSync } from 'node:fs';
import { loadavg } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';
import { findFile, freshHome, mainPage, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);
const PRACTICE_HANDS = 500;

const sorted = (values) => [...values].sort((a, b) => a - b);
const summary = (values) => {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, 95th ${s[Math.floor(s.length * 0.95)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ms (${s.length} rounds)`;
};

// Two players' holdings and eight more; the deck's order gives each round other cards.
const RANKS = 'AKQJT98765432';
const deck = (round) => {
  const cards = [];
  for (const suit of 'shdc') for (const rank of RANKS) cards.push(rank + suit);
  const shift = (round * 7) % cards.length;
  return [...cards.slice(shift), ...cards.slice(0, shift)];
};

// 500 stored hands of two players on the flop, each its own name and day.
const practiceRows = () =>
  Array.from({ length: PRACTICE_HANDS }, (_, i) => {
    const spot = {
      seats: [
        { seat: 0, cards: ['Kc', 'Qc'], win: 0.3384, tie: 0, made: 0 },
        { seat: 1 + (i % 9), cards: ['9s', '9d'], win: 0.6616, tie: 0, made: 3 },
      ],
      board: ['Jc', '9c', '2h'],
      exact: true,
      deals: 990,
    };
    const day = new Date(Date.UTC(2026, 0, 1) + i * 3600000).toISOString().replace(/\.\d+Z$/, '.000Z');
    return `('Practice hand ${i + 1}', '${day}', '${JSON.stringify(spot)}')`;
  }).join(', ');

const display = await startDisplay();
const folders = freshHome();
let app = await startApp({ binary, display: display.display, folders });
console.log(`load before: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
try {
  let main = await mainPage(app);
  const click = (selector) => main.evaluate((s) => document.querySelector(s).click(), selector);
  await click('nav [data-nav="odds"]');
  await until('the calculator', () => main.evaluate(() => document.querySelector('[data-odds-calculator]') !== null));

  // 1. The last card of a spot clicked: the time to the first frame after its chances are in.
  const clickToResult = async (players, round) => {
    const cards = deck(round).slice(0, players * 2);
    await click('[data-odds-reset]');
    await until('an empty table', () => main.evaluate(() => !document.querySelector('[data-odds-slot="seat-0-0"]')?.dataset.card));
    for (let seat = 0; seat < players; seat++) {
      await click(`[data-odds-slot="seat-${seat}-0"]`);
      await click(`[data-pick="${cards[seat * 2]}"]`);
      if (seat < players - 1) {
        await click(`[data-odds-slot="seat-${seat}-1"]`);
        await click(`[data-pick="${cards[seat * 2 + 1]}"]`);
      }
    }
    await click(`[data-odds-slot="seat-${players - 1}-1"]`);
    // Counts of the spots before it are done.
    await sleep(players > 2 ? 600 : 200);
    return main.evaluate(
      (card) =>
        new Promise((resolve) => {
          const calculator = document.querySelector('[data-odds-calculator]');
          const observer = new MutationObserver(() => {
            if (calculator.dataset.counted === undefined) return;
            observer.disconnect();
            requestAnimationFrame(() => resolve(performance.now() - at));
          });
          observer.observe(calculator, { attributes: true, attributeFilter: ['data-counted'] });
          const at = performance.now();
          document.querySelector(`[data-pick="${card}"]`).click();
        }),
      cards[players * 2 - 1],
    );
  };
  for (const players of [2, 10]) {
    const times = [];
    for (let round = 0; round < ROUNDS; round++) times.push(await clickToResult(players, round));
    console.log(`odds, ${players} players before the flop, click to chances painted: ${summary(times)}`);
  }

  // 2. The help search: each keystroke of a few queries, from its input event to the page
  // rendered (the task that runs after React's work and before the frame).
  await click('nav [data-nav="help"]');
  await until('the help list', () => main.evaluate(() => document.querySelector('[data-help-list]') !== null));
  const keystrokes = [];
  for (let round = 0; round < ROUNDS; round++) {
    for (const query of ['vpip', 'hud panel', 'winamax', 'odds calcul', 'import hands']) {
      keystrokes.push(
        ...(await main.evaluate(async (q) => {
          const field = document.querySelector('[data-help-search] input, input[data-help-search]');
          const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
          const afterWork = () =>
            new Promise((resolve) => {
              const channel = new MessageChannel();
              channel.port1.onmessage = resolve;
              channel.port2.postMessage(0);
            });
          const times = [];
          for (let n = 1; n <= q.length + 1; n++) {
            const at = performance.now();
            setValue.call(field, n <= q.length ? q.slice(0, n) : '');
            field.dispatchEvent(new Event('input', { bubbles: true }));
            await afterWork();
            if (n <= q.length) times.push(performance.now() - at);
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
          }
          return times;
        }, query)),
      );
    }
  }
  console.log(`help search, a keystroke to the results rendered: ${summary(keystrokes)}`);

  // 3. 500 practice hands: stored while the application is closed, then the list opened and
  // scrolled through.
  await app.stop({ keepHome: true });
  execFileSync('sqlite3', [findFile(folders.data, 'tarvo-hud.sqlite'), `INSERT INTO practice_hands (name, saved_at, spot) VALUES ${practiceRows()};`]);
  app = await startApp({ binary, display: display.display, folders });
  main = await mainPage(app);
  await click('nav [data-nav="odds"]');
  await until('the calculator', () => main.evaluate(() => document.querySelector('[data-odds-calculator]') !== null));
  const firstRows = [];
  const opened = [];
  const openTasks = [];
  const screenTasks = [];
  const wheelTasks = [];
  const watchLongTasks = () =>
    main.evaluate(() => {
      window.__longTasks = [];
      window.__longTaskObserver?.disconnect();
      window.__longTaskObserver = new PerformanceObserver((list) => list.getEntries().forEach((e) => window.__longTasks.push(e.duration)));
      window.__longTaskObserver.observe({ entryTypes: ['longtask'] });
    });
  const longTasksSince = async () => {
    await sleep(300);
    return main.evaluate(() => window.__longTasks.splice(0));
  };
  const scrollBox = () =>
    main.evaluate(() => {
      let box = document.querySelector('[data-practice-list]');
      while (box && box.scrollHeight <= box.clientHeight) box = box.parentElement;
      const r = box.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
  for (let round = 0; round < Math.max(3, ROUNDS / 4); round++) {
    await watchLongTasks();
    const at = await main.evaluate(() => {
      const t0 = performance.now();
      document.querySelector('[data-open="practice"]').click();
      return t0;
    });
    const first = await until('the first hands', () => main.evaluate(() => (document.querySelector('[data-practice-hand]') ? performance.now() : null)), 30000, 2);
    firstRows.push(first - at);
    const shown = await until(
      `the ${PRACTICE_HANDS} hands`,
      () => main.evaluate((n) => (document.querySelectorAll('[data-practice-hand]').length === n ? performance.now() : null), PRACTICE_HANDS),
      30000,
      5,
    );
    opened.push(shown - at);
    openTasks.push(...(await longTasksSince()));
    // A screen at a time, down and back up.
    for (const direction of [1, -1]) {
      for (let step = 0; step < 80; step++) {
        await main.evaluate((d) => {
          let box = document.querySelector('[data-practice-list]');
          while (box && box.scrollHeight <= box.clientHeight) box = box.parentElement;
          box?.scrollBy(0, d * box.clientHeight * 0.8);
        }, direction);
        await sleep(16);
      }
    }
    screenTasks.push(...(await longTasksSince()));
    // The mouse wheel, a notch (120 px) at a time, through the next 150 hands and back.
    const middle = await scrollBox();
    await main.mouse.move(middle.x, middle.y);
    for (const direction of [1, -1]) {
      for (let step = 0; step < 200; step++) {
        await main.mouse.wheel(0, direction * 120);
        await sleep(16);
      }
    }
    wheelTasks.push(...(await longTasksSince()));
    await main.keyboard.press('Escape');
    await until('the list closed', () => main.evaluate(() => document.querySelector('[data-practice-dialog]') === null));
  }
  const tasks = (list) => {
    const over = list.filter((d) => d > 50);
    return `long tasks ${list.length}, over 50 ms: ${over.length}${list.length ? ` (longest ${Math.max(...list).toFixed(0)} ms)` : ''}`;
  };
  console.log(`practice hands, ${PRACTICE_HANDS} of them, the click to the first rows: ${summary(firstRows)}`);
  console.log(`the click to every row in the document: ${summary(opened)}; meanwhile ${tasks(openTasks)}`);
  console.log(`scrolled a screen at a time: ${tasks(screenTasks)}`);
  console.log(`scrolled by the wheel, a notch at a time: ${tasks(wheelTasks)}`);
} finally {
  console.log(`load after: ${loadavg().map((n) => n.toFixed(1)).join(' ')}`);
  await app.stop();
  display.stop();
}
