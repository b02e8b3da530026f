import { describe, expect, it } from 'vitest';
import { labelName, labelOf, readPlayerLabels } from './labels';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name]));

describe('player labels', () => {
  const state = readPlayerLabels({
    colors: [
      { id: 1, name: null, preset: 'red', color: '#e5484d', position: 1 },
      { id: 2, name: 'Club friends', preset: null, color: '#00ff00', position: 2 },
      { id: 3, name: '  ', preset: null, color: '#123456', position: 3 },
      { id: 4, name: null, preset: null, color: 'red', position: 4 },
      { id: 'five', color: '#000000' },
    ],
    players: { 'pokerstars/Ann': 2, 'winamax/Bob': 1, 'pokerstars/Gone': 9, 'pokerstars/Odd': 'x' },
  });

  it('reads the labels leniently, leaving out those it cannot use', () => {
    expect(state.colors.map((c) => c.id)).toEqual([1, 2, 3]);
    expect(state.players).toEqual({ 'pokerstars/Ann': 2, 'winamax/Bob': 1, 'pokerstars/Gone': 9 });
    expect(readPlayerLabels(null)).toEqual({ colors: [], players: {} });
  });

  it.each([
    [1, 'Red'],
    [2, 'Club friends'],
    [3, 'Label 3'],
  ])('label %i is shown as %s', (id, name) => {
    expect(
      labelName(
        state.colors.find((c) => c.id === id)!,
        t,
      ),
    ).toBe(name);
  });

  it.each([
    ['pokerstars', 'Ann', 2],
    ['winamax', 'Bob', 1],
    ['pokerstars', 'Bob', null],
    ['pokerstars', 'Gone', null],
  ])('a %s player %s carries label %s', (site, player, id) => {
    expect(labelOf(state, site, player)?.id ?? null).toBe(id);
  });
});
