import { describe, expect, it } from 'vitest';
import { LABEL_PRESETS, type PlayerLabels } from '../../hud/labels';
import { addedEntry, entriesOf, labelSteps, type LabelEntry, runLabelSteps } from './labelEdits';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name]));

const STORED: PlayerLabels = {
  colors: [
    { id: 1, name: null, preset: 'red', color: '#e5484d', position: 1 },
    { id: 2, name: 'Club', preset: 'orange', color: '#f76b15', position: 2 },
    { id: 9, name: null, preset: null, color: '#123456', position: 3 },
  ],
  players: { 'pokerstars/Ann': 2 },
};

describe('the label editor', () => {
  const entries = entriesOf(STORED, t);

  it('copies the labels with their shown names', () => {
    expect(entries).toEqual([
      { key: '1', id: 1, name: 'Red', color: '#e5484d' },
      { key: '2', id: 2, name: 'Club', color: '#f76b15' },
      { key: '9', id: 9, name: 'Label 3', color: '#123456' },
    ]);
  });

  it.each([
    ['the first preset colour no entry uses, without case', [{ key: '1', id: 1, name: '', color: '#E5484D' }], '#f76b15'],
    ['red when all seven are used', LABEL_PRESETS.map(([, color], i) => ({ key: String(i), id: i, name: '', color })), '#e5484d'],
    ['red for an empty list', [], '#e5484d'],
  ])('adds an entry with %s', (_, list, color) => {
    expect(addedEntry(list as LabelEntry[], 3)).toEqual({ key: 'new-3', id: null, name: '', color });
  });

  it.each<[string, (list: LabelEntry[]) => LabelEntry[], unknown[]]>([
    ['nothing touched', (l) => l, []],
    ['a name with blanks around it, the same once trimmed', (l) => l.map((e) => (e.id === 2 ? { ...e, name: '  Club ' } : e)), []],
    ['a colour in capitals, the same', (l) => l.map((e) => (e.id === 9 ? { ...e, color: '#123456'.toUpperCase() } : e)), []],
    [
      'a preset recoloured keeps its preset name',
      (l) => l.map((e) => (e.id === 1 ? { ...e, color: '#00FF00' } : e)),
      [{ kind: 'save', key: '1', id: 1, name: '', color: '#00ff00' }],
    ],
    [
      'a preset renamed',
      (l) => l.map((e) => (e.id === 1 ? { ...e, name: ' Fish ' } : e)),
      [{ kind: 'save', key: '1', id: 1, name: 'Fish', color: '#e5484d' }],
    ],
    [
      'a named preset renamed to its preset name sends that name',
      (l) => l.map((e) => (e.id === 2 ? { ...e, name: 'Orange' } : e)),
      [{ kind: 'save', key: '2', id: 2, name: 'Orange', color: '#f76b15' }],
    ],
    [
      'a name of 30 characters keeps 24',
      (l) => l.map((e) => (e.id === 9 ? { ...e, name: 'x'.repeat(30) } : e)),
      [{ kind: 'save', key: '9', id: 9, name: 'x'.repeat(24), color: '#123456' }],
    ],
    [
      'a label deleted and one added, deletes first',
      (l) => [...l.filter((e) => e.id !== 2), { key: 'new-0', id: null, name: ' Fish', color: '#30A46C' }],
      [
        { kind: 'delete', id: 2 },
        { kind: 'save', key: 'new-0', id: null, name: 'Fish', color: '#30a46c' },
      ],
    ],
  ])('works out the steps for %s', (_, edit, steps) => {
    expect(labelSteps(edit(entries), STORED, t)).toEqual(steps);
  });

  it('after a refused step keeps what was done, and a second save sends the added label as a change', async () => {
    let state: PlayerLabels = STORED;
    const calls: string[] = [];
    let refuse = true;
    const actions = {
      deleteColor: async (id: number) => {
        calls.push(`delete ${id}`);
        state = { ...state, colors: state.colors.filter((c) => c.id !== id) };
        return state;
      },
      saveColor: async (id: number | null, name: string, color: string) => {
        calls.push(`save ${id} ${name}`);
        if (id === 1 && refuse) throw new Error('the database is not open');
        if (id === null) state = { ...state, colors: [...state.colors, { id: 10, name, preset: null, color, position: 4 }] };
        else state = { ...state, colors: state.colors.map((c) => (c.id === id ? { ...c, name, color } : c)) };
        return state;
      },
    };
    const edited = [
      ...entries.filter((e) => e.id !== 9).map((e) => (e.id === 1 ? { ...e, color: '#000000' } : e)),
      { key: 'new-0', id: null, name: 'Fish', color: '#30a46c' },
    ];
    // The added label's step comes after the refused one in entry order: put it first.
    const reordered = [edited[2], edited[0], edited[1]];
    const first = await runLabelSteps(labelSteps(reordered, state, t), reordered, state, actions);
    expect(first.ok).toBe(false);
    expect(calls).toEqual(['delete 9', 'save null Fish', 'save 1 ']);
    expect(first.entries.find((e) => e.key === 'new-0')?.id).toBe(10);

    refuse = false;
    calls.length = 0;
    const second = await runLabelSteps(labelSteps(first.entries, state, t), first.entries, state, actions);
    expect(second.ok).toBe(true);
    expect(calls).toEqual(['save 1 ']);
    expect(state.colors.filter((c) => c.name === 'Fish')).toHaveLength(1);
  });
});
