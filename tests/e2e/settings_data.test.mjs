// End-to-end checks of Settings and the user's data, with a fake PokerStars install and the
// file dialogs scripted: corpus PokerStars hands picked on the Import hands page (progress,
// Cancel, a full import and its report, a name confirmed, an import removed, a drop on another
// page), a backup, a refused and a good restore (every window reloads and the restored
// accounts are asked about), delete-all, and the general settings (the theme reaching the
// replay window, a currency raising the data version, another language with a pending HUD
// edit saved). Pictures of each page and dialog go to $TARVO_E2E_PICTURES (default: a folder
// in the temporary home).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
//   TARVO_CORPUS_DIR  the hand histories (default: ../shared/corpus/hh beside the checkout)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { APP_PAGE, LANGUAGE, findFile, freshHome, mainPage, shownSentence, startApp, startDisplay, until } from './harness.mjs';
import { preparePokerStarsPrefix, WINE_USER } from './watched_hand.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');
const checkout = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const PICKED = ['cash', 'foreign-sites', 'other-games'];

// The corpus's PokerStars folders that the checks pick, or null when there is no corpus here.
function corpusFolders() {
  const roots = [
    process.env.TARVO_CORPUS_DIR,
    join(checkout, '..', 'shared', 'corpus', 'hh'),
    join(checkout, '..', '..', 'shared', 'corpus', 'hh'),
  ];
  const root = roots.find((dir) => dir && PICKED.every((name) => existsSync(join(dir, 'pokerstars', name))));
  return root ? PICKED.map((name) => join(root, 'pokerstars', name)) : null;
}

const corpus = corpusFolders();

const skip = corpus ? false : 'no corpus of hand histories here';
const t = shownSentence;
const whole = (n) => new Intl.NumberFormat(LANGUAGE === 'en' ? 'en-US' : LANGUAGE).format(n);

describe('Settings, Import hands and Your data', { skip }, () => {
  let display;
  let app;
  let page;
  let pictures;
  const dialogs = () => join(app.folders.home, 'dialogs.json');
  // The next dialogs' answers, each a list of paths ([] cancels).
  const script = (...answers) => writeFileSync(dialogs(), JSON.stringify(answers));
  // The application's own settings.json, found before any backup holds a copy of it.
  let settingsPath = null;
  const stored = () => {
    settingsPath ??= findFile(app.folders.data, 'settings.json');
    return settingsPath && existsSync(settingsPath) ? JSON.parse(readFileSync(settingsPath, 'utf8')) : {};
  };
  const call = (command, args) =>
    page.evaluate(
      ([c, a]) =>
        window.__TARVO_SHELL__.invoke(c, a).then(
          (value) => ({ ok: true, value }),
          (error) => ({ ok: false, error: String(error) }),
        ),
      [command, args],
    );
  const emit = (event, payload) =>
    page.evaluate(([e, p]) => window.__TARVO_SHELL__.shell('event:emit', { event: e, payload: p }), [event, payload]);
  const has = (selector) => page.evaluate((s) => document.querySelector(s) !== null, selector);
  const text = (selector) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  const click = (selector) => page.locator(selector).first().click({ force: true });
  // Chromium 102 cannot run playwright's role queries: buttons are found by their text.
  const button = async (name) => {
    const pressed = await page.evaluate((n) => {
      const found = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === n && !b.disabled);
      found?.click();
      return Boolean(found);
    }, name);
    assert.ok(pressed, `a button "${name}"`);
  };
  const choose = (label, value) => page.locator(`select[aria-label="${label}"]`).selectOption(value, { force: true });
  const picture = async (name) => {
    await page.waitForTimeout(150);
    await page.screenshot({
      path: join(pictures, `settings-${name}-${LANGUAGE}.png`),
    });
  };
  const open = async (pageId) => {
    if (pageId === 'settings') await click('nav [data-nav="settings"]');
    else {
      if (!(await has('[data-settings]'))) await click('nav [data-nav="settings"]');
      await until('the Settings page', () => has('[data-settings]'));
      await click(`[data-card="${pageId}"]`);
    }
    await until(`the page ${pageId}`, () => page.evaluate((id) => document.querySelector('main')?.dataset.page === id, pageId));
  };
  const reportLines = () => page.evaluate(() => [...document.querySelectorAll('[data-import-report] li')].map((li) => li.textContent));
  const reloaded = async (what) => {
    await until(what, async () => {
      try {
        return await page.evaluate(() => document.documentElement.dataset.shown === 'true' && !window.__e2eBefore);
      } catch {
        return false; // between two documents
      }
    });
  };

  before(async () => {
    display = await startDisplay();
    const folders = freshHome();
    preparePokerStarsPrefix(folders);
    pictures = process.env.TARVO_E2E_PICTURES ?? join(folders.home, 'pictures');
    mkdirSync(pictures, { recursive: true });
    writeFileSync(join(folders.home, 'dialogs.json'), '[]');
    app = await startApp({
      binary,
      display: display.display,
      folders,
      env: {
        TARVO_HUD_SCRIPTED_DIALOGS: join(folders.home, 'dialogs.json'),
        USER: WINE_USER,
      },
    });
    page = await mainPage(app);
  });

  after(async () => {
    await app?.stop();
    display?.stop();
  });

  test('the Settings page shows its cards and sections, and Import hands its empty lists', async () => {
    await open('settings');
    assert.equal(await page.evaluate(() => document.querySelectorAll('[data-card]').length), 6);
    await until('the data summary on the speed row', () => has('[data-speed]'));
    await picture('hub');
    await open('import');
    assert.equal(await text('main h1'), t('Import hands'));
    assert.equal(await page.locator('nav [data-nav="settings"]').getAttribute('aria-current'), 'page');
    await until('the empty imports list', async () =>
      (await page.locator('main').textContent()).includes(
        t('Nothing imported yet. Choose hand history files on the Import hands page, or drop them anywhere on the window.'),
      ),
    );
    await picture('import-empty');
  });

  test('an import picked and cancelled stops with "Import stopped"', async () => {
    // Many big files (each every UTF-8 PokerStars cash history of the corpus, five times over), so
    // that the import is still running when Cancel is pressed, with few progress events.
    const many = join(app.folders.home, 'many');
    mkdirSync(many, { recursive: true });
    const histories = readdirSync(corpus[0])
      .map((file) => readFileSync(join(corpus[0], file)))
      .filter((bytes) => {
        try {
          return new TextDecoder('utf-8', { fatal: true }).decode(bytes).replace(/^\ufeff/, '').startsWith('PokerStars Hand #');
        } catch {
          return false; // not UTF-8: the import passes it over
        }
      })
      .map((bytes) => bytes.toString('latin1'));
    const joined = histories.map((h) => `${h}\r\n\r\n\r\n`).join('');
    for (let i = 0; i < 60; i++) writeFileSync(join(many, `HH big ${i}.txt`), joined.repeat(5), 'latin1');
    script([many]);
    // Cancel is pressed as soon as the first file's progress shows (a check is slower than the
    // import); the card's heading then says it is stopping.
    await page.evaluate(() => {
      window.__e2eCard = [];
      const watch = new MutationObserver(() => {
        const card = document.querySelector('[data-import-card]');
        if (!card) return;
        window.__e2eCard.push(card.querySelector('h2')?.textContent);
        const cancel = card.querySelector('button');
        if (/\d/.test(card.querySelector('[aria-live]')?.textContent ?? '') && !cancel.disabled && !window.__e2eCancelled) {
          window.__e2eCancelled = true;
          cancel.click();
        }
      });
      watch.observe(document.body, {
        subtree: true,
        childList: true,
        characterData: true,
      });
    });
    await button(t('Choose a folder'));
    // The card can come and go between two polls once Cancel is pressed: the observer's record
    // of it is what is waited for, and the picture is taken while it is still up.
    await until('the import card', () => page.evaluate(() => window.__e2eCard.length > 0));
    if (await has('[data-import-card]')) await picture('import-progress');
    await until('the report', () => has('[data-import-report]'), 60000);
    assert.ok((await page.evaluate(() => window.__e2eCard)).includes(t('Stopping…')));
    assert.equal(await text('[data-import-report] h2'), t('Import stopped'));
    assert.ok((await reportLines()).includes(t('Stopped before the end. Hands imported by then are kept.')));
    await button(t('Done'));
  });

  test('a full import of the corpus tells its report, and a name confirmed imports again', async () => {
    script(corpus);
    await button(t('Choose a folder'));
    await until('the report', async () => !(await has('[data-import-card]')) && (await has('[data-import-report]')), 120000);
    // Nothing was kept (no screen name yet): the same import asked again answers the same report.
    const again = await call('import_hands', { paths: corpus });
    assert.equal(again.ok, true, again.error);
    const report = again.value;
    assert.ok(report.notYours > 0 && report.notYoursPlayedBy.length > 0, JSON.stringify(report));
    assert.equal(await text('[data-import-report] h2'), report.duplicates === 0 ? t('No hands of yours found') : t('Nothing new imported'));
    const lines = await reportLines();
    const notYours = lines.find((line) => line.includes(report.notYoursPlayedBy[0]));
    assert.ok(notYours?.includes(whole(report.notYours)), `${notYours} names ${report.notYours} hands`);
    const skippedKinds = new Set(report.skipped.map((s) => s.why)).size;
    const expected =
      [report.duplicates > 0, true, report.summariesSkipped > 0, report.refused.length > 0, report.tooManyFiles].filter(Boolean).length +
      skippedKinds;
    assert.equal(lines.length, expected, lines.join('\n'));
    assert.equal(await page.evaluate(() => document.querySelectorAll('[data-account-row]').length), report.notYoursPlayedBy.length);
    await picture('import-report');

    // The most frequent hero is confirmed: its hands come in.
    const name = report.notYoursPlayedBy[0];
    await page.locator(`[data-account-row="${name}"] button`).click({ force: true });
    await until('the new report', async () => (await text('[data-import-report] h2')) === t('Import finished'), 120000);
    assert.ok(stored().screenNames.includes(name));
    const imported = (await reportLines()).find((line) => /\d/.test(line));
    assert.ok(imported, 'a line of hands imported');
    await until('the imports list with the import', () => has('[data-import-id]'));
    await picture('import-finished');
  });

  test('an import removed takes its hands with it', async () => {
    const before = (await call('data_summary')).value.hands;
    assert.ok(before > 0);
    const rows = await call('list_imports');
    const row = rows.value.find((r) => r.hands > 0);
    await page.locator(`[data-import-id="${row.id}"] button`).first().click({ force: true });
    await until('the confirmation', () => has(`[data-import-id="${row.id}"] [role="group"]`));
    await picture('import-remove');
    await page.locator(`[data-import-id="${row.id}"] [role="group"] button`).last().click({ force: true });
    await until('the row gone', async () => !(await has(`[data-import-id="${row.id}"]`)), 60000);
    assert.equal((await call('data_summary')).value.hands, before - row.hands);
  });

  test('files dropped on another page open Import hands and import them', async () => {
    await click('nav [data-nav="dashboard"]');
    await until('the dashboard', () => page.evaluate(() => document.querySelector('main')?.dataset.page === 'dashboard'));
    await emit('window:drag-enter', { paths: ['/tmp/notes.docx'] });
    await until('the muted drop zone', () => has('[data-drop-zone="muted"]'));
    assert.equal(await text('[data-drop-zone] p'), t('Only hand history .txt files, or .zip archives of them, can be imported'));
    await emit('window:drag-leave', null);
    await emit('window:drag-enter', { paths: [corpus[0]] });
    await until('the drop zone', () => has('[data-drop-zone="ready"]'));
    await picture('drop-zone');
    await emit('window:drag-drop', { paths: [corpus[0]] });
    await until('Import hands', () => page.evaluate(() => document.querySelector('main')?.dataset.page === 'import'));
    await until('the report', () => has('[data-import-report]'), 120000);
    assert.equal(await has('[data-drop-zone]'), false);
    await button(t('Done'));
  });

  test('a backup, a refused restore, a good one: every window reloads and asks whose hands these are', async () => {
    const name = stored().screenNames[0];
    await open('settings-data');
    await until('the data summary', () => has('[data-summary]'));
    await picture('your-data');
    const destination = join(app.folders.home, 'elsewhere');
    mkdirSync(destination, { recursive: true });
    script([destination]);
    await button(t('Back up…'));
    await until('the backup saved', async () => (await page.locator('[data-back-up]').getAttribute('data-back-up')) === 'saved');
    const backup = join(destination, readdirSync(destination)[0]);
    assert.match(backup, /Tarvo HUD backup \d{4}-\d{2}-\d{2} \d{2}-\d{2}$/);
    assert.ok((await text('[data-back-up]')).includes(backup));

    // The replay window, to see it reload too.
    await open('settings');
    await click('[data-card="replayer"]');
    const replay = await app.page(APP_PAGE, (url) => new URL(url).searchParams.has('replay'));
    await replay.waitForFunction(() => document.documentElement.dataset.shown === 'true', null, { timeout: 60000 });
    await replay.evaluate(() => (window.__e2eBefore = true));

    await open('settings-data');
    await button(t('Restore…'));
    await until('the restore dialog', () => has('[role="dialog"]'));
    script([app.folders.home]);
    await button(t('Choose the backup…'));
    await until('the refusal', () => has('[role="dialog"] [role="alert"]'));
    assert.equal(
      await text('[role="dialog"] [role="alert"]'),
      t('That folder is not a Tarvo HUD backup. Pick the folder "Back up…" made, named "Tarvo HUD backup" and a date.'),
    );
    await picture('restore-refused');
    await page.evaluate(() => (window.__e2eBefore = true));
    script([backup]);
    await button(t('Choose another folder…'));
    await reloaded('the main window reloaded');
    await until('the replay window reloaded', async () => {
      try {
        return await replay.evaluate(() => document.documentElement.dataset.shown === 'true' && !window.__e2eBefore);
      } catch {
        return false;
      }
    });
    await until('the restored accounts asked about', () => has(`[data-restored-account="${name}"]`), 30000);
    assert.equal(await text('[role="dialog"] h2'), t('Whose hands are these?'));
    await picture('restored-accounts');
    await page.locator(`[data-restored-account="${name}"] button`).first().click({ force: true });
    await until('the dialog closed', async () => !(await has('[data-restored-account]')), 30000);
    assert.ok(stored().screenNames.includes(name));
  });

  test('delete all: the dialog, then the window starts afresh', async () => {
    await open('settings-data');
    await button(t('Delete all data…'));
    await until('the delete dialog', () => has('[role="dialog"]'));
    await picture('delete-all');
    await page.evaluate(() => (window.__e2eBefore = true));
    await button(t('Delete everything'));
    await reloaded('the main window reloaded');
    assert.equal((await call('data_summary')).value.hands, 0);
    assert.deepEqual(stored().screenNames ?? [], []);
    // A first start again: the set-up, gone through with its defaults (its intro skipped).
    await until('the set-up', () => has('[data-setup-step="setup"]'));
    await until('the HUD step', () =>
      page.evaluate((names) => {
        if (document.querySelector('[data-hud-setup]')) return true;
        const buttons = [...document.querySelectorAll('[data-setup-step] button')].filter((b) => !b.disabled);
        buttons.find((b) => names.includes(b.textContent.trim()))?.click();
        return false;
      }, [t('Next'), t('Skip for now')]),
    );
    await until('the HUD step’s "Next"', () =>
      page.evaluate(
        ([skip, next]) => {
          const buttons = [...document.querySelectorAll('[data-hud-setup] button, [role="dialog"] button')];
          buttons.find((b) => b.textContent.trim() === skip)?.click();
          return buttons.some((b) => b.textContent.trim() === next && !b.disabled);
        },
        [t('Skip intro'), t('Next')],
      ),
    );
    await button(t('Next'));
    await until('the set-up saved', () => stored().onboarded === true, 20000);
  });

  test('Dark reaches the replay window; a currency raises the data version', async () => {
    await open('settings');
    await click('[data-card="replayer"]');
    const replay = await app.page(APP_PAGE, (url) => new URL(url).searchParams.has('replay'));
    await replay.waitForFunction(() => document.documentElement.dataset.shown === 'true', null, { timeout: 60000 });
    await button(t('Dark'));
    await until('the replay window dark', () => replay.evaluate(() => document.documentElement.classList.contains('dark')));
    await until('the theme saved', () => stored().themeMode === 'dark');
    await picture('hub-dark');
    await button(t('Light'));
    await until('the replay window light', () => replay.evaluate(() => !document.documentElement.classList.contains('dark')));

    const version = Number(await page.locator('main').getAttribute('data-data-version'));
    await choose(t('Currency'), 'usd');
    await until('a new data version', async () => Number(await page.locator('main').getAttribute('data-data-version')) > version);
    assert.equal(stored().money?.currency, 'usd');
  });

  test('another language: the pending HUD edit is saved, and Settings opens again in it', async () => {
    await click('nav [data-nav="hud-customize"]');
    await until('the HUD page', () => has('[data-hud-form]'));
    const before = stored().hud?.visibleStats ?? [];
    const on = !before.includes('wsd');
    await page.evaluate(() => document.querySelector('[data-stat-line="wsd"] [role="switch"]').click());
    await open('settings');
    const other = LANGUAGE === 'pl' ? 'de' : 'pl';
    await page.evaluate(() => (window.__e2eBefore = true));
    await choose(t('Language'), other);
    await reloaded('the window in the other language');
    assert.equal(await page.evaluate(() => document.documentElement.lang), other);
    assert.equal(await page.evaluate(() => document.querySelector('main')?.dataset.page), 'settings');
    assert.equal((stored().hud?.visibleStats ?? []).includes('wsd'), on);
    await page.evaluate((code) => localStorage.setItem('tarvo-hud.language', code), LANGUAGE);
  });
});
