// A player's label, picked in the player panel: one chip per label and "No label", the player's
// own checked, and "Edit labels…". While a poker client is open labels are hidden; while the
// labels are not read it says so. A failed save says so in the status line and keeps the
// choice shown before.
import { useState } from 'react';
import { LabelDot, labelName, labelOf, type PlayerLabelsStore } from '../../hud/labels';
import { useT } from '../../i18n';
import { LinkButton } from '../../kit/Button';
import { LabelEditor } from './LabelEditor';

function Chip({ checked, onPick, children }: { checked: boolean; onPick: () => void; children: React.ReactNode }) {
  return (
    <button
      type="button"
      role="radio"
      aria-checked={checked}
      className={`inline-flex h-7 items-center gap-1.5 rounded-full border px-2.5 text-xs font-medium ${
        checked ? 'border-accent bg-accent/10 text-ink' : 'border-line text-muted hover:border-muted hover:text-ink'
      }`}
      onClick={onPick}
    >
      {children}
    </button>
  );
}

export function LabelPicker({
  site,
  player,
  store,
  clientOpen,
}: {
  site: string;
  player: string;
  store: PlayerLabelsStore;
  clientOpen: boolean;
}) {
  const t = useT();
  const [failed, setFailed] = useState(false);
  const [editing, setEditing] = useState(false);
  const { labels } = store;
  const current = labelOf(labels, site, player);
  const pick = (id: number | null) => {
    setFailed(false);
    store.setLabel(site, player, id).catch(() => setFailed(true));
  };
  return (
    <fieldset className="flex flex-col gap-2" data-label-picker="">
      <legend className="mb-1 text-xs font-semibold uppercase tracking-wide text-muted">{t('Label')}</legend>
      {clientOpen ? (
        <p className="text-sm text-muted">{t('Labels are hidden while a poker client is open.')}</p>
      ) : labels === null ? (
        <p className="text-sm text-muted">{t('Reading your labels…')}</p>
      ) : (
        <>
          <div role="radiogroup" aria-label={t('Label')} className="flex flex-wrap gap-1.5">
            {labels.colors.map((label) => (
              <Chip key={label.id} checked={current?.id === label.id} onPick={() => pick(label.id)}>
                <LabelDot label={label} />
                {labelName(label, t)}
              </Chip>
            ))}
            <Chip checked={current === null} onPick={() => pick(null)}>
              {t('No label')}
            </Chip>
          </div>
          <div className="flex flex-wrap items-baseline justify-between gap-2">
            <p className={`text-xs ${failed ? 'text-negative' : 'text-muted'}`} role={failed ? 'alert' : 'status'}>
              {failed
                ? t('The label could not be saved. Try again.')
                : t(
                    'A color of your own for {{player}}, set by you alone. Shown on the Players page and in the replayer, never over a live table.',
                    {
                      player,
                    },
                  )}
            </p>
            <LinkButton className="text-xs" onClick={() => setEditing(true)}>
              {t('Edit labels…')}
            </LinkButton>
          </div>
          {editing && <LabelEditor store={store} onClose={() => setEditing(false)} />}
        </>
      )}
    </fieldset>
  );
}
