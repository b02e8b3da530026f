import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { SimTable, SimTableProps } from './SimTable';

beforeAll(englishForTests);

const draw = (props: SimTableProps) => renderToStaticMarkup(createElement(SimTable, props));
const count = (markup: string, pattern: RegExp) => [...markup.matchAll(pattern)].length;

describe('the simulated client table', () => {
  it.each([
    [9, 'pokerstars'],
    [2, 'pokerstars'],
    [10, 'winamax'],
    [6, 'winamax'],
  ])('draws %i seats on the %s layout in a look, the hero at the bottom with ace and king of hearts', (size, site) => {
    const markup = draw({ size, site, design: 'simple' });
    expect(markup).toContain('data-sim-drawing="look"');
    expect(count(markup, /data-sim-seat="/g)).toBe(size);
    expect(count(markup, />You</g)).toBe(1);
    expect(markup).toContain('data-card="Ah"');
    expect(markup).toContain('data-card="Kh"');
    expect(markup).toContain('rotate(-6deg)');
    expect(markup).toContain('rotate(6deg)');
    expect(markup).toContain('title="Seat 1"');
    expect(markup).toContain('>1,500<');
    expect(markup).not.toContain('data-sim-picture');
  });

  it('lays a picture over the plain drawing, which stays beneath it for when the picture fails', () => {
    const markup = draw({ size: 6, picture: '/pictures/pokerstars-6.png' });
    expect(markup).toContain('data-sim-drawing="plain"');
    expect(markup.indexOf('data-sim-drawing')).toBeLessThan(markup.indexOf('data-sim-picture'));
    expect(markup).toContain('src="/pictures/pokerstars-6.png"');
  });

  it('draws the plain layout without a look: five board places, a bet place per seat, the controls and card backs', () => {
    const markup = draw({ size: 6 });
    expect(count(markup, /data-sim-board-place=/g)).toBe(5);
    expect(count(markup, /data-sim-bet=/g)).toBe(6);
    expect(count(markup, /data-sim-controls=/g)).toBe(6);
    // The two controls too small for it go without their label.
    expect(count(markup, /The client’s controls/g)).toBe(4);
    expect(count(markup, /aria-label="Face-down card"/g)).toBe(12);
    expect(markup).toContain('>Seat 6<');
  });

  it('shows player names as text', () => {
    const markup = draw({ size: 3, design: 'oak', players: ['<b>x</b>', 'y'] });
    expect(markup).not.toContain('<b>x</b>');
    expect(markup).toContain('&lt;b&gt;x&lt;/b&gt;');
  });

  it('draws every design', () => {
    for (const design of ['simple', 'oak', 'neon', 'emerald', 'arctic', 'goldNoir', 'violet', 'carbon', 'roseGold'] as const) {
      expect(draw({ size: 6, design })).toContain(`data-felt="${design}"`);
    }
  });
});
