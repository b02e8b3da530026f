// The user's edits of one settings section, kept apart from what the core last said of it.
// The page shows the core's newest section (from its events) with the keys the user changed
// since the last save on top; 300 ms after the last edit the save applies those keys, and only
// those, to the section as stored then (`saveSectionChange`), so that a width, drag key or
// template another window changed meanwhile survives, and the user's edit too. Maps are kept
// entry by entry and lists of records with an `id` (the HUD templates) record by record. The
// saver belongs to the window, not to a page: a pending save still runs when the page goes. A
// failed save is logged by the caller's save and the keys stay pending, to go with the next.
import { isPlainObject, sameJsonValue } from './jsonValues';
import { saveSectionChange, type Settings } from './settings';

const REMOVED = Symbol('removed');

// A key of the section, or one entry of a map or record list held by a key.
interface Change {
  key: string;
  entry?: string;
  list?: boolean;
  value: unknown;
}

type Section = Record<string, unknown>;
type IdRecord = { id: string } & Record<string, unknown>;

function isIdList(value: unknown): value is IdRecord[] {
  return Array.isArray(value) && value.every((e) => isPlainObject(e) && typeof e.id === 'string');
}

function mapLike(before: unknown, after: unknown): boolean {
  return (isPlainObject(before) || before === undefined) && (isPlainObject(after) || after === undefined);
}

function listLike(before: unknown, after: unknown): boolean {
  const either = (v: unknown) => v === undefined || isIdList(v);
  const filled = (v: unknown) => isIdList(v) && v.length > 0;
  return either(before) && either(after) && (filled(before) || filled(after));
}

const pathOf = (change: Pick<Change, 'key' | 'entry'>) => (change.entry === undefined ? change.key : `${change.key}\u0000${change.entry}`);

// What changed from `before` to `after`: whole keys, map entries and listed records; and, for
// each map or list key touched, whether `after` leaves the key out (so that it goes when empty).
export function changesBetween(before: unknown, after: unknown): { changes: Change[]; absent: Map<string, boolean> } {
  const b: Section = isPlainObject(before) ? before : {};
  const a: Section = isPlainObject(after) ? after : {};
  const changes: Change[] = [];
  const absent = new Map<string, boolean>();
  for (const key of new Set([...Object.keys(b), ...Object.keys(a)])) {
    const was = b[key];
    const now = a[key];
    if (sameJsonValue(was, now)) continue;
    if (mapLike(was, now)) {
      const x: Section = isPlainObject(was) ? was : {};
      const y: Section = isPlainObject(now) ? now : {};
      for (const entry of new Set([...Object.keys(x), ...Object.keys(y)])) {
        if (!sameJsonValue(x[entry], y[entry])) changes.push({ key, entry, value: y[entry] === undefined ? REMOVED : y[entry] });
      }
      absent.set(key, now === undefined);
    } else if (listLike(was, now)) {
      const x = isIdList(was) ? was : [];
      const y = isIdList(now) ? now : [];
      for (const id of new Set([...x.map((e) => e.id), ...y.map((e) => e.id)])) {
        const from = x.find((e) => e.id === id);
        const to = y.find((e) => e.id === id);
        if (!sameJsonValue(from, to)) changes.push({ key, entry: id, list: true, value: to ?? REMOVED });
      }
      absent.set(key, now === undefined);
    } else {
      changes.push({ key, value: now === undefined ? REMOVED : now });
    }
  }
  return { changes, absent };
}

const isEmpty = (value: unknown) => (Array.isArray(value) ? value.length === 0 : isPlainObject(value) && Object.keys(value).length === 0);

// The section with the changes on top.
export function applyChanges(base: unknown, changes: Iterable<Change>, absent: ReadonlyMap<string, boolean>): Section {
  const out: Section = isPlainObject(base) ? { ...base } : {};
  const touched = new Set<string>();
  for (const change of changes) {
    const { key, entry, value } = change;
    if (entry === undefined) {
      if (value === REMOVED) delete out[key];
      else out[key] = value;
      continue;
    }
    touched.add(key);
    if (change.list) {
      const list = isIdList(out[key]) ? [...(out[key] as IdRecord[])] : [];
      const at = list.findIndex((e) => e.id === entry);
      if (value === REMOVED) {
        if (at >= 0) list.splice(at, 1);
      } else if (at >= 0) list[at] = value as IdRecord;
      else list.push(value as IdRecord);
      out[key] = list;
    } else {
      const map: Section = isPlainObject(out[key]) ? { ...(out[key] as Section) } : {};
      if (value === REMOVED) delete map[entry];
      else map[entry] = value;
      out[key] = map;
    }
  }
  for (const key of touched) if (absent.get(key) && isEmpty(out[key])) delete out[key];
  return out;
}

export interface SectionEditsOptions {
  // Saves the change made to the section as stored; answers the section as saved, or null
  // after a failure (which the save logs).
  save: (change: (stored: unknown) => unknown) => Promise<unknown>;
  delayMs?: number;
  schedule?: (run: () => void, ms: number) => () => void;
}

const timer = (run: () => void, ms: number) => {
  const id = setTimeout(run, ms);
  return () => clearTimeout(id);
};

export class SectionEdits {
  private base: unknown;
  private readonly pendingChanges = new Map<string, Change>();
  private readonly absent = new Map<string, boolean>();
  private readonly listeners = new Set<() => void>();
  private readonly saves = new Set<Promise<void>>();
  private cancel: (() => void) | null = null;
  private current: Section;
  private readonly options: Required<SectionEditsOptions>;

  constructor(initial: unknown, options: SectionEditsOptions) {
    this.base = initial;
    this.options = { delayMs: 300, schedule: timer, ...options };
    this.current = applyChanges(initial, [], this.absent);
  }

  // The section as the page shows it: the core's newest with the pending edits on top.
  shown(): Section {
    return this.current;
  }

  hasPending(): boolean {
    return this.pendingChanges.size > 0;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // The user made `after` of `before` (both as the page reads the section).
  edit(before: unknown, after: unknown): void {
    const { changes, absent } = changesBetween(before, after);
    if (changes.length === 0) return;
    for (const change of changes) {
      // A whole key replaces the entries edited before it; an entry goes on top of it.
      if (change.entry === undefined)
        for (const path of [...this.pendingChanges.keys()]) if (path.startsWith(`${change.key}\u0000`)) this.pendingChanges.delete(path);
      const path = pathOf(change);
      this.pendingChanges.delete(path);
      this.pendingChanges.set(path, change);
    }
    for (const [key, gone] of absent) this.absent.set(key, gone);
    this.refresh();
    this.cancel?.();
    this.cancel = this.options.schedule(() => {
      this.cancel = null;
      this.startSave();
    }, this.options.delayMs);
  }

  // The core's section, from its event.
  received(section: unknown): void {
    this.base = section;
    this.refresh();
  }

  // Saves what is pending at once and waits for every save under way.
  async flush(): Promise<void> {
    if (this.cancel) {
      this.cancel();
      this.cancel = null;
      this.startSave();
    }
    while (this.saves.size > 0) await Promise.all([...this.saves]);
  }

  private startSave(): void {
    if (this.pendingChanges.size === 0) return;
    let applied: Map<string, Change> | null = null;
    const save = this.options
      .save((stored) => {
        applied = new Map(this.pendingChanges);
        return applyChanges(stored, applied.values(), this.absent);
      })
      .then(
        (saved) => this.saved(applied, saved),
        () => {},
      )
      .finally(() => this.saves.delete(save));
    this.saves.add(save);
  }

  private saved(applied: Map<string, Change> | null, saved: unknown): void {
    if (!applied || saved === null || saved === undefined) return; // failed: the keys stay
    for (const [path, change] of applied) if (this.pendingChanges.get(path) === change) this.pendingChanges.delete(path);
    this.base = saved;
    this.refresh();
  }

  private refresh(): void {
    this.current = applyChanges(this.base, this.pendingChanges.values(), this.absent);
    for (const listener of [...this.listeners]) listener();
  }
}

// The saver of a window's `hud` section.
export function hudSectionEdits(initial: unknown): SectionEdits {
  return new SectionEdits(initial, {
    save: async (change) =>
      (await saveSectionChange('hud', (stored) => change(stored) as Settings['hud'], 'Could not save the HUD settings'))?.hud ?? null,
  });
}
