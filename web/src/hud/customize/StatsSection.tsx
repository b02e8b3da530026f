// The form's statistics: for every table or one table class, the panel statistics by category
// with a switch each, and the three custom places.
import { X } from 'lucide-react';
import { useT } from '../../i18n';
import { Button, IconButton, LinkButton } from '../../kit/Button';
import { Switch } from '../../kit/Fields';
import { Segmented } from '../../kit/Segmented';
import { setClassStats } from '../settings';
import { panelStatOrder, shownCountText, STAT_CATEGORIES, statDef, statName, TABLE_CLASSES } from '../stats';
import { FormSection } from './FormSection';
import type { HudSettingsFormProps } from './HudSettingsForm';
import type { TablesTarget } from './hostRules';
import { DEFAULT_STATS, hasOwnStats, isDefaultStats, switchStat, targetStats, withTargetStats } from './statEdits';
import { msg } from '../../i18n/msg';

const TABLES: readonly [TablesTarget, string][] = [
  ['all', msg('All')],
  ['headsUp', 'HU'],
  ['short', '3–4'],
  ['sixMax', '6-max'],
  ['fullRing', msg('Full ring')],
];

export function StatsSection(props: HudSettingsFormProps) {
  const t = useT();
  const { settings, onChange, host } = props;
  const target = host.forTables;
  const stats = targetStats(settings, target);
  const edit = (next: typeof stats) => onChange(withTargetStats(settings, target, next));
  const [summary, values] = shownCountText(stats.visibleStats, stats.customStats);
  const className = target === 'all' ? null : TABLE_CLASSES.find(([c]) => c === target);
  return (
    <FormSection title={t('Stats')} summary={t(summary, values)} initiallyOpen>
      <Button size="sm" variant="secondary" className="self-start" disabled={isDefaultStats(stats)} onClick={() => edit(DEFAULT_STATS)}>
        {t('Back to the default stats')}
      </Button>
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="font-medium">{t('Tables')}</span>
        <Segmented
          label={t('Tables')}
          size="sm"
          value={target}
          onChange={props.onForTables}
          options={TABLES.map(([value, label]) => ({
            value,
            label: label === 'HU' || label === '3–4' || label === '6-max' ? label : t(label),
            marked: value !== 'all' && hasOwnStats(settings, value),
          }))}
        />
      </div>
      {className && hasOwnStats(settings, target) && (
        <Button size="sm" variant="ghost" className="self-start" onClick={() => onChange(setClassStats(settings, className[0], null))}>
          {t('Back to the stats for all tables')}
        </Button>
      )}
      {STAT_CATEGORIES.map(([category, heading]) => {
        const keys = panelStatOrder.filter((key) => statDef(key)!.category === category);
        if (keys.length === 0) return null;
        const shown = keys.filter((key) => stats.visibleStats.includes(key)).length;
        return (
          <div key={category} className="flex flex-col gap-1" data-stat-list={category}>
            <h4 className="flex items-baseline justify-between text-xs font-semibold uppercase tracking-wide text-muted">
              {t(heading)}
              <span className="normal-case">{t('{{shown}} of {{total}}', { shown, total: keys.length })}</span>
            </h4>
            {keys.map((key) => {
              const def = statDef(key)!;
              const on = stats.visibleStats.includes(key);
              return (
                <div key={key} className="flex items-center gap-2 text-sm" data-stat-line={key}>
                  <span className="w-12 shrink-0 font-semibold">{def.label}</span>
                  <span className="min-w-0 flex-1 truncate text-muted">{statName(def, t)}</span>
                  <LinkButton className="shrink-0 text-xs" onClick={() => props.onExplain(key)}>
                    {t('What is {{stat}}?', { stat: def.label })}
                  </LinkButton>
                  <Switch label={def.label} checked={on} onChange={(next) => edit(switchStat(stats, key, next))} />
                </div>
              );
            })}
          </div>
        );
      })}
      <div className="flex flex-col gap-1.5">
        <h4 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Custom')}</h4>
        <div className="flex flex-wrap gap-2">
          {stats.customStats.map((key, place) => {
            const def = key ? statDef(key) : undefined;
            return (
              <span key={place} className="inline-flex items-center rounded-md border border-dashed border-line" data-custom-place={place}>
                <button type="button" className="h-8 px-3 text-sm" onClick={() => props.onChooseSlot(place)}>
                  {def ? <span className="font-semibold">{def.label}</span> : <span className="text-muted">{t('Add')}</span>}
                </button>
                {def && (
                  <IconButton
                    label={t('Remove {{label}}', { label: def.label })}
                    icon={<X size={13} />}
                    className="h-6 w-6"
                    onClick={() => edit({ ...stats, customStats: stats.customStats.map((k, i) => (i === place ? null : k)) })}
                  />
                )}
              </span>
            );
          })}
        </div>
      </div>
    </FormSection>
  );
}
