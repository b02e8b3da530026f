// The dialog that fills one of the three custom places: every statistic of the catalogue by
// category, searched by label, name and description; those the HUD already shows are disabled.
import { useMemo, useState } from 'react';
import { Search } from 'lucide-react';
import { useT } from '../../i18n';
import { Button, LinkButton } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { TextField } from '../../kit/Fields';
import { STAT_CATEGORIES, statCatalogue, statDescription, StatKey, statName } from '../stats';
import { statMatches } from './statSearch';

export function StatPicker({
  place,
  current,
  shownElsewhere,
  onPick,
  onExplain,
  onClose,
}: {
  // The custom place, from 0; none closes the dialog.
  place: number | null;
  current: StatKey | null;
  shownElsewhere: readonly StatKey[];
  onPick: (key: StatKey | null) => void;
  onExplain: (key: StatKey) => void;
  onClose: () => void;
}) {
  const t = useT();
  const [query, setQuery] = useState('');
  // The texts searched, in the page's language, made once.
  const entries = useMemo(
    () => statCatalogue.map((def) => ({ def, texts: { label: def.label, name: statName(def, t), description: statDescription(def, t) } })),
    [t],
  );
  if (place === null) return null;
  const close = () => {
    setQuery('');
    onClose();
  };
  const pick = (key: StatKey | null) => {
    setQuery('');
    onPick(key);
  };
  const matching = entries.filter((entry) => statMatches(entry.texts, query));
  return (
    <Dialog title={t('Custom {{n}}: choose a stat', { n: place + 1 })} width="md" onDismiss={close} closeButton>
      <div className="flex flex-col gap-3" data-stat-picker={place}>
        <p className="text-sm text-muted">{t('Shown in your HUD after the stats turned on above.')}</p>
        <TextField
          icon={<Search size={16} />}
          aria-label={t('Search the stats')}
          placeholder={t('Search, e.g. turn or button')}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
        {current !== null && (
          <Button size="sm" variant="secondary" className="self-start" onClick={() => pick(null)}>
            {t('Leave this place empty')}
          </Button>
        )}
        {matching.length === 0 ? (
          <p className="text-sm text-muted" data-no-match="">
            {t('No stat matches “{{query}}”.', { query: query.trim() })}
          </p>
        ) : (
          <div className="flex max-h-[55vh] flex-col gap-3 overflow-y-auto pr-1">
            {STAT_CATEGORIES.map(([category, heading]) => {
              const inCategory = matching.filter((entry) => entry.def.category === category);
              if (inCategory.length === 0) return null;
              return (
                <section key={category} className="flex flex-col gap-1">
                  <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t(heading)}</h3>
                  {inCategory.map(({ def, texts }) => {
                    const taken = def.id !== current && shownElsewhere.includes(def.id);
                    return (
                      <div
                        key={def.id}
                        data-stat-choice={def.id}
                        className={`flex items-start gap-3 rounded-md border px-2 py-1.5 ${def.id === current ? 'border-accent bg-accent/10' : 'border-line'}`}
                      >
                        <button
                          type="button"
                          disabled={taken}
                          aria-current={def.id === current ? 'true' : undefined}
                          className="flex min-w-0 flex-1 flex-col items-start text-left disabled:opacity-50"
                          onClick={() => pick(def.id)}
                        >
                          <span className="text-sm">
                            <span className="font-semibold">{texts.label}</span> <span className="text-muted">{texts.name}</span>
                          </span>
                          <span className="text-xs text-muted">{texts.description}</span>
                          {taken && <span className="text-xs font-medium">{t('Already in your HUD')}</span>}
                        </button>
                        <LinkButton className="shrink-0 text-xs" onClick={() => onExplain(def.id)}>
                          {t('What is {{stat}}?', { stat: def.label })}
                        </LinkButton>
                      </div>
                    );
                  })}
                </section>
              );
            })}
          </div>
        )}
      </div>
    </Dialog>
  );
}
