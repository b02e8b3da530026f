// The main window of the application under test as the checks size it: its X window, and the
// window sized so that a page's content (the "Customize the HUD" page's) has a given width.
import { until } from './overlay_app.mjs';
import { x } from './overlay_tables.mjs';
import { shownWindowNamed } from './x_windows.mjs';

// The main window's X window: the one titled "Tarvo HUD" of a real size; null until shown.
export function mainWindowId(display) {
  return shownWindowNamed(display, 'Tarvo HUD');
}

// The page's animations ended and two frames drawn since.
export async function settled(main) {
  await main.evaluate(async () => {
    const finite = document.getAnimations().filter((a) => a.effect?.getComputedTiming().endTime !== Infinity);
    await Promise.all(finite.map((a) => a.finished.catch(() => {})));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
}

// The main window at the screen's corner, sized so that the element `selector` is `width`
// wide, the window `height` high.
export async function sizePageBox(display, main, selector, width, height = 900) {
  const frame = await main.evaluate((sel) => window.innerWidth - document.querySelector(sel).clientWidth, selector);
  const id = await until('the main window', () => mainWindowId(display));
  x(display, 'xdotool', ['windowmove', '--sync', id, '0', '0']);
  x(display, 'xdotool', ['windowsize', '--sync', id, String(width + frame), String(height)]);
  await until(`the page ${width} wide`, () =>
    main.evaluate(([sel, w, h]) => document.querySelector(sel)?.clientWidth === w && window.innerHeight === h, [selector, width, height]),
  );
}

// The main window at the screen's corner, the HUD page's content `width` wide, `height` high,
// laid out for that width and settled.
export async function sizeHudPage(display, main, width, height = 900) {
  await sizePageBox(display, main, '[data-hud-page]', width, height);
  await until(`the page laid out ${width} wide`, () =>
    main.evaluate((wide) => {
      const customizer = document.querySelector('[data-hud-customizer]');
      return !customizer || customizer.dataset.hudCustomizer === (wide ? 'wide' : 'narrow');
    }, width >= 1400),
  );
  await settled(main);
}
