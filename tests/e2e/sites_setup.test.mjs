// End-to-end checks of the first-run set-up, the Poker sites page and the update flow, with a
// fake PokerStars install in the Wine prefix and the file dialogs scripted: the set-up from a
// first start (the client located, the hand histories found, "Is Hero1 you?", the HUD step
// saving `onboarded` and keeping the stored HUD settings, no set-up after a restart); the
// PokerStars testing warning's countdown, the navigation's switch and a refused folder; and a
// signed update feed on the loopback (the update offered, a required one stopping the
// Dashboard but not Settings, a package badly signed, and an install that restarts a copy of
// the executable). Pictures go to $TARVO_E2E_PICTURES (default: a folder in the home).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  chmodSync,
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  readlinkSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  ENGLISH_ONLY,
  LANGUAGE,
  appDataFolder,
  findFile,
  freshHome,
  mainPage,
  shownSentence,
  startApp,
  startDisplay,
  until,
} from './harness.mjs';
import { HERO, WINE_USER, appendHandToWatchedFolder, historyFolder, preparePokerStarsPrefix } from './watched_hand.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

const t = shownSentence;
// A sentence of the pages with its values put in.
const filled = (key, values) => t(key).replace(/\{\{\s*(\w+)\s*\}\}/g, (_, name) => String(values[name]));

// What the checks do on a main window.
function pageTools(page, pictures) {
  const has = (selector) => page.evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  const click = (selector) => page.locator(selector).first().click({ force: true });
  // Chromium 102 cannot run playwright's role queries: buttons are found by their text.
  const buttonThere = (name) =>
    page.evaluate((n) => [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === n && !b.disabled), name);
  const button = async (name) => {
    await until(`a button "${name}"`, () => buttonThere(name), 20000);
    const pressed = await page.evaluate((n) => {
      const found = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === n && !b.disabled);
      found?.click();
      return Boolean(found);
    }, name);
    assert.ok(pressed, `a button "${name}"`);
  };
  const picture = async (name) => {
    await page.waitForTimeout(200);
    await page.screenshot({
      path: join(pictures, `sites-setup-${name}-${LANGUAGE}.png`),
    });
  };
  const onPage = (id) => until(`the page ${id}`, () => page.evaluate((p) => document.querySelector('main')?.dataset.page === p, id));
  return { has, text, click, button, buttonThere, picture, onPage };
}

function storedSettings(folders) {
  const path = findFile(folders.data, 'settings.json');
  return path ? JSON.parse(readFileSync(path, 'utf8')) : {};
}

function picturesFolder(folders) {
  const folder = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
  mkdirSync(folder, { recursive: true });
  return folder;
}

function dialogEnv(folders) {
  writeFileSync(join(folders.home, 'dialogs.json'), '[]');
  return {
    TARVO_HUD_SCRIPTED_DIALOGS: join(folders.home, 'dialogs.json'),
    USER: WINE_USER,
  };
}

// The application for the user of `folders`, its file dialogs scripted; its main window.
async function startUser(display, folders) {
  const app = await startApp({ binary, display: display.display, folders, env: dialogEnv(folders) });
  const page = await mainPage(app);
  return { app, page, tools: pageTools(page, picturesFolder(folders)) };
}

// The next file dialogs' answers, each a list of paths ([] cancels).
const script = (folders, ...answers) => writeFileSync(join(folders.home, 'dialogs.json'), JSON.stringify(answers));

describe('The first-run set-up', () => {
  let display;
  let folders;
  let app;
  let page;
  let tools;
  const install = () => join(folders.winePrefix, 'drive_c', 'Games', 'PokerStars');

  before(async () => {
    display = await startDisplay();
    folders = freshHome({ onboarded: false });
    // A first start with HUD settings already stored (a HUD customized from an overlay).
    mkdirSync(appDataFolder(folders), { recursive: true });
    writeFileSync(join(appDataFolder(folders), 'settings.json'), JSON.stringify({ onboarded: false, hud: { coldColor: '#123456' } }));
    // PokerStars installed where the detection does not look, its hands where it does.
    mkdirSync(install(), { recursive: true });
    writeFileSync(join(install(), 'PokerStars.exe'), '');
    mkdirSync(historyFolder(folders), { recursive: true });
    await appendHandToWatchedFolder(folders);
    ({ app, page, tools } = await startUser(display, folders));
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('the check finds the hand histories, the located client, and leaves the step ready', async () => {
    const { has, click, picture } = tools;
    await until('the set-up check', () => has('[data-setup-step="setup"]'));
    await until('PokerStars not found', () => has('[data-setup-site="pokerstars"][data-status="actionNeeded"]'));
    // Escape leaves the set-up where it is.
    await page.keyboard.press('Escape');
    await page.waitForTimeout(300);
    assert.ok(await has('[data-setup-step="setup"]'), 'Escape closed the set-up');
    await picture('check-not-found');
    script(folders, [install()]);
    await click(`button[aria-label="${filled('Locate {{site}}', { site: 'PokerStars' })}"]`);
    await until('PokerStars found', () => has('[data-setup-site="pokerstars"][data-status="ok"][data-hand-history="ok"]'));
    await until('the set-up ready', () => has('[data-setup-step="setup"][data-setup-state="ready"]'));
    await picture('check-ready');
  });

  test('the account step asks about the hand histories’ hero, and the HUD step ends the set-up', async () => {
    const { has, click, button, picture } = tools;
    await button(t('Next'));
    await until('the account step', () => has('[data-setup-step="account"][data-account-site="pokerstars"]'));
    await picture('account');
    await click(`button[aria-label="${filled('That’s me: {{name}}', { name: HERO })}"]`);
    await until('Hero1 kept as an account', () => (storedSettings(folders).screenNames ?? []).includes(HERO), 20000);
    await button(t('Next'));
    await until('the HUD step', () =>
      page.evaluate(() => !document.querySelector('[data-setup-step]') && !!document.querySelector('[role="dialog"]')),
    );
    await picture('hud-step');
    await button(t('Next'));
    await until('the set-up saved', () => storedSettings(folders).onboarded === true, 20000);
    assert.equal(storedSettings(folders).hud?.coldColor, '#123456', 'the stored HUD settings were lost');
    await until('the set-up gone', () => page.evaluate(() => !document.querySelector('[role="dialog"]')));
  });

  test('a restart shows no set-up', async () => {
    await app.stop({ keepHome: true });
    ({ app, page, tools } = await startUser(display, folders));
    await page.waitForTimeout(1500);
    assert.equal(await tools.has('[data-setup-step]'), false);
  });
});

describe('The Poker sites page', () => {
  let display;
  let folders;
  let app;
  let page;
  let tools;
  const row = (site) => `[data-site-row="${site}"]`;
  const switchOf = (site) => `${row(site)} input[role="switch"]`;

  before(async () => {
    display = await startDisplay();
    folders = freshHome();
    preparePokerStarsPrefix(folders);
    ({ app, page, tools } = await startUser(display, folders));
    await tools.click('nav [data-nav="sites"]');
    await tools.onPage('sites');
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('PokerStars’ switch waits three seconds behind its warning, then turns its testing on', async () => {
    const { has, click, picture } = tools;
    await until('PokerStars read', () => has(`${row('pokerstars')} [data-badge="ready"]`));
    await picture('page');
    assert.equal(await page.locator(switchOf('pokerstars')).isChecked(), false);
    await click(switchOf('pokerstars'));
    await until('the testing warning', () => has('[data-proceed]'));
    const opened = Date.now();
    assert.equal(await page.locator('[data-proceed]').isDisabled(), true);
    await picture('testing');
    await until('"Proceed" enabled', async () => !(await page.locator('[data-proceed]').isDisabled()), 10000);
    assert.ok(Date.now() - opened >= 2500, '"Proceed" came too early');
    await click('[data-proceed]');
    await until('PokerStars testing kept', () => storedSettings(folders).overlay?.pokerstarsTesting === true, 10000);
    await until('the switch on', () => page.locator(switchOf('pokerstars')).isChecked());
  });

  test('the navigation’s switch takes the HUD off every row', async () => {
    await tools.click(`nav input[aria-label="${t('Show the HUD over your tables')}"]`);
    await until('the HUD off in settings.json', () => storedSettings(folders).overlay?.live === false, 10000);
    await until('PokerStars’ switch off', async () => !(await page.locator(switchOf('pokerstars')).isChecked()));
    await until(
      'the navigation’s switch off',
      async () => !(await page.locator(`nav input[aria-label="${t('Show the HUD over your tables')}"]`).isChecked()),
    );
    assert.ok((await page.locator('nav').textContent()).includes(t('HUD off')));
  });

  test('a folder that is not the client’s is refused with "That will not do"', async () => {
    const { has, text, click, button, picture } = tools;
    if (
      (await page
        .locator(`${row('winamax')} > div > button`)
        .first()
        .getAttribute('aria-expanded')) !== 'true'
    )
      await click(`${row('winamax')} > div > button`);
    const elsewhere = join(folders.home, 'not-winamax');
    mkdirSync(elsewhere, { recursive: true });
    script(folders, [elsewhere]);
    await button(t('Find the client…'));
    await until('the refusal', () => has('[data-refusal]'));
    assert.equal(await text('[data-refusal]'), t('That is not the Winamax folder: choose the folder it was installed into'));
    await picture('refused');
    await page.keyboard.press('Escape');
    await until('the refusal closed', async () => !(await has('[data-refusal]')));
  });
});

// A feed of one release on the loopback, signed with a key made for the run.
class LoopbackFeed {
  constructor(folder) {
    this.folder = folder;
    execFileSync('minisign', ['-G', '-W', '-f', '-p', join(folder, 'key.pub'), '-s', join(folder, 'key.sec')], { stdio: 'ignore' });
    this.key = readFileSync(join(folder, 'key.pub')).toString('base64');
    this.manifest = null;
    this.package = Buffer.alloc(0);
    this.server = createServer((request, response) => {
      if (request.url === '/latest.json' && this.manifest) {
        response.writeHead(200, { 'content-type': 'application/json' });
        response.end(JSON.stringify(this.manifest));
      } else if (request.url === '/package') {
        response.writeHead(200, { 'content-length': this.package.length });
        response.end(this.package);
      } else {
        response.writeHead(404);
        response.end();
      }
    });
  }

  async listen() {
    await new Promise((resolve) => this.server.listen(0, '127.0.0.1', resolve));
    this.url = `http://127.0.0.1:${this.server.address().port}`;
  }

  signature(bytes) {
    const file = join(this.folder, 'package');
    writeFileSync(file, bytes);
    rmSync(`${file}.minisig`, { force: true });
    execFileSync('minisign', ['-S', '-s', join(this.folder, 'key.sec'), '-m', file, '-t', 'tarvo-hud'], { stdio: 'ignore' });
    return readFileSync(`${file}.minisig`).toString('base64');
  }

  // Publishes `version` with the package's bytes, signed as `signedBytes` says.
  publish(version, bytes, { minimumVersion, signedBytes = bytes } = {}) {
    this.package = bytes;
    this.manifest = {
      version,
      notes: `What ${version} brings.`,
      platforms: {
        [`linux-${process.arch === 'x64' ? 'x86_64' : process.arch}`]: {
          url: `${this.url}/package`,
          signature: this.signature(signedBytes),
        },
      },
      ...(minimumVersion ? { minimumVersion } : {}),
    };
  }

  env() {
    return {
      TARVO_HUD_UPDATE_FEED: `${this.url}/latest.json`,
      TARVO_HUD_UPDATE_KEY: this.key,
    };
  }

  close() {
    this.server.close();
  }
}

describe('The update flow', () => {
  let display;
  let feed;
  let feedFolder;
  let app;
  let page;
  let tools;
  let shared;

  // Every start runs a copy of the executable: an install replaces what runs.
  const start = async (executable = shared) => {
    await app?.stop();
    const folders = freshHome();
    app = await startApp({
      binary: executable,
      display: display.display,
      folders,
      env: feed.env(),
    });
    page = await mainPage(app);
    tools = pageTools(page, picturesFolder(folders));
  };
  const openSettings = async () => {
    await tools.click('nav [data-nav="settings"]');
    await tools.onPage('settings');
    await until('the update section', () => tools.has('[data-update-section]'));
    await page.evaluate(() => document.querySelector('[data-update-section]').scrollIntoView({ block: 'center' }));
  };

  before(async () => {
    display = await startDisplay();
    feedFolder = mkdtempSync(join(tmpdir(), 'tarvo-e2e-feed-'));
    feed = new LoopbackFeed(feedFolder);
    await feed.listen();
    shared = copyOfExecutable(feedFolder);
  });

  after(async () => {
    await app?.stop();
    feed?.close();
    display?.stop();
    rmSync(feedFolder, { recursive: true, force: true });
  });

  test('a newer version is offered once downloaded, in the navigation and in Settings', async () => {
    feed.publish('0.8.0', Buffer.from('a package'));
    await start();
    const { has, text, picture } = tools;
    await until('the update button', () => has('nav [data-nav-update="optional"]'));
    await until(
      'its label',
      async () => (await text('nav [data-nav-update]'))?.trim() === filled('Update to {{version}}', { version: '0.8.0' }),
    );
    await picture('update-button');
    await openSettings();
    await until(
      'the update in Settings',
      async () => (await text('[data-update-section] [role="status"]')) === filled('Version {{version}} is out.', { version: '0.8.0' }),
    );
    assert.equal(await text('[data-release-notes]'), 'What 0.8.0 brings.');
    await picture('update-section');
  });

  test('while a table is followed the restart is asked first, and "Later" keeps the application', async () => {
    const { has, click, button, picture } = tools;
    await click('nav [data-nav-simulator]');
    await until('the simulated table followed', () =>
      page.evaluate((none) => !document.querySelector('nav').textContent.includes(none), t('No tables open')),
    );
    await click('nav [data-nav-update]');
    await until(
      'the restart question',
      async () =>
        (await page
          .locator('[role="dialog"] h2')
          .first()
          .textContent()
          .catch(() => '')) === t('Restart Tarvo HUD now?'),
    );
    await picture('restart-question');
    await button(t('Later'));
    await until('the question gone', async () => !(await has('[role="dialog"]')));
    assert.equal(app.child.exitCode, null, 'the application left');
    assert.ok(await has('nav [data-nav-update="optional"]'));
    await click('nav [data-nav-simulator]');
    await until('the simulator stopped', () => has('nav [data-nav-simulator="idle"]'));
  });

  test('a required version stops the Dashboard, not Settings', async () => {
    feed.publish('0.8.0', Buffer.from('a package'), {
      minimumVersion: '0.8.0',
    });
    await start();
    const { has, text, picture } = tools;
    await until('the required-update screen', () => has('[data-required-update]'));
    assert.ok((await text('[data-required-update]')).includes(t('Time for a quick update')));
    assert.equal((await text('nav [data-nav-update="required"]'))?.trim(), t('Update needed'));
    await picture('required');
    await openSettings();
    assert.equal(await has('[data-required-update]'), false);
  });

  test('a package badly signed is not installed, and the maker’s site is named', async () => {
    feed.publish('0.8.0', Buffer.from('a package'), {
      signedBytes: Buffer.from('another package'),
    });
    await start();
    const { text, button, picture } = tools;
    await openSettings();
    await until(
      'the update in Settings',
      async () => (await text('[data-update-section] [role="status"]')) === filled('Version {{version}} is out.', { version: '0.8.0' }),
    );
    await button(t('Install and restart'));
    await until(
      'the installation refused',
      async () =>
        (await text('[data-update-section] [role="status"]')) ===
        filled('The update could not be installed. Try again, or download it from {{website}}.', { website: '127.0.0.1' }),
    );
    await picture('install-failed');
  });

  test('an install replaces the executable and starts it again', ENGLISH_ONLY, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'tarvo-e2e-copy-'));
    const copy = copyOfExecutable(folder);
    // The package: the executable with bytes after its end, which leave it running the same.
    const published = Buffer.concat([readFileSync(copy), Buffer.from('\nthe package of 0.8.0\n')]);
    feed.publish('0.8.0', published);
    let restarted = [];
    try {
      await start(copy);
      const { has, click } = tools;
      await until('the update downloaded', () => has('nav [data-nav-update="optional"]'), 120000);
      await click('nav [data-nav-update]');
      // No table is followed: no question, the application restarts. Its debugging port is the
      // old one's until that one has left, so the new one is followed by its output.
      const ended = await Promise.race([app.exit, sleep(120000).then(() => null)]);
      assert.ok(ended, 'the application did not leave to restart');
      restarted = await until(
        'the new process',
        () => {
          const found = processesOf(copy);
          return found.length > 0 ? found : null;
        },
        30000,
      );
      // The new process's output comes on the same pipe: its start, then its pages' first ask.
      const restartLog = () => app.log().split('Installing an update')[1] ?? '';
      await until('the new process started', () => /Tarvo HUD is closing[\s\S]*Tarvo HUD started/.test(restartLog()), 60000);
      await until('its pages asking', () => /Tarvo HUD started[\s\S]*Site detection changed/.test(restartLog()), 60000);
      assert.ok(readFileSync(copy).equals(published), 'the executable is not the package');
    } finally {
      for (const pid of restarted) {
        try {
          process.kill(pid, 'SIGTERM');
        } catch {
          // gone already
        }
      }
      await until('the restarted process gone', () => processesOf(copy).length === 0, 10000).catch(() => {
        for (const pid of processesOf(copy)) process.kill(pid, 'SIGKILL');
      });
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

// A copy of the executable in `folder`; its path.
function copyOfExecutable(folder) {
  const copy = join(folder, 'tarvo-hud');
  copyFileSync(binary, copy);
  chmodSync(copy, 0o755);
  return copy;
}

// The processes running the executable at `path`.
function processesOf(path) {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) === path) found.push(Number(entry));
    } catch {
      // not ours to read, or gone
    }
  }
  return found;
}
