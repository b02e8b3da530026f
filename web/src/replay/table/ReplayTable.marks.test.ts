import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { hand } from '../../equity/fixtures';
import { replaySteps } from '../../format/replaySteps';
import { LUCKYDUCK, readHudSettings } from '../../hud';
import type { PlayerLabels } from '../../hud/labels';
import { englishForTests } from '../../hud/testSetup';
import { RestrictionsContext, restrictionsOf } from '../../shell/restrictions';
import { ReplayTable, type ReplayTableProps } from './ReplayTable';

// The user's notes and labels as the stores would give them once loaded, given only when the
// table asks for them.
const LABELS: PlayerLabels = {
  colors: [{ id: 1, name: 'Fish', preset: null, color: '#ef4444', position: 0 }],
  players: { 'pokerstars/Cleo': 1, 'pokerstars/Hero': 1, 'ggpoker/Cleo': 1, 'ggpoker/Hero': 1 },
};
vi.mock('../../hud/notes/useNotes', () => ({
  useNotes: (enabled: boolean) => ({
    notes: enabled ? { 'pokerstars/Cleo': { note: 'calls too much', updatedAt: '' } } : null,
    save: async () => null,
  }),
}));
vi.mock('../../hud/labels', async (original) => ({
  ...(await original<typeof import('../../hud/labels')>()),
  usePlayerLabels: (enabled: boolean) => ({ labels: enabled ? LABELS : null }),
}));

beforeAll(englishForTests);

const parsed = hand({
  stacks: { Hero: 1000, Cleo: 1000 },
  hero: { player: 'Hero', cards: ['Ah', 'Kh'] },
  moves: [
    ['Hero', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
    ['Cleo', 'preflop', { kind: 'postBigBlind', amount: 10 }],
  ],
});
const base: ReplayTableProps = {
  site: 'pokerstars',
  steps: replaySteps(parsed),
  current: 1,
  previous: 0,
  tableSize: 6,
  buttonSeat: 1,
  bigBlind: 10,
  hero: 'Hero',
  looks: {},
  felt: 'green',
  shape: 'ellipse',
  holeCards: 'tilted',
  design: 'simple',
};
const hud = {
  hudPlayers: Object.fromEntries(parsed.seats.map((s) => [s.player, { ...LUCKYDUCK, name: s.player }])),
  hudSettings: readHudSettings({}),
};

// Whether Cleo's note mark is drawn, and how many label badges.
function marks(props: Partial<ReplayTableProps>, clients: string[] = []) {
  const restrictions = restrictionsOf({ sites: clients, answered: true, failed: false });
  const markup = renderToStaticMarkup(
    createElement(RestrictionsContext.Provider, { value: restrictions }, createElement(ReplayTable, { ...base, ...props })),
  );
  return {
    note: markup.includes('aria-label="You have a note on Cleo"'),
    labels: markup.split('aria-label="Label: Fish"').length - 1,
  };
}

describe('the note mark and label badge on the plates', () => {
  // The hero carries a label too, which is never shown: one badge at most, Cleo's.
  it.each<[string, Partial<ReplayTableProps>, string[], { note: boolean; labels: number }]>([
    ['without a HUD', {}, [], { note: true, labels: 1 }],
    ['with the HUD', hud, [], { note: true, labels: 1 }],
    ['on a HUD preview', { ...hud, preview: true }, [], { note: false, labels: 0 }],
    ['while a poker client runs', {}, ['pokerstars'], { note: true, labels: 0 }],
    ['on a site without notes', { site: 'ggpoker' }, [], { note: false, labels: 1 }],
  ])('%s', (_, props, clients, shown) => {
    expect(marks(props, clients)).toEqual(shown);
  });
});
