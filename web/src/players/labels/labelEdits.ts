// The "Edit labels" dialog's rules: its own entries copied from the labels, the entry "Add a
// label" appends, the steps "Save labels" works out against the stored labels, and their run.
// A step that adds a label gives its entry the id that the step's answer holds and the state
// before it did not, so that after a refused later step a second save sends that entry as a
// change instead of adding it once more.
import { LABEL_PRESETS, labelName, type PlayerLabels } from '../../hud/labels';
import type { Translate } from '../../format/translate';

export const MAX_LABELS = 12;
export const LABEL_NAME_LIMIT = 24;

export interface LabelEntry {
  key: string;
  id: number | null;
  name: string;
  color: string;
}

export type LabelStep = { kind: 'delete'; id: number } | { kind: 'save'; key: string; id: number | null; name: string; color: string };

export function entriesOf(labels: PlayerLabels, t: Translate): LabelEntry[] {
  return labels.colors.map((label) => ({ key: String(label.id), id: label.id, name: labelName(label, t), color: label.color }));
}

const sameColor = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

// The entry "Add a label" appends: key "new-" and the dialog's counter, no id, no name, the
// first preset colour no entry uses (red when all are).
export function addedEntry(entries: readonly LabelEntry[], counter: number): LabelEntry {
  const free = LABEL_PRESETS.find(([, color]) => !entries.some((entry) => sameColor(entry.color, color)));
  return { key: `new-${counter}`, id: null, name: '', color: (free ?? LABEL_PRESETS[0])[1] };
}

// Deletes (stored order) of labels no entry holds, then saves (entry order) of the entries
// without an id and of those whose trimmed name or lower-cased colour changed. A preset label
// without a name of its own sends its shown name as an empty name, so that it keeps the
// preset's name in every language.
export function labelSteps(entries: readonly LabelEntry[], stored: PlayerLabels, t: Translate): LabelStep[] {
  const steps: LabelStep[] = [];
  for (const label of stored.colors) if (!entries.some((entry) => entry.id === label.id)) steps.push({ kind: 'delete', id: label.id });
  for (const entry of entries) {
    const name = entry.name.trim().slice(0, LABEL_NAME_LIMIT);
    const color = entry.color.toLowerCase();
    const label = entry.id === null ? undefined : stored.colors.find((c) => c.id === entry.id);
    if (label && name === labelName(label, t) && color === label.color.toLowerCase()) continue;
    const keepsPreset = label !== undefined && label.preset !== null && !label.name?.trim() && name === labelName(label, t);
    steps.push({ kind: 'save', key: entry.key, id: entry.id, name: keepsPreset ? '' : name, color });
  }
  return steps;
}

export interface LabelActions {
  saveColor: (id: number | null, name: string, color: string) => Promise<PlayerLabels>;
  deleteColor: (id: number) => Promise<PlayerLabels>;
}

export interface StepsOutcome {
  entries: LabelEntry[];
  ok: boolean;
}

// Runs the steps one after the other; the first failure stops them (the steps done stay done).
// Answers the entries with the ids of the labels added.
export async function runLabelSteps(
  steps: readonly LabelStep[],
  entries: readonly LabelEntry[],
  before: PlayerLabels,
  actions: LabelActions,
): Promise<StepsOutcome> {
  let current = [...entries];
  let state = before;
  for (const step of steps) {
    try {
      if (step.kind === 'delete') {
        state = await actions.deleteColor(step.id);
        continue;
      }
      const after = await actions.saveColor(step.id, step.name, step.color);
      if (step.id === null) {
        const added = after.colors.find((label) => !state.colors.some((known) => known.id === label.id));
        if (added) current = current.map((entry) => (entry.key === step.key ? { ...entry, id: added.id } : entry));
      }
      state = after;
    } catch {
      return { entries: current, ok: false };
    }
  }
  return { entries: current, ok: true };
}
