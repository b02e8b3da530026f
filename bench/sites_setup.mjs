// The Poker sites page and the first-run set-up in the real main window (Chromium of the
// desktop shell, over CDP), the site detection answering three sites found and the hand
// histories suggesting a name for each (so that every row opens by itself and the set-up has
// an account step for each):
//   1. a reload that opens Poker sites: from the first answer of `detect_sites` to the frame
//      painted with the three rows open (goal under 100 ms);
//   2. each set-up step: the check, from the first answer of `check_permissions` (the last
//      answer the set-up waits for; the settings come before the window's first frame) to the
//      step painted; the first account step from "Next", the next two and the HUD step each from
//      "Skip for now" (goal under 100 ms each).
// The core's side of the suggestions is timed by bench/page_queries.
//   node bench/sites_setup.mjs build/tarvo-hud [rounds]
import { realpathSync } from 'node:fs';
import { loadavg } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';
import { freshHome, mainPage, startApp, startDisplay, until } from '../tests/e2e/harness.mjs';

const binary = realpathSync(process.argv[2] ?? 'build/tarvo-hud');
const ROUNDS = Number(process.argv[3] ?? 12);

const sorted = (values) => [...values].sort((a, b) => a - b);
const summary = (values) => {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ms (${s.length} rounds)`;
};

// Before the page's own scripts: the detection and the suggestions answered here, the moments
// the first `detect_sites` and `check_permissions` answers reach the page, and the first frames
// painted with Poker sites' three rows open and with the set-up check.
const TIMING = `(() => {
  const marks = (window.__sitesBench = { detectedAt: null, permissionsAt: null, sitesAt: null, checkAt: null });
  const found = (site, path) => ({ site, status: 'ok', handHistory: 'ok', handHistoryPath: path, tournamentSummaries: 'ok',
    otherLanguage: false, summariesOtherLanguage: false });
  const detections = [found('pokerstars', '/home/me/PokerStars/HandHistory'), found('winamax', '/home/me/winamax/history'),
    found('partypoker', '/home/me/partypoker/History')];
  const wrap = (shell) => {
    if (!shell || shell.__wrapped) return shell;
    const invoke = shell.invoke;
    const first = (key, answer) => answer.then(() => { if (marks[key] === null) marks[key] = performance.now(); }, () => {});
    return Object.freeze({ ...shell, __wrapped: true, invoke: (command, args, options) => {
      if (command === 'detect_sites') {
        const answer = Promise.resolve(detections);
        first('detectedAt', answer);
        return answer;
      }
      if (command === 'screen_name_suggestions') return Promise.resolve(args && args.site ? ['Hero_' + args.site] : []);
      const answer = invoke(command, args, options);
      if (command === 'check_permissions') first('permissionsAt', answer);
      return answer;
    } });
  };
  let held = wrap(window.__TARVO_SHELL__);
  Object.defineProperty(window, '__TARVO_SHELL__', { configurable: true, get: () => held, set: (v) => { held = wrap(v); } });
  const painted = (key) => requestAnimationFrame(() => { marks[key] = performance.now(); });
  const watch = () => {
    if (marks.sitesAt === null && document.querySelectorAll('[data-site-row][data-open="true"] [data-site-details]').length === 3) painted('sitesAt');
    if (marks.checkAt === null && document.querySelector('[data-setup-step="setup"]')) painted('checkAt');
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

// Reloads the page (`before` asks it) and answers the time from the mark `since` to the
// frame mark `painted` of the new document.
async function reloaded(main, before, since, painted) {
  await main.evaluate(before).catch(() => {}); // the page already going
  await sleep(200);
  return until(
    'the page painted',
    () =>
      main
        .evaluate(
          ([from, to]) => {
            const marks = window.__sitesBench;
            return marks && marks[from] !== null && marks[to] !== null ? marks[to] - marks[from] : null;
          },
          [since, painted],
        )
        .catch(() => null),
    30000,
    20,
  );
}

// Clicks the dialog's enabled button `label` and answers the time to the frame painted once
// `target` is in the document.
function stepPainted(main, label, target) {
  return main.evaluate(
    ([name, selector]) =>
      new Promise((resolve, reject) => {
        const button = [...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent.trim() === name && !b.disabled);
        if (!button) return reject(new Error(`no button ${name}`));
        const start = performance.now();
        button.click();
        const watch = () => {
          if (document.querySelector(selector)) requestAnimationFrame(() => resolve(performance.now() - start));
          else requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
      }),
    [label, target],
  );
}

const display = await startDisplay();
console.log(
  `load before: ${loadavg()
    .map((n) => n.toFixed(1))
    .join(' ')}`,
);
try {
  // 1. Poker sites, its three rows open.
  {
    const app = await startApp({ binary, display: display.display });
    try {
      const main = await mainPage(app);
      await main.addInitScript(TIMING);
      const painted = [];
      for (let round = 0; round < ROUNDS; round++) {
        painted.push(
          await reloaded(
            main,
            () => {
              sessionStorage.setItem('tarvo-hud.reopen-page', 'sites');
              setTimeout(() => window.location.reload(), 0);
            },
            'detectedAt',
            'sitesAt',
          ),
        );
      }
      console.log(`detect_sites answered to Poker sites painted with three rows open: ${summary(painted)}`);
    } finally {
      await app.stop();
    }
  }

  // 2. The set-up's steps, on a first start.
  {
    const app = await startApp({ binary, display: display.display, folders: freshHome({ onboarded: false }) });
    try {
      const main = await mainPage(app);
      await main.addInitScript(TIMING);
      const steps = { check: [], pokerstars: [], winamax: [], partypoker: [], hud: [] };
      for (let round = 0; round < ROUNDS; round++) {
        steps.check.push(await reloaded(main, () => setTimeout(() => window.location.reload(), 0), 'permissionsAt', 'checkAt'));
        await until('the check ready', () => main.evaluate(() => !!document.querySelector('[data-setup-state="ready"]')));
        let button = 'Next';
        for (const site of ['pokerstars', 'winamax', 'partypoker']) {
          steps[site].push(await stepPainted(main, button, `[data-setup-step="account"][data-account-site="${site}"]`));
          button = 'Skip for now';
        }
        steps.hud.push(await stepPainted(main, 'Skip for now', '[data-hud-setup]'));
      }
      console.log(`check_permissions answered to the set-up check painted: ${summary(steps.check)}`);
      console.log(`"Next" to PokerStars' account step painted: ${summary(steps.pokerstars)}`);
      console.log(`"Skip for now" to Winamax's account step painted: ${summary(steps.winamax)}`);
      console.log(`"Skip for now" to Party Poker's account step painted: ${summary(steps.partypoker)}`);
      console.log(`"Skip for now" to the HUD step painted: ${summary(steps.hud)}`);
    } finally {
      await app.stop();
    }
  }
} finally {
  console.log(
    `load after: ${loadavg()
      .map((n) => n.toFixed(1))
      .join(' ')}`,
  );
  display.stop();
}
