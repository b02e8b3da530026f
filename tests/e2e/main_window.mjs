// The main window of the application under test as the checks size it: its X window, and the
// window sized so that the "Customize the HUD" page's content has a given width.
import { setTimeout as sleep } from 'node:timers/promises';
import { until } from './overlay_app.mjs';
import { x } from './overlay_tables.mjs';

// The main window's X window: the one titled "Tarvo HUD" of a real size.
export function mainWindowId(display) {
  return x(display, 'xdotool', ['search', '--name', '^Tarvo HUD$'])
    .trim()
    .split('\n')
    .find((id) => !/Geometry: 1x1\b/.test(x(display, 'xdotool', ['getwindowgeometry', id])));
}

// The main window at the screen's corner, the HUD page's content `width` wide, `height` high.
export async function sizeHudPage(display, main, width, height = 900) {
  const frame = await main.evaluate(() => window.innerWidth - document.querySelector('[data-hud-page]').clientWidth);
  const id = mainWindowId(display);
  x(display, 'xdotool', ['windowmove', '--sync', id, '0', '0']);
  x(display, 'xdotool', ['windowsize', '--sync', id, String(width + frame), String(height)]);
  await until(`the page ${width} wide`, () =>
    main.evaluate(([w, h]) => document.querySelector('[data-hud-page]').clientWidth === w && window.innerHeight === h, [width, height]),
  );
  await sleep(400);
}
