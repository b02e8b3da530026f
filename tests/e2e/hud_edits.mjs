// An edit of a HUD page (the main window's "Customize the HUD" or the "hud" window) made while
// an overlay keeps a width of its panels: the page switches "4-Bet" on, then goes on editing
// (another statistic on and off, 100 ms apart) until it hears the overlay's width, so that the
// width's "settings:hud" comes while the page's save waits; it listens before it starts. Then
// both must reach settings.json.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { findFile } from './harness.mjs';
import { until } from './overlay_app.mjs';

// The settings the application stored under `home`; {} before its first save.
export function storedSettings(home) {
  const path = findFile(home, 'settings.json');
  return path ? JSON.parse(readFileSync(path, 'utf8')) : {};
}

export async function editDuringOverlayWidth({ page, overlay, call, storedHud, width }) {
  await page.evaluate(async (w) => {
    window.__widthHeardAt = null;
    await window.__TARVO_SHELL__.listen('settings:hud', (m) => {
      if (window.__widthHeardAt === null && m.payload?.widths?.extended === w) window.__widthHeardAt = performance.now();
    });
  }, width);
  const edits = page.evaluate(
    () =>
      new Promise((resolve) => {
        const toggle = (key) => document.querySelector(`[data-stat-line="${key}"] [role="switch"]`).click();
        const squeezeOn = () => document.querySelector('[data-stat-line="squeeze"] [role="switch"]').checked;
        const editedAt = performance.now();
        toggle('fourBet');
        const tick = setInterval(() => {
          // Never heard within 20 s: given up, the statistic left off.
          const heardAt = window.__widthHeardAt;
          if ((heardAt !== null || performance.now() - editedAt > 20000) && !squeezeOn()) {
            clearInterval(tick);
            resolve({ editedAt, heardAt, lastAt: performance.now() });
          } else toggle('squeeze');
        }, 100);
      }),
  );
  await sleep(50);
  const kept = await call(overlay, 'overlay_hud_width', { format: 'extended', width });
  assert.equal(kept.ok, true, kept.error);
  const times = await edits;
  assert.notEqual(times.heardAt, null, "the page never heard of the overlay's width");
  assert.ok(times.editedAt < times.heardAt && times.heardAt < times.lastAt, JSON.stringify(times));
  await until(
    'the width and the statistic in settings.json',
    () => {
      const hud = storedHud();
      return hud.widths?.extended === width && hud.visibleStats?.includes('fourBet');
    },
    10000,
  );
  await sleep(800);
  const hud = storedHud();
  assert.ok(
    hud.visibleStats.includes('fourBet') && !hud.visibleStats.includes('squeeze') && hud.widths?.extended === width,
    JSON.stringify(hud),
  );
}
