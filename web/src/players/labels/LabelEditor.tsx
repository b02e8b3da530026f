// The dialog "Edit labels": the labels copied into entries of its own, one selected for its
// name and colour, entries added (at most 12) and deleted, then saved as the steps of
// `labelSteps`. While it saves both buttons are off; a failure keeps it open with a sentence
// of its own, and a later save sends only what is still to do.
import { useMemo, useState } from 'react';
import { Plus, Trash2 } from 'lucide-react';
import { LABEL_PRESETS, LabelDot, playersByLabel, PRESET_NAMES, type PlayerLabelsStore } from '../../hud/labels';
import { useT } from '../../i18n';
import { Button, IconButton } from '../../kit/Button';
import { ColorSwatches, SystemColorButton } from '../../kit/ColorPicker';
import { Dialog } from '../../kit/Dialog';
import { Spinner } from '../../kit/Spinner';
import { addedEntry, entriesOf, LABEL_NAME_LIMIT, labelSteps, LabelEntry, MAX_LABELS, runLabelSteps } from './labelEdits';

const presetOf = (color: string) => LABEL_PRESETS.find(([, preset]) => preset === color.toLowerCase())?.[0] ?? null;

export function LabelEditor({ store, onClose }: { store: PlayerLabelsStore; onClose: () => void }) {
  const t = useT();
  const stored = store.labels ?? { colors: [], players: {} };
  const [entries, setEntries] = useState<LabelEntry[]>(() => entriesOf(stored, t));
  const [selected, setSelected] = useState<string | null>(() => entries[0]?.key ?? null);
  const [counter, setCounter] = useState(0);
  const [saving, setSaving] = useState(false);
  const [failed, setFailed] = useState(false);
  const carriers = useMemo(() => playersByLabel(store.labels), [store.labels]);
  const entry = entries.find((e) => e.key === selected) ?? null;
  const edit = (change: Partial<LabelEntry>) => setEntries((all) => all.map((e) => (e.key === selected ? { ...e, ...change } : e)));

  const add = () => {
    const added = addedEntry(entries, counter);
    setCounter((n) => n + 1);
    setEntries((all) => [...all, added]);
    setSelected(added.key);
  };
  const remove = (key: string) => {
    const rest = entries.filter((e) => e.key !== key);
    setEntries(rest);
    setSelected(rest[0]?.key ?? null);
  };
  const save = async () => {
    setSaving(true);
    setFailed(false);
    const before = store.labels ?? { colors: [], players: {} };
    const outcome = await runLabelSteps(labelSteps(entries, before, t), entries, before, store);
    setEntries(outcome.entries);
    setSaving(false);
    if (outcome.ok) onClose();
    else setFailed(true);
  };

  const preset = entry ? presetOf(entry.color) : null;
  const swatches = [
    ...LABEL_PRESETS.map(([name, color]) => ({ color, label: t(PRESET_NAMES[name]) })),
    ...(entry && preset === null
      ? [{ color: entry.color.toLowerCase(), label: t('Your color {{color}}', { color: entry.color.toLowerCase() }) }]
      : []),
  ];
  return (
    <Dialog title={t('Edit labels')} width="md" onDismiss={saving ? undefined : onClose}>
      <div className="flex flex-col gap-4" data-label-editor="">
        <p className="text-sm text-muted">
          {t('Colors you put on players yourself. Name them as you like; the app never puts one on a player for you.')}
        </p>
        <div className="grid gap-4 sm:grid-cols-[1fr_1fr]">
          <div className="flex flex-col gap-2">
            <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Labels')}</h3>
            <ul className="flex flex-col gap-1" aria-label={t('Labels')}>
              {entries.map((e) => {
                const shown = e.name.trim() || t('No name');
                const carried = e.id === null ? 0 : (carriers.get(e.id) ?? 0);
                return (
                  <li
                    key={e.key}
                    className={`flex items-center gap-2 rounded-md border px-2 py-1.5 ${e.key === selected ? 'border-accent bg-accent/5' : 'border-transparent hover:bg-raised'}`}
                    data-label-entry={e.key}
                  >
                    <button
                      type="button"
                      className="flex min-w-0 flex-1 items-center gap-2 text-left text-sm"
                      aria-pressed={e.key === selected}
                      onClick={() => setSelected(e.key)}
                    >
                      <LabelDot label={{ id: e.id ?? -1, name: shown, preset: null, color: e.color, position: 0 }} size="medium" />
                      <span className={`truncate ${e.name.trim() ? '' : 'text-muted'}`}>{shown}</span>
                      {carried > 0 && (
                        <span className="ml-auto shrink-0 text-xs text-muted">{t('{{count}} players', { count: carried })}</span>
                      )}
                    </button>
                    <IconButton
                      label={
                        carried > 0
                          ? t('Delete {{name}}: it comes off {{count}} players', { name: shown, count: carried })
                          : t('Delete {{name}}', { name: shown })
                      }
                      icon={<Trash2 size={14} />}
                      className="h-7 w-7"
                      onClick={() => remove(e.key)}
                    />
                  </li>
                );
              })}
            </ul>
            <Button size="sm" icon={<Plus size={14} />} disabled={entries.length >= MAX_LABELS} onClick={add} className="self-start">
              {t('Add a label')}
            </Button>
          </div>
          {entry && (
            <div className="flex flex-col gap-3" data-label-form={entry.key}>
              <label className="flex flex-col gap-1 text-sm">
                <span className="text-xs font-medium text-muted">{t('Name')}</span>
                <input
                  className="h-9 rounded-md border border-line bg-raised px-2 text-ink"
                  value={entry.name}
                  maxLength={LABEL_NAME_LIMIT}
                  placeholder={t('e.g. Friends from the club')}
                  autoComplete="off"
                  onChange={(event) => edit({ name: event.target.value.slice(0, LABEL_NAME_LIMIT) })}
                  data-label-name=""
                />
              </label>
              <div className="flex flex-col gap-1.5">
                <div className="flex items-baseline justify-between gap-2 text-xs">
                  <span className="font-medium text-muted">{t('Color')}</span>
                  <span className="text-muted" data-color-name="">
                    {preset ? t(PRESET_NAMES[preset]) : t('Custom · {{color}}', { color: entry.color.toLowerCase() })}
                  </span>
                </div>
                <ColorSwatches label={t('Color')} swatches={swatches} value={entry.color} onPick={(color) => color && edit({ color })} />
                <SystemColorButton label={t('Add a color of your own')} value={entry.color} onInput={(color) => edit({ color })} />
              </div>
            </div>
          )}
        </div>
        {failed && (
          <p className="text-sm text-negative" role="alert">
            {t('The labels could not be saved. Try again.')}
          </p>
        )}
        <div className="flex justify-end gap-2">
          <Button disabled={saving} onClick={onClose}>
            {t('Cancel')}
          </Button>
          <Button
            variant="primary"
            disabled={saving}
            icon={saving ? <Spinner /> : undefined}
            onClick={() => void save()}
            data-save-labels=""
          >
            {t('Save labels')}
          </Button>
        </div>
      </div>
    </Dialog>
  );
}
