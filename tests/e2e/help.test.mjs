// End-to-end checks of Help & Feedback in the real application: the list, a topic and a search
// that opens its question; the bug dialog opened from another page's "Report a bug", a text too
// short to send, a report that reaches a report ingest double on 127.0.0.1 scrubbed and with
// the log's tail, each phase of the dialog, the reports turned off ("Open Settings"), and
// "E-mail instead" handed to the system's mail program (an `xdg-open` on PATH that records).
// Pictures go to $TARVO_E2E_PICTURES (default: a folder in the home).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { LANGUAGE, appDataFolder, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { pageReading } from './page_reading.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const loopbackService = join(dirname(binary), 'tests', 'loopback_service');
const PROJECT = '4242';
const KEY = '0123456789abcdef0123456789abcdef';
const HERO = 'Vesper';

const sentence = (key, values = {}) => shownSentence(key).replace(/\{\{(\w+)\}\}/g, (_, name) => String(values[name]));

// The report ingest double: every envelope answered 200, each request kept in a file.
async function startIngest(folder) {
  const routes = join(folder, 'routes.json');
  const requests = join(folder, 'requests.jsonl');
  writeFileSync(routes, JSON.stringify([{ method: 'POST', path: `/api/${PROJECT}/envelope/`, status: 200, body: '{"id":"x"}' }]));
  writeFileSync(requests, '');
  const child = spawn(loopbackService, [routes, requests], { stdio: ['pipe', 'pipe', 'inherit'] });
  const origin = await new Promise((resolve, reject) => {
    createInterface({ input: child.stdout }).once('line', resolve);
    child.once('exit', () => reject(new Error('the loopback service ended')));
  });
  return {
    dsn: `${origin.replace('://', `://${KEY}@`)}/${PROJECT}`,
    requests: () =>
      readFileSync(requests, 'utf8')
        .split('\n')
        .filter(Boolean)
        .map((line) => JSON.parse(line)),
    stop: () => child.kill('SIGTERM'),
  };
}

// An `xdg-open` that writes what it is given, one line a call.
function recordingOpener(folder) {
  const bin = join(folder, 'bin');
  mkdirSync(bin, { recursive: true });
  const calls = join(folder, 'opened.txt');
  writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$*" >> '${calls}'\n`);
  chmodSync(join(bin, 'xdg-open'), 0o755);
  return { bin, opened: () => (existsSync(calls) ? readFileSync(calls, 'utf8').split('\n').filter(Boolean) : []) };
}

describe('Help & Feedback', () => {
  let display;
  let app;
  let page;
  let ingest;
  let opener;
  let pictures;
  const { call, has, text, click, button, picture } = pageReading(
    () => page,
    (name) => join(pictures, `help-${name}-${LANGUAGE}.png`),
  );
  const disabled = (selector) => page.evaluate((s) => document.querySelector(s)?.disabled ?? null, selector);
  const type = (selector, value) => page.locator(selector).first().fill(value, { force: true });
  const phase = () => page.evaluate(() => document.querySelector('[data-bug-phase]')?.dataset.bugPhase ?? null);
  const openHelp = async () => {
    await click('nav [data-nav="help"]');
    await until('the Help page', () => has('[data-help-page] [data-help-list], [data-help-page] [data-topic]'));
  };

  before(async () => {
    display = await startDisplay();
    const folders = freshHome();
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    // The user went through the first-run set-up, its disclosure of the reports read.
    writeFileSync(join(appDataFolder(folders), 'settings.json'), JSON.stringify({ onboarded: true, errorReportsDisclosed: true }));
    ingest = await startIngest(folders.home);
    opener = recordingOpener(folders.home);
    app = await startApp({
      binary,
      display: display.display,
      folders,
      env: { TARVO_HUD_REPORT_DSN: ingest.dsn, PATH: `${opener.bin}:${process.env.PATH}` },
    });
    page = await mainPage(app);
    assert.equal((await call('add_screen_name', { name: HERO, ownAccount: true, site: 'pokerstars' })).ok, true);
  });

  after(async () => {
    await app?.stop();
    ingest?.stop();
    display?.stop();
  });

  test('the list, a topic, and a search that opens its question', async () => {
    await openHelp();
    assert.equal(await text('main h1'), sentence('Help & Feedback'));
    assert.equal(await page.locator('[data-open-topic]').count(), 7);
    assert.ok((await page.locator('[data-open-question]').count()) >= 30);
    await picture('list');
    await click('[data-open-topic="shortcuts"]');
    await until('the shortcuts', () => has('[data-topic="shortcuts"] [data-shortcut]'));
    // Linux: the Control key's forms.
    assert.ok((await text('[data-topic="shortcuts"]')).replace(/\s+/g, '').includes('Ctrl+Enter'));
    await picture('topic');
    await button(sentence('All help'));
    await until('the list again', () => has('[data-help-list]'));

    const question = sentence('The HUD doesn’t show over my tables');
    await type('[data-help-search]', question.split(' ').slice(0, 3).join(' '));
    await until('the results', () => has('[data-help-results] [data-result="question:hud-missing"]'));
    await picture('search');
    await click('[data-result="question:hud-missing"]');
    await until('the question open', () => has('[data-topic="troubleshooting"] [data-question="hud-missing"][data-open]'));
    assert.equal(await page.evaluate(() => document.querySelector('[data-help-search]').value), '');
    // A word found nowhere.
    await type('[data-help-search]', 'zzqxv');
    await until('nothing found', () => has('[data-help-nothing]'));
    await type('[data-help-search]', '');
  });

  test('"Report a bug" of another page opens the dialog; under ten characters cannot be sent', async () => {
    await click('nav [data-nav="settings"]');
    await until('the speed row', () => has('[data-speed]'));
    await button(sentence('What helps'));
    await button(sentence('Report a bug'));
    await until('the bug dialog on Help', async () => (await has('[data-help-page]')) && (await phase()) === 'writing');
    await picture('bug-writing');
    await type('[data-bug-phase] textarea', '  short  ');
    assert.equal(await disabled('[data-bug-send]'), true);
    await type('[data-bug-phase] textarea', 'ten chars!');
    assert.equal(await disabled('[data-bug-send]'), false);
    await page.keyboard.press('Escape');
    await until('the dialog closed', async () => (await phase()) === null);
    // The text stays while the page lives.
    await click('[data-write-report]');
    await until('the dialog again', async () => (await phase()) === 'writing');
    assert.equal(await page.evaluate(() => document.querySelector('[data-bug-phase] textarea').value), 'ten chars!');
  });

  test('a report reaches the service scrubbed, with the tail of the log', async () => {
    const home = app.folders.home;
    const description = `The HUD froze for ${HERO} after I opened ${home}/notes/table.txt.`;
    await type('[data-bug-phase] textarea', description);
    await click('[data-bug-send]');
    await until('the report sent', async () => (await phase()) === 'sent', 20000);
    await picture('bug-sent');
    const sent = ingest.requests().find((request) => request.body.includes('"description"'));
    assert.ok(sent, 'an envelope with the description');
    const event = JSON.parse(sent.body.split('\n').find((line) => line.includes('"description"')));
    assert.equal(event.extra.description, 'The HUD froze for <player> after I opened ~/notes/table.txt.');
    assert.ok(event.extra.log_tail.length > 0);
    assert.ok(!event.extra.log_tail.includes(home), 'the tail without the home folder');
    await button(sentence('Close'));
    await until('the dialog closed', async () => (await phase()) === null);
    // Sent, the text is gone.
    await click('[data-write-report]');
    await until('an empty dialog', async () => (await phase()) === 'writing');
    assert.equal(await page.evaluate(() => document.querySelector('[data-bug-phase] textarea').value), '');
  });

  test('with the error reports off: "Open Settings"; the service down: try again', async () => {
    assert.equal((await call('update_settings', { patch: { errorReports: false } })).ok, true);
    await type('[data-bug-phase] textarea', 'The replayer skipped the river.');
    await click('[data-bug-send]');
    await until('the reports-off alert', async () => (await phase()) === 'reportsOff', 20000);
    assert.ok(
      await page.evaluate(
        (n) => [...document.querySelectorAll('[data-bug-phase] button')].some((b) => b.textContent.trim() === n),
        sentence('Open Settings'),
      ),
    );
    await picture('bug-reports-off');
    assert.equal((await call('update_settings', { patch: { errorReports: true } })).ok, true);
    // Typing again leaves the alert.
    await type('[data-bug-phase] textarea', 'The replayer skipped the river again.');
    assert.equal(await phase(), 'writing');
    ingest.stop();
    await click('[data-bug-send]');
    await until('not delivered', async () => (await phase()) === 'notDelivered', 30000);
    assert.equal((await text('[data-bug-send]')).trim(), sentence('Try again'));
    await picture('bug-not-delivered');
  });

  test('"E-mail instead" hands the subject and the body to the mail program', async () => {
    await click('[data-bug-mail]');
    const opened = await until('the mail program called', () => opener.opened().find((line) => line.startsWith('mailto:')), 20000);
    const url = new URL(opened);
    assert.equal(url.pathname, 'support@tarvo-hud.invalid');
    assert.equal(url.searchParams.get('subject'), 'Tarvo HUD: bug report');
    const body = url.searchParams.get('body');
    assert.ok(body.startsWith('The replayer skipped the river again.\n\n—\nTarvo HUD '), body);
    assert.ok(!body.endsWith('(version unknown)'), body);
    await page.keyboard.press('Escape');
  });
});
