// Starts the real application for end-to-end checks: a private X display (Xvfb with openbox
// and xcompmgr), a temporary home with empty data folders and Wine prefix, remote debugging
// on a free loopback port, and a playwright-core connection to its windows over CDP.
//   TARVO_E2E_LANGUAGE  the pages' language (default English; `tests/e2e/run --language pl`)
//   TARVO_E2E_KEEP      when set, each application's temporary home (its logs) is kept
// Under `node --test`, a test after which an application logged a sentence without a
// translation fails, naming the sentences.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, mkdirSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { closeWindowReader, useBuildOf } from './x_windows.mjs';

export const APP_PAGE = 'tarvo://localhost/index.html';

// The language the pages are put in, and the log line of a sentence they could not translate.
export const LANGUAGE = process.env.TARVO_E2E_LANGUAGE || 'en';
const MISSING_TRANSLATION = 'Could not find the translation of a sentence';

// The options of a check (`describe` or `test`) whose outcome no language of the pages changes
// (windows, the core, the system): it runs in English only. The others, the page checks, run
// in every language a run is given.
export const ENGLISH_ONLY = LANGUAGE === 'en' ? {} : { skip: 'no page check: run in English only' };

const I18N = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web', 'src', 'i18n');

// The sentences of the language: its table and its long texts (help, lessons …) together.
let tables = null;
function translations() {
  tables ??= Object.assign(
    {},
    JSON.parse(readFileSync(join(I18N, 'locales', `${LANGUAGE}.json`), 'utf8')),
    ...readdirSync(join(I18N, 'long')).map((name) => JSON.parse(readFileSync(join(I18N, 'long', name, `${LANGUAGE}.json`), 'utf8'))),
  );
  return tables;
}

// A sentence as the pages show it in the language of the checks (English: the key itself).
export function shownSentence(key) {
  if (LANGUAGE === 'en') return key;
  const translated = translations()[key];
  if (translated === undefined) throw new Error(`no ${LANGUAGE} translation of ${JSON.stringify(key)}`);
  return translated;
}

const running = [];

// The log lines of sentences without a translation that no check has yet reported.
function newMissingTranslations() {
  const found = [];
  for (const app of running) {
    const lines = app.log().split('\n').filter((line) => line.includes(MISSING_TRANSLATION));
    found.push(...lines.slice(app.missingReported));
    app.missingReported = lines.length;
  }
  return found;
}

if (process.env.NODE_TEST_CONTEXT) {
  const { after, afterEach } = await import('node:test');
  const check = () => {
    const missing = newMissingTranslations();
    if (missing.length) throw new Error(`sentences without a translation in ${LANGUAGE}:\n${missing.join('\n')}`);
  };
  afterEach(check);
  after(check);
}

// Waits until `test` answers a true value, and gives it; fails after `timeoutMs`.
export async function until(what, test, timeoutMs = 60000, everyMs = 25) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(everyMs);
  }
}

// The first file named `name` anywhere below `folder`, or null.
export function findFile(folder, name) {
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

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Xvfb picks a free display number itself and writes it to the descriptor it is given, so
// that checks run side by side never take the same display.
async function spawnXvfb(args) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', ...args], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let written = '';
  xvfb.stdio[3].on('data', (chunk) => (written += chunk));
  const number = Number(await until('the X display', () => (/^\d+\n/.test(written) ? written.trim() : null), 10000));
  xvfb.stdio[3].destroy();
  return { xvfb, number };
}

// Xvfb with a window manager and a compositor, as a user's desktop would have. `compositor:
// false` leaves the compositor out; `framebuffer` names a folder where Xvfb keeps its screen as
// an XWD file (Xvfb_screen0), for pictures of the screen; `size` is the screen's, "WxH".
export async function startDisplay({ compositor = true, framebuffer, size = '1920x1080' } = {}) {
  const fb = framebuffer ? ['-fbdir', framebuffer] : [];
  const { xvfb, number } = await spawnXvfb(['-screen', '0', `${size}x24`, '-nolisten', 'tcp', ...fb]);
  const display = `:${number}`;
  const children = [xvfb];
  const env = { ...process.env, DISPLAY: display };
  children.push(spawn('openbox', [], { env, stdio: 'ignore' }));
  if (compositor) children.push(spawn('xcompmgr', [], { env, stdio: 'ignore' }));
  // The window manager owns the screen before the first window maps; on a loaded machine its
  // start can take seconds.
  await until('the window manager', () => {
    try {
      return execFileSync('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env }).toString().includes('window id');
    } catch {
      return false;
    }
  }, 30000, 50);
  return {
    display,
    stop() {
      closeWindowReader(display);
      for (const child of children.reverse()) child.kill('SIGTERM');
    },
  };
}

export class RunningApp {
  constructor(child, home, port, output) {
    this.child = child;
    this.home = home;
    this.port = port;
    this.output = output;
    this.browser = null;
    this.missingReported = 0;
    this.exit = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  }

  log() {
    return this.output.join('');
  }

  async connect() {
    this.browser = await chromium.connectOverCDP(`http://127.0.0.1:${this.port}`, { noDefaults: true });
  }

  async waitForLog(test, timeoutMs = 20000) {
    try {
      return await until(`the log line ${test}`, () => {
        const text = this.log();
        return typeof test === 'string' ? text.includes(test) : test.test(text);
      }, timeoutMs, 50);
    } catch (error) {
      error.message += `\nThe application's output ends:\n${this.log().slice(-3000)}`;
      throw error;
    }
  }

  // The first page whose address begins with `prefix` and that `accept` takes.
  async page(prefix = APP_PAGE, accept = () => true) {
    return until(`a window at ${prefix}`, () => {
      for (const context of this.browser.contexts()) {
        for (const page of context.pages()) {
          if (page.url().startsWith(prefix) && accept(page.url())) return page;
        }
      }
      return null;
    });
  }

  // `keepHome`: the home stays, for the next start of the same user.
  async stop({ keepHome = false } = {}) {
    try {
      await this.browser?.close();
    } catch {
      // already gone
    }
    if (this.child.exitCode === null && this.child.signalCode === null) {
      this.child.kill('SIGTERM');
      const ended = await Promise.race([this.exit, sleep(5000).then(() => null)]);
      if (!ended) this.child.kill('SIGKILL');
      await this.exit;
    }
    if (this.home && !keepHome && !process.env.TARVO_E2E_KEEP) rmSync(this.home, { recursive: true, force: true });
  }
}

// The application's own data folder in a home.
export function appDataFolder(folders) {
  return join(folders.data, 'tarvo-hud');
}

// The folders of a fresh user: data, state, a Wine prefix. The user went through the
// first-run set-up already, unless `onboarded` is false (a first start).
export function freshHome({ onboarded = true } = {}) {
  const home = mkdtempSync(join(tmpdir(), 'tarvo-e2e-'));
  const folders = {
    home,
    data: join(home, 'data'),
    state: join(home, 'state'),
    runtime: join(home, 'runtime'),
    winePrefix: join(home, 'wine'),
  };
  for (const folder of Object.values(folders)) mkdirSync(folder, { recursive: true, mode: 0o700 });
  if (onboarded) {
    mkdirSync(appDataFolder(folders), { recursive: true, mode: 0o700 });
    writeFileSync(join(appDataFolder(folders), 'settings.json'), JSON.stringify({ onboarded: true }));
  }
  return folders;
}

// `connect: false` leaves the windows alone until `app.connect()`, so that the debugging
// connection costs the start-up nothing (the start-up benchmark).
export async function startApp({ binary, display, folders = freshHome(), env = {}, connect = true }) {
  useBuildOf(binary);
  const port = await freePort();
  const appEnv = {
    ...process.env,
    DISPLAY: display,
    HOME: folders.home,
    XDG_DATA_HOME: folders.data,
    XDG_STATE_HOME: folders.state,
    XDG_RUNTIME_DIR: folders.runtime,
    WINEPREFIX: folders.winePrefix,
    QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
    NO_COLOR: '1',
    ...env,
  };
  if (typeof process.getuid === 'function' && process.getuid() === 0) appEnv.QTWEBENGINE_DISABLE_SANDBOX = '1';
  const output = [];
  const child = spawn(binary, [], { env: appEnv, stdio: ['ignore', 'pipe', 'pipe'] });
  child.stdout.on('data', (chunk) => output.push(chunk.toString()));
  child.stderr.on('data', (chunk) => output.push(chunk.toString()));
  const app = new RunningApp(child, folders.home, port, output);
  app.folders = folders;
  running.push(app);
  try {
    await until('the remote-debugging endpoint', async () => {
      if (child.exitCode !== null) throw new Error(`the application ended early:\n${app.log()}`);
      try {
        const answer = await fetch(`http://127.0.0.1:${port}/json/version`);
        return answer.ok;
      } catch {
        return false;
      }
    });
    if (connect) await app.connect();
  } catch (error) {
    await app.stop();
    throw error;
  }
  return app;
}

// A click on the page's first element matching `selector`, by the page itself (no pointer, no
// wait for the element to be seen); fails when none matches.
export function clickOn(page, selector) {
  return page.evaluate((s) => {
    const element = document.querySelector(s);
    if (!element) throw new Error(`nothing matches ${s}`);
    element.click();
  }, selector);
}

// The main window reloaded into the page `pageId` (as after a restart that reopens it); the
// evaluation may end with the document it reloads.
export async function reloadInto(page, pageId) {
  await page
    .evaluate((id) => {
      sessionStorage.setItem('tarvo-hud.reopen-page', id);
      setTimeout(() => window.location.reload(), 0);
    }, pageId)
    .catch(() => {}); // the page already going
  await new Promise((resolve) => setTimeout(resolve, 200));
}

// The main window once its application has drawn itself, in the language of the checks: a
// language other than the stored one is stored as the user would choose it, and the page
// reloaded (windows opened later start in it).
export async function mainPage(app, language = LANGUAGE) {
  // The replay window shows the same page, with the hand in its address.
  const page = await app.page(APP_PAGE, (url) => !new URL(url).searchParams.has('replay'));
  await page.waitForFunction(() => document.documentElement.dataset.shown === 'true', null, { timeout: 60000 });
  if ((await page.evaluate(() => document.documentElement.lang)) !== language) {
    await page.evaluate((code) => {
      localStorage.setItem('tarvo-hud.language', code);
      setTimeout(() => window.location.reload(), 0);
    }, language);
    await until(`the main window in ${language}`, async () => {
      try {
        return await page.evaluate((code) => document.documentElement.lang === code && document.documentElement.dataset.shown === 'true', language);
      } catch {
        return false; // the page between two documents
      }
    });
  }
  return page;
}
