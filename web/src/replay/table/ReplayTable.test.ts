import { createElement, type ReactNode } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { hand } from '../../equity/fixtures';
import { corpusHands } from '../../format/corpusHands.mjs';
import { replaySteps } from '../../format/replaySteps';
import { LUCKYDUCK, readHudSettings } from '../../hud';
import { englishForTests } from '../../hud/testSetup';
import { RestrictionsContext, restrictionsOf } from '../../shell/restrictions';
import { AmountsContext, DEFAULT_AMOUNTS } from '../../table';
import { ReplayTable, type ReplayTableProps } from './ReplayTable';

beforeAll(englishForTests);

const split = (text: string) => text.split(' ');
const noClients = restrictionsOf({ sites: [], answered: true, failed: false });
const wrap = (node: ReactNode, bigBlind = 10) =>
  createElement(
    RestrictionsContext.Provider,
    { value: noClients },
    createElement(AmountsContext.Provider, { value: { ...DEFAULT_AMOUNTS, bigBlind } }, node),
  );
const draw = (props: ReplayTableProps) => renderToStaticMarkup(wrap(createElement(ReplayTable, props)));
const count = (markup: string, pattern: RegExp) => [...markup.matchAll(pattern)].length;

// Three players at a six-seat table, the hero in seat 4, a name that looks like markup.
const parsed = hand({
  stacks: {},
  seats: [
    { number: 1, player: '<b>x</b>', stack: 1000, sittingOut: false },
    { number: 4, player: 'Hero', stack: 1000, sittingOut: false },
    { number: 5, player: 'Cleo', stack: 1000, sittingOut: true },
  ],
  buttonSeat: 4,
  hero: { player: 'Hero', cards: split('Ah Kh') },
  moves: [
    ['<b>x</b>', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
    ['Hero', 'preflop', { kind: 'postBigBlind', amount: 10 }],
    ['<b>x</b>', 'preflop', { kind: 'raise', by: 290, to: 300 }],
  ],
  board: [],
});
const steps = replaySteps(parsed, { locale: 'en-US' });
const looks = {
  '<b>x</b>': { name: '<b>x</b>', color: '#ef4444' },
  Hero: { name: 'You', color: '#3b82f6' },
  Cleo: { name: 'Cleo', color: '#10b981' },
};
const base: ReplayTableProps = {
  site: 'pokerstars',
  steps,
  current: 3,
  previous: 2,
  tableSize: 6,
  buttonSeat: 4,
  bigBlind: 10,
  hero: 'Hero',
  looks,
  felt: 'green',
  shape: 'ellipse',
  holeCards: 'tilted',
  design: 'simple',
};
// The drawn place of a player's plate.
const plateAt = (markup: string, player: string) => {
  const escaped = player.replace(/</g, '&lt;').replace(/>/g, '&gt;');
  const m = new RegExp(`left:([\\d.]+)px;top:([\\d.]+)px"><div class="[^"]*"[^>]*data-plate="${escaped.replace(/[/]/g, '\\/')}"`).exec(
    markup,
  );
  return m ? { x: Number(m[1]), y: Number(m[2]) } : null;
};

describe('the replay table', () => {
  let markup = '';
  beforeAll(() => {
    markup = draw(base);
  });

  it('draws the hero at the bottom centre and the seats no player holds as missing', () => {
    const hero = plateAt(markup, 'Hero')!;
    const other = plateAt(markup, '<b>x</b>')!;
    expect(hero.y).toBeGreaterThan(other.y);
    expect(hero.x).toBeCloseTo(450 - 75);
    expect(count(markup, /data-missing-seat=/g)).toBe(3);
    expect(markup).toContain('Player missing');
  });

  it('shows names as text, the stacks, the sitting-out player and the bet', () => {
    expect(markup).not.toContain('<b>x</b>');
    expect(markup).toContain('&lt;b&gt;x&lt;/b&gt;');
    expect(markup).toContain('sitting out');
    expect(markup).toContain('data-name="">You<');
    expect(draw({ ...base, looks: new Map(Object.entries(looks)) })).toContain('data-name="">You<');
    expect(markup).toContain('data-bet="300"');
    expect(markup).toContain('data-chip-pile="3"');
    expect(markup).toContain('Pot 310');
    expect(markup).toContain('aria-label="Dealer button"');
    expect(markup).not.toContain('Click to show amounts');
    expect(draw({ ...base, onSwitchAmounts: () => {} })).toContain('title="Click to show amounts in big blinds"');
  });

  it('rings the acting player alone', () => {
    expect(markup).toMatch(/data-plate="&lt;b&gt;x&lt;\/b&gt;" data-acting=""/);
    expect(count(markup, /data-acting=""/g)).toBe(1);
  });

  it('shows the equity badges, the leader marked, with their EV in big blinds', () => {
    const withEquity = draw({ ...base, equities: { Hero: { share: 0.3, ev: -26 }, '<b>x</b>': { share: 0.7, ev: 94 } } });
    expect(withEquity).toContain('aria-label="Hero&#x27;s equity 30%, EV -3 bb"');
    expect(withEquity).toContain('aria-label="&lt;b&gt;x&lt;/b&gt;&#x27;s equity 70%, EV +9 bb"');
    expect(count(withEquity, /data-leading=""/g)).toBe(1);
  });

  it('puts the HUD panels at the seats with their titles', () => {
    const settings = readHudSettings({});
    const players = Object.fromEntries(parsed.seats.map((s) => [s.player, { ...LUCKYDUCK, name: s.player }]));
    const withHud = draw({
      ...base,
      hudPlayers: players,
      hudSettings: settings,
      onHudOffset: () => {},
      hudOffsets: { 0: { left: 20, top: -10 } },
    });
    expect(count(withHud, /data-hud-place=/g)).toBe(3);
    expect(withHud).toContain('Click for Hero&#x27;s details');
    expect(withHud).toContain('Hold Control and drag to move Hero&#x27;s HUD; Control double-click puts it back');
  });
});

describe('the replay table on odd input', () => {
  it.each([
    ['no table size', NaN],
    ['a table size of 0', 0],
    ['a table size too small for its seat numbers', 4],
  ])('draws every player on a place of their own with %s', (_, tableSize) => {
    const markup = draw({ ...base, tableSize });
    expect(count(markup, /data-plate="/g)).toBe(3);
    const places = ['<b>x</b>', 'Hero', 'Cleo'].map((player) => JSON.stringify(plateAt(markup, player)));
    expect(new Set(places).size).toBe(3);
  });

  it('draws nothing for a hand without steps, and the last step for a step beyond them', () => {
    expect(draw({ ...base, steps: [], current: 0, previous: null })).toBe('');
    expect(draw({ ...base, current: 99, previous: 98 })).toContain(`data-step="99"`);
  });
});

describe('every step of the corpus hands', () => {
  const hands = corpusHands();
  it.skipIf(!hands)(
    'draws every seat and the board of a sample of hands of every site',
    () => {
      const bySite = new Map<string, number>();
      for (const h of hands ?? []) {
        const seen = bySite.get(h.site) ?? 0;
        if (seen >= 5 || h.seats.length < 3) continue;
        bySite.set(h.site, seen + 1);
        const handSteps = replaySteps(h);
        const hero = h.hero?.player ?? null;
        for (let i = 0; i < handSteps.length; i++) {
          const step = handSteps[i];
          const out = draw({
            ...base,
            site: h.site,
            steps: handSteps,
            current: i,
            previous: i > 0 ? i - 1 : null,
            tableSize: h.maxSeats,
            buttonSeat: h.buttonSeat,
            hero,
            looks: {},
            bigBlind: h.bigBlind,
          });
          expect(count(out, /data-plate="/g)).toBe(step.seats.length);
          expect(count(out, /data-board-card="/g)).toBe(step.board.length);
          expect(count(out, /data-bet="/g)).toBe(step.seats.filter((s) => s.bet > 0).length);
        }
      }
      expect([...bySite.keys()].length).toBeGreaterThan(0);
    },
    60_000,
  );
});
