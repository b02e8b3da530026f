import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { SectionEdits } from './sectionEdits';

type Section = Record<string, unknown>;
const copy = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

// A core that keeps one section: saves are applied to what it stores, each followed by its
// event to the window (as update_settings sends "settings:hud"); timers run when told.
function harness(initial: Section, { failing = false } = {}) {
  let stored = copy(initial);
  const timers: (() => void)[] = [];
  const saves: Section[] = [];
  // Set, a save waits after it has written, until released.
  let held: Promise<void> | null = null;
  const edits: SectionEdits = new SectionEdits(copy(initial), {
    save: async (change) => {
      await Promise.resolve();
      if (failing) return null;
      stored = change(copy(stored)) as Section;
      if (held) await held;
      saves.push(copy(stored));
      edits.received(copy(stored));
      return copy(stored);
    },
    schedule: (run) => {
      timers.push(run);
      return () => timers.splice(timers.indexOf(run), 1);
    },
  });
  return {
    edits,
    saves,
    hold() {
      let release = () => {};
      held = new Promise((resolve) => (release = resolve));
      return () => {
        held = null;
        release();
      };
    },
    stored: () => stored,
    // Another window (an overlay) changes the stored section; its event follows.
    outside(change: (section: Section) => void) {
      change(stored);
      edits.received(copy(stored));
    },
    edit(change: (section: Section) => void) {
      const before = copy(edits.shown());
      const after = copy(before);
      change(after);
      edits.edit(before, after);
    },
    async runTimers() {
      while (timers.length) timers.shift()!();
      await edits.flush();
    },
  };
}

const hud = () => ({ format: 'extended', dragKey: 'control', widths: { extended: 10 }, hudTemplates: [{ id: 't1', name: 'One' }] });

describe('the edits of a section', () => {
  it('show the newest event with the user’s keys on top, and save only those keys on what is stored then', async () => {
    const h = harness(hud());
    h.edit((s) => (s.format = 'chips'));
    // An overlay keeps a width and the drag key during the 300 ms.
    h.outside((s) => {
      (s.widths as Section).compact = 8;
      s.dragKey = 'alt';
    });
    expect(h.edits.shown()).toMatchObject({ format: 'chips', dragKey: 'alt', widths: { extended: 10, compact: 8 } });
    await h.runTimers();
    expect(h.stored()).toEqual({ ...hud(), format: 'chips', dragKey: 'alt', widths: { extended: 10, compact: 8 } });
    expect(h.edits.hasPending()).toBe(false);
    // Later events win over what was saved.
    h.outside((s) => (s.format = 'tiles'));
    expect(h.edits.shown().format).toBe('tiles');
  });

  it('keep maps entry by entry and templates record by record', async () => {
    const h = harness(hud());
    h.edit((s) => {
      (s.hudTemplates as Section[])[0].name = 'Renamed';
      delete (s.widths as Section).extended;
    });
    h.outside((s) => {
      (s.hudTemplates as Section[]).push({ id: 't2', name: 'Two' });
      (s.widths as Section).tiles = 9;
    });
    await h.runTimers();
    expect(h.stored().hudTemplates).toEqual([
      { id: 't1', name: 'Renamed' },
      { id: 't2', name: 'Two' },
    ]);
    expect(h.stored().widths).toEqual({ tiles: 9 });
  });

  it('drop a map the user emptied and left out, unless another window filled it meanwhile', async () => {
    const emptied = harness(hud());
    emptied.edit((s) => delete s.widths);
    await emptied.runTimers();
    expect('widths' in emptied.stored()).toBe(false);

    const refilled = harness(hud());
    refilled.edit((s) => delete s.widths);
    refilled.outside((s) => ((s.widths as Section).cells = 7));
    await refilled.runTimers();
    expect(refilled.stored().widths).toEqual({ cells: 7 });
  });

  it('keep an edit made while a save runs for the next save', async () => {
    const h = harness(hud());
    h.edit((s) => (s.format = 'chips'));
    const release = h.hold();
    const timersRun = h.runTimers();
    await Promise.resolve();
    await Promise.resolve();
    expect(h.stored().format).toBe('chips');
    h.edit((s) => (s.format = 'cells'));
    release();
    await timersRun;
    expect(h.edits.shown().format).toBe('cells');
    expect(h.edits.hasPending()).toBe(true);
    await h.runTimers();
    expect(h.stored().format).toBe('cells');
    expect(h.edits.hasPending()).toBe(false);
  });

  it('keep the keys of a failed save on screen and pending', async () => {
    const h = harness(hud(), { failing: true });
    h.edit((s) => (s.format = 'chips'));
    await h.runTimers();
    expect(h.stored().format).toBe('extended');
    expect(h.edits.hasPending()).toBe(true);
    h.outside((s) => (s.dragKey = 'shift'));
    expect(h.edits.shown()).toMatchObject({ format: 'chips', dragKey: 'shift' });
  });

  it('save nothing for an edit that changes nothing, and start from any stored value', async () => {
    const h = harness({});
    h.edit(() => {});
    await h.runTimers();
    expect(h.saves).toEqual([]);
    const odd = new SectionEdits(null, { save: async () => null });
    expect(odd.shown()).toEqual({});
  });
});

// The keys of the model: two plain ones, a map and a list of records by id.
const PATHS = ['format', 'dragKey', 'widths/a', 'widths/b', 'hudTemplates/t1', 'hudTemplates/t2'] as const;
type PathName = (typeof PATHS)[number];

function setPath(section: Section, path: PathName, value: string | null) {
  const [key, entry] = path.split('/');
  if (entry === undefined) {
    if (value === null) delete section[key];
    else section[key] = value;
  } else if (key === 'widths') {
    const map = (section.widths ??= {}) as Section;
    if (value === null) delete map[entry];
    else map[entry] = value;
  } else {
    const list = (section.hudTemplates ??= []) as Section[];
    const at = list.findIndex((t) => t.id === entry);
    if (value === null) {
      if (at >= 0) list.splice(at, 1);
    } else if (at >= 0) list[at] = { id: entry, name: value };
    else list.push({ id: entry, name: value });
  }
}

const operation = fc.oneof(
  fc.record({
    op: fc.constant('edit' as const),
    path: fc.constantFrom(...PATHS),
    value: fc.option(fc.constantFrom('x', 'y', 'z'), { nil: null }),
  }),
  fc.record({
    op: fc.constant('outside' as const),
    path: fc.constantFrom(...PATHS),
    value: fc.option(fc.constantFrom('p', 'q'), { nil: null }),
  }),
  fc.record({ op: fc.constant('save' as const) }),
);

describe('any interleaving of edits, events and saves', () => {
  it("keeps the user's last value of each key changed since the last save, and the newest event's others", async () => {
    await fc.assert(
      fc.asyncProperty(fc.array(operation, { maxLength: 30 }), async (operations) => {
        const initial: Section = { format: 'f', widths: { a: 'w' }, hudTemplates: [{ id: 't1', name: 'n' }] };
        const h = harness(initial);
        // The model: what the core stores and the user's pending values by key.
        let stored = copy(initial);
        const pending = new Map<PathName, string | null>();
        const expected = () => {
          const out = copy(stored);
          for (const [path, value] of pending) setPath(out, path, value);
          return out;
        };
        for (const o of operations) {
          if (o.op === 'edit') {
            h.edit((s) => setPath(s, o.path, o.value));
            // An edit that leaves the section as it is changes no key.
            const after = expected();
            setPath(after, o.path, o.value);
            if (JSON.stringify(after) !== JSON.stringify(expected())) {
              pending.delete(o.path);
              pending.set(o.path, o.value);
            }
          } else if (o.op === 'outside') {
            h.outside((s) => setPath(s, o.path, o.value));
            setPath(stored, o.path, o.value);
          } else {
            await h.runTimers();
            stored = expected();
            pending.clear();
          }
          const norm = (s: Section) => ({ ...s, widths: s.widths ?? {}, hudTemplates: s.hudTemplates ?? [] });
          expect(norm(h.edits.shown())).toEqual(norm(expected()));
        }
        await h.runTimers();
        const norm = (s: Section) => ({ ...s, widths: s.widths ?? {}, hudTemplates: s.hudTemplates ?? [] });
        expect(norm(h.stored())).toEqual(norm(expected()));
      }),
      { numRuns: 300 },
    );
  });
});
