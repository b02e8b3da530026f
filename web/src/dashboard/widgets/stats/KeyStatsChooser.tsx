// The key stats chooser, the dialog the Dashboard page opens from the key stats widget: the
// stats shown in order (dragged by a handle, or moved with the arrows, or removed) and every
// stat of the catalogue by category as tick boxes. Every change goes to `onChange` at once
// (the page saves it in the layout); a drag shows the new order while it lasts and is given
// on release, a cancelled pointer puts it back.
import { useRef, useState, type PointerEvent } from 'react';
import { ArrowDown, ArrowUp, GripVertical, X } from 'lucide-react';
import { STAT_CATEGORIES, statCatalogue, statDef, statName, type StatKey } from '../../../hud/stats';
import { useT } from '../../../i18n';
import { Button, IconButton } from '../../../kit/Button';
import { Dialog } from '../../../kit/Dialog';
import { dragPlace, isUsualKeyStats, MOST_KEY_STATS, movedKeyStat, tickedKeyStat, USUAL_KEY_STATS } from './keyStats';

interface Drag {
  from: number;
  pointer: number;
  // The vertical middles of the other rows when the drag began.
  middles: number[];
  order: readonly StatKey[];
}

export function KeyStatsChooser({
  stats,
  onChange,
  onClose,
}: {
  stats: readonly StatKey[];
  onChange: (stats: readonly StatKey[]) => void;
  onClose: () => void;
}) {
  const t = useT();
  const rows = useRef(new Map<StatKey, HTMLLIElement>());
  const [drag, setDrag] = useState<Drag | null>(null);
  const shown = drag?.order ?? stats;
  const change = (next: readonly StatKey[]) => {
    if (next !== stats) onChange(next);
  };

  const startDrag = (event: PointerEvent<HTMLButtonElement>, from: number) => {
    if (event.button !== 0) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    const middles = stats.flatMap((key, i) => {
      const box = rows.current.get(key)?.getBoundingClientRect();
      return i === from || !box ? [] : [box.top + box.height / 2];
    });
    setDrag({ from, pointer: event.pointerId, middles, order: stats });
  };
  const moveDrag = (event: PointerEvent<HTMLButtonElement>) => {
    if (!drag || drag.pointer !== event.pointerId) return;
    const order = movedKeyStat(stats, drag.from, dragPlace(drag.middles, event.clientY));
    if (order.some((key, i) => key !== drag.order[i])) setDrag({ ...drag, order });
  };
  const endDrag = (event: PointerEvent<HTMLButtonElement>, keep: boolean) => {
    if (!drag || drag.pointer !== event.pointerId) return;
    setDrag(null);
    if (keep && drag.order.some((key, i) => key !== stats[i])) onChange(drag.order);
  };

  return (
    <Dialog title={t('Choose the key stats')} width="lg" onDismiss={onClose} closeButton>
      <div className="flex flex-col gap-4" data-key-stats-chooser="">
        <p className="text-sm text-muted">
          {t('Tick the stats to show. Drag one by its handle, or move it with the arrows, to change the order.')}
        </p>
        <div className="grid gap-6 md:grid-cols-2">
          <section className="flex flex-col gap-2">
            <h3 className="flex items-baseline justify-between text-sm font-semibold">
              {t('Shown, in this order')}
              <span className="text-xs font-normal text-muted">{t('{{n}} of {{total}}', { n: shown.length, total: MOST_KEY_STATS })}</span>
            </h3>
            <ol className="flex flex-col gap-1">
              {shown.map((key, i) => {
                const def = statDef(key)!;
                const name = statName(def, t);
                return (
                  <li
                    key={key}
                    ref={(element) => {
                      if (element) rows.current.set(key, element);
                      else rows.current.delete(key);
                    }}
                    className={`flex items-center gap-2 rounded-md border border-line px-2 py-1 text-sm ${drag && drag.order[i] === stats[drag.from] ? 'bg-raised' : ''}`}
                    data-shown-stat={key}
                  >
                    <button
                      type="button"
                      className="cursor-grab touch-none text-muted hover:text-ink"
                      aria-label={t('Drag to change the order')}
                      title={t('Drag to change the order')}
                      onPointerDown={(event) => startDrag(event, i)}
                      onPointerMove={moveDrag}
                      onPointerUp={(event) => endDrag(event, true)}
                      onPointerCancel={(event) => endDrag(event, false)}
                    >
                      <GripVertical size={16} />
                    </button>
                    <span className="font-semibold">{def.label}</span>
                    <span className="min-w-0 flex-1 truncate text-muted">{name}</span>
                    <IconButton
                      label={t('Move {{stat}} up', { stat: def.label })}
                      icon={<ArrowUp size={14} />}
                      disabled={i === 0}
                      className="h-6 w-6 disabled:opacity-30"
                      onClick={() => change(movedKeyStat(stats, i, i - 1))}
                    />
                    <IconButton
                      label={t('Move {{stat}} down', { stat: def.label })}
                      icon={<ArrowDown size={14} />}
                      disabled={i === shown.length - 1}
                      className="h-6 w-6 disabled:opacity-30"
                      onClick={() => change(movedKeyStat(stats, i, i + 1))}
                    />
                    <IconButton
                      label={t('Remove {{name}}', { name })}
                      icon={<X size={14} />}
                      disabled={shown.length === 1}
                      className="h-6 w-6 disabled:opacity-30"
                      onClick={() => change(tickedKeyStat(stats, key))}
                    />
                  </li>
                );
              })}
            </ol>
          </section>
          <section className="flex flex-col gap-3">
            <h3 className="text-sm font-semibold">{t('All stats')}</h3>
            {STAT_CATEGORIES.map(([category, heading]) => (
              <fieldset key={category} className="flex flex-col gap-1">
                <legend className="mb-1 text-xs font-semibold text-muted">{t(heading)}</legend>
                {statCatalogue
                  .filter((def) => def.category === category)
                  .map((def) => {
                    const ticked = stats.includes(def.id);
                    const full = !ticked && stats.length >= MOST_KEY_STATS;
                    return (
                      <label
                        key={def.id}
                        className={`flex items-center gap-2 text-sm ${full ? 'opacity-50' : ''}`}
                        title={full ? t('It shows {{most}} stats at most.', { most: MOST_KEY_STATS }) : undefined}
                        data-stat-choice={def.id}
                      >
                        <input
                          type="checkbox"
                          checked={ticked}
                          disabled={full || (ticked && stats.length === 1)}
                          onChange={() => change(tickedKeyStat(stats, def.id))}
                        />
                        <span className="font-semibold">{def.label}</span>
                        <span className="text-muted">{statName(def, t)}</span>
                      </label>
                    );
                  })}
              </fieldset>
            ))}
          </section>
        </div>
        <div className="flex justify-end gap-2">
          <Button disabled={isUsualKeyStats(stats)} onClick={() => onChange(USUAL_KEY_STATS)}>
            {t('Reset to the usual 12')}
          </Button>
          <Button variant="primary" onClick={onClose}>
            {t('Done')}
          </Button>
        </div>
      </div>
    </Dialog>
  );
}
