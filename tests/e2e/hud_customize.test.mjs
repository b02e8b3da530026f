// End-to-end checks of the main window's "Customize the HUD" page over the PokerStars 6-max
// and Winamax 9-max test tables, with corpus cash hands of both sites stored: edits reach
// settings.json and both overlays, an overlay's width during an edit survives it, a
// statistic's explanation hides its advice while a poker client runs, refused input says why.
// Pictures of the page go to $TARVO_E2E_PICTURES (default: the run's framebuffer folder).
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
//   TARVO_CORPUS_DIR  the hand histories (default: ../shared/corpus/hh beside the checkout)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { storeCorpusCash } from './corpus_cash.mjs';
import { LANGUAGE, clickOn, shownSentence } from './harness.mjs';
import { editDuringOverlayWidth, storedSettings } from './hud_edits.mjs';
import { settled, sizeHudPage } from './main_window.mjs';
import { overlayPage, startWithTables, until } from './overlay_app.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

describe('the "Customize the HUD" page over a PokerStars and a Winamax table', () => {
  let run;
  let main;
  let winamax;
  const d = () => run.display.display;
  const pictures = () => process.env.TARVO_E2E_PICTURES ?? run.framebuffer;
  const stored = () => storedSettings(run.folders.home);
  const storedHud = () => stored().hud ?? {};
  const sizePage = (width, height) => sizeHudPage(d(), main, width, height);
  const picture = async (name, scrollTo) => {
    mkdirSync(pictures(), { recursive: true });
    if (scrollTo) await main.evaluate((selector) => document.querySelector(selector).scrollIntoView({ block: 'center' }), scrollTo);
    await settled(main);
    const path = join(pictures(), `hud-${name}-${LANGUAGE}.png`);
    await main.screenshot({ path });
    console.log(`picture: ${path}`);
  };
  const click = (selector) => clickOn(main, selector);
  const has = (page, selector) => page.evaluate((s) => document.querySelector(s) !== null, selector);
  const switchOn = (key) => main.evaluate((k) => document.querySelector(`[data-stat-line="${k}"] [role="switch"]`)?.checked ?? null, key);
  const openSection = async (title) => {
    const heading = shownSentence(title);
    const open = await main.evaluate((t) => {
      const button = [...document.querySelectorAll('[data-form-section] > button')].find((b) => b.textContent.startsWith(t));
      if (!button) throw new Error(`no section ${t}`);
      if (button.getAttribute('aria-expanded') !== 'true') button.click();
      return true;
    }, heading);
    assert.ok(open);
  };
  // The overlays draw a statistic, or a format, on each of their panels.
  const overlaysShow = (selector) =>
    Promise.all(
      [run.overlay, winamax].map((page) =>
        page.evaluate((s) => {
          const panels = [...document.querySelectorAll('[data-seat]')];
          return panels.length > 0 && panels.every((panel) => panel.querySelector(s) !== null || panel.matches(s));
        }, selector),
      ),
    );

  before(async () => {
    run = await startWithTables({ binary, sites: ['pokerstars', 'winamax'] });
    main = run.main;
    winamax = run.tables.winamax.overlay;
    await storeCorpusCash(run, main);
    await until('the Winamax overlay page', () => overlayPage(run.app, run.tables.winamax.label));
    await main.locator('nav [data-nav="hud-customize"]').click({ force: true });
    await until('the HUD page', () => has(main, '[data-hud-form]'));
  });
  after(async () => {
    await run?.stop();
  });

  test('draws its previews beside the form at 1,000 pixels, and the sample table at 1,440', async () => {
    await sizePage(1000);
    assert.equal(await main.evaluate(() => document.querySelector('[data-hud-customizer]')?.dataset.hudCustomizer), 'narrow');
    assert.ok(await has(main, `[data-preview="${shownSentence('Close-up')}"] [data-player="luckyduck"]`));
    assert.ok(await has(main, '[data-sample-plate]'));
    await picture('page-1000');
    await sizePage(1440);
    assert.equal(await main.evaluate(() => document.querySelector('[data-hud-customizer]')?.dataset.hudCustomizer), 'wide');
    // Six players at the sample table, each with a panel.
    await until('the sample table with its panels', () =>
      main.evaluate(
        () => new Set([...document.querySelectorAll('[data-sample-table="6"] [data-player]')].map((p) => p.dataset.player)).size === 6,
      ),
    );
    await picture('page-1440');
    await sizePage(1000);
  });

  test('a statistic switched on reaches settings.json and both overlays; "Spreadsheet" restyles them', async () => {
    assert.equal(await switchOn('wsd'), false);
    await click('[data-stat-line="wsd"] [role="switch"]');
    await until('W$SD in settings.json', () => storedHud().visibleStats?.includes('wsd'), 10000);
    await until('W$SD on every panel of both overlays', async () => (await overlaysShow('[data-stat="wsd"]')).every(Boolean), 20000);

    // Crowded, the Winamax table would be compact: the switch off, from the page.
    await click(`[role="switch"][aria-label="${shownSentence('Compact on crowded Winamax tables')}"]`);
    await until('compact tables off in settings.json', () => storedHud().compactWhenCrowded === false, 10000);
    await click('[data-preset-button]');
    await until('the presets', () => main.evaluate(() => document.querySelectorAll('[data-preset]').length === 15));
    assert.equal(await has(main, '[data-preset="seatTarvo"]'), false, 'the presets offer "Tarvo seat"');
    await picture('presets');
    await click('[data-preset="spreadsheet"]');
    await until(
      'the spreadsheet look in settings.json',
      () => {
        const hud = storedHud();
        return (
          hud.format === 'spreadsheet' && hud.backgroundColor === '#ffffff' && hud.coldColor === '#0052ab' && hud.hotColor === '#c50516'
        );
      },
      10000,
    );
    await until(
      'both overlays in the spreadsheet format',
      async () => (await overlaysShow('[data-hud-format="spreadsheet"]')).every(Boolean),
      20000,
    );
    // The statistics the user chose stay: the preset brings the default ones back.
    assert.deepEqual(storedHud().visibleStats, ['vpip', 'pfr', 'threeBet', 'af', 'cbet', 'wtsd']);
    assert.equal(await main.evaluate(() => document.querySelector('[data-preset-name]').textContent), shownSentence('Spreadsheet'));
  });

  test('a width the overlay keeps while an edit of the page waits to be saved: both are kept', async () => {
    await click('[data-preset-button]');
    await until('the presets', () => has(main, '[data-preset="classic"]'));
    await click('[data-preset="classic"]');
    await until('the classic look in settings.json', () => (storedHud().format ?? 'extended') === 'extended', 10000);
    await until('the extended panels on the PokerStars overlay', () => has(run.overlay, '[data-seat] [data-width-handle]'), 20000);
    await editDuringOverlayWidth({ page: main, overlay: run.overlay, call: run.call, storedHud, width: 17 });
    // The page shows the overlay's width too: its previews are fitted to it.
    assert.ok(await has(main, '[data-preview] [data-rows]'));
    await until('the overlays fitted to the width', () => has(run.overlay, '[data-seat] [data-rows]'), 10000);
  });

  test('"What is VPIP?" while the PokerStars client runs hides its advice and its use', async () => {
    const running = await run.call(main, 'poker_clients_running');
    assert.ok(running.value?.includes('pokerstars'), JSON.stringify(running));
    await click('[data-stat-line="vpip"] button');
    await until('the explanation', () => has(main, '[data-explainer="vpip"]'));
    assert.equal(await has(main, '[data-explainer] [data-advice]'), false, 'advice shown beside a running client');
    await main.evaluate(() => document.querySelectorAll('[data-explainer] details').forEach((d) => (d.open = true)));
    const use = await main.evaluate(
      (title) => document.querySelector(`[data-explainer] details[data-section="${title}"]`)?.textContent ?? '',
      shownSentence('How to use it'),
    );
    assert.ok(
      use.includes(
        shownSentence(
          'Hidden while a poker client is open: PokerStars, Winamax and Party Poker allow no strategy advice beside their tables. Close the client to see it.',
        ),
      ),
      use,
    );
    // The three bands with their numbers at the size of the thresholds.
    const bands = await main.evaluate(() => [...document.querySelectorAll('[data-explainer] [data-band]')].map((b) => b.dataset.band));
    assert.deepEqual(bands, ['cold', 'neutral', 'hot']);
    await picture('explainer');
    await main.evaluate(
      (label) => [...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent === label).click(),
      shownSentence('Got it'),
    );
    await until('the explanation closed', async () => !(await has(main, '[data-explainer]')));
  });

  test('the thresholds: no sample choice beside a client, and two numbers the wrong way round say why', async () => {
    await openSection('Color thresholds');
    await until('the thresholds', () => has(main, '[data-thresholds="6"]'));
    assert.equal(await has(main, `[role="radiogroup"][aria-label="${shownSentence('Sample player')}"]`), false);
    const fields = (values) =>
      main.evaluate(
        ([low, high, lowLabel, highLabel]) => {
          const set = (label, value) => {
            const input = document.querySelector(`input[aria-label="${label}"]`);
            const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
            setter.call(input, value);
            input.dispatchEvent(new Event('input', { bubbles: true }));
            return input;
          };
          set(lowLabel, low);
          // Both typed, then the second field left.
          set(highLabel, high).dispatchEvent(new FocusEvent('focusout', { bubbles: true }));
        },
        [
          ...values,
          shownSentence('{{stat}}: lower threshold').replace('{{stat}}', 'VPIP'),
          shownSentence('{{stat}}: upper threshold').replace('{{stat}}', 'VPIP'),
        ],
      );
    const before = JSON.stringify(storedHud().statBandsBySize ?? {});
    await fields(['60', '40']);
    const refusal = shownSentence('Two numbers from 0 to {{top}}, the first lower.').replace('{{top}}', '100');
    await until('the refusal', () =>
      main.evaluate((text) => document.querySelector('[data-threshold-sentence]')?.textContent === text, refusal),
    );
    assert.equal(await main.evaluate(() => document.querySelector('[data-threshold-row] input').getAttribute('aria-invalid')), 'true');
    // Past the saver's 300 ms: a refused edit is never saved, so nothing can be awaited.
    await sleep(500);
    assert.equal(JSON.stringify(storedHud().statBandsBySize ?? {}), before, 'refused thresholds were saved');
    await picture('thresholds', '[data-threshold-row]');
    // Own numbers with a comma are kept for 6 seats.
    await fields(['18', '26,5']);
    await until(
      'own VPIP thresholds in settings.json',
      () => JSON.stringify(storedHud().statBandsBySize?.['6']?.vpip) === '[18,26.5]',
      10000,
    );
  });

  test('the colour panel gives a five-digit hex code back and takes six', async () => {
    await click(`[data-color-field="${shownSentence('Background')}"] button[aria-expanded]`);
    await until('the colour panel', () => has(main, '[data-color-panel]'));
    await picture('color-panel');
    const hex = (text) =>
      main.evaluate(
        ([value, label]) => {
          const input = document.querySelector(`[data-color-panel] input[aria-label="${label}"]`);
          const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
          setter.call(input, value);
          input.dispatchEvent(new Event('input', { bubbles: true }));
          input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
          return input.value;
        },
        [text, shownSentence('Hex code')],
      );
    await hex('12ab3');
    await until('the colour shown again', () =>
      main.evaluate(
        (label) => document.querySelector(`[data-color-panel] input[aria-label="${label}"]`).value === '10141B',
        shownSentence('Hex code'),
      ),
    );
    await hex('#0b1a2c');
    await until('the new background in settings.json', () => storedHud().backgroundColor === '#0b1a2c', 10000);
    // Closed, the colour is kept among the user's own.
    await main.keyboard.press('Escape');
    await until('the own colour kept', () => storedHud().savedColors?.background?.includes('#0b1a2c'), 10000);
  });

  test('the statistic picker searches, and a stored section of any shape still opens the page', async () => {
    await click('[data-custom-place="0"] button');
    await until('the statistic picker', () => has(main, '[data-stat-picker="0"]'));
    await main.evaluate(() => document.querySelector('[data-stat-picker] input').focus());
    await main.keyboard.type('turn', { delay: 30 });
    await until('the turn statistics', () =>
      main.evaluate(
        () => document.querySelectorAll('[data-stat-choice]').length > 0 && document.querySelector('[data-stat-choice="afTurn"]') !== null,
      ),
    );
    await picture('stat-picker');
    await main.keyboard.type('qqq', { delay: 30 });
    await until('no match', () => has(main, '[data-no-match]'));
    await main.keyboard.press('Escape');

    const bad = await run.call(main, 'update_settings', {
      patch: {
        hud: {
          format: 12,
          visibleStats: 'vpip',
          widths: [3],
          statBandsBySize: { 6: { vpip: [50, 10] } },
          hudTemplates: 'none',
          backgroundColor: 'red',
        },
      },
    });
    assert.equal(bad.ok, true, bad.error);
    await until('the defaults shown for the bad keys', () =>
      main.evaluate(() => document.querySelector('[data-format-button]')?.dataset.formatButton === 'extended'),
    );
    assert.ok(await has(main, '[data-hud-form]'));
    assert.doesNotMatch(run.app.log(), /Uncaught error|Unhandled promise rejection/);
  });
});
