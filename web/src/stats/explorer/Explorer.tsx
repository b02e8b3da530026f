// The stat explorer of the Beginner view: a hint, a searchable list of every statistic in its
// groups (value and, while no poker client is open, a dot coloured by its verdict), and the
// card of the one chosen. Selection, search and the hint last as long as the page.
import { ReactNode, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Search } from 'lucide-react';
import { StatDef, statDef, StatKey, statName } from '../../hud/stats';
import { useT } from '../../i18n';
import { Trans } from '../../i18n/Trans';
import { numberLocale } from '../../i18n/languages';
import { LinkButton } from '../../kit/Button';
import { TextField } from '../../kit/Fields';
import { useElementWidth } from '../../kit/useElementWidth';
import { useRestrictions } from '../../shell/restrictions';
import type { StatisticsAnswer } from '../statRecords';
import { fullValue } from '../values';
import { UsualRange, VERDICT_WORDS, verdictFillClass, verdictOf } from '../verdict';
import { explorerCounter, READ_TOGETHER, searchGroups } from './explorerStats';
import { StatDetail } from './StatDetail';

const bold = { b: (children: ReactNode) => <b>{children}</b> };

function Hint({ onHide }: { onHide: () => void }) {
  const t = useT();
  const clientOpen = useRestrictions().anyClientOpen;
  const steps = [
    <Trans text="<b>Pick a stat</b> from the list on the left" tags={bold} key="1" />,
    <Trans text="<b>Read your number</b> and how many chances it is built on" tags={bold} key="2" />,
    ...(clientOpen ? [] : [<Trans text="<b>Compare with the usual range</b>, the green part of the bar" tags={bold} key="3" />]),
  ];
  return (
    <div className="flex flex-wrap items-center gap-4 rounded-lg border border-line bg-raised px-4 py-3 text-sm" data-explorer-hint="">
      <ol className="flex flex-1 flex-wrap gap-x-6 gap-y-1">
        {steps.map((step, index) => (
          <li key={index} className="flex items-center gap-2">
            <span className="flex h-5 w-5 items-center justify-center rounded-full bg-accent text-xs font-semibold text-white">
              {index + 1}
            </span>
            <span>{step}</span>
          </li>
        ))}
      </ol>
      <LinkButton tone="muted" className="text-xs" onClick={onHide}>
        {t('Hide the hint')}
      </LinkButton>
    </div>
  );
}

export function Explorer({ answer, rangeOf }: { answer: StatisticsAnswer; rangeOf: (def: StatDef) => UsualRange }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const [selected, setSelected] = useState<StatKey>('vpip');
  const [search, setSearch] = useState('');
  const [hint, setHint] = useState(true);
  // Read only so that the Gauges and Table views, drawn here next, start at this width.
  const [box] = useElementWidth<HTMLDivElement>('statistics-view');
  const groups = useMemo(() => searchGroups(search, t), [search, t]);
  const together = (READ_TOGETHER[selected] ?? []).map((key) => ({ key, pair: explorerCounter(answer, key) }));
  return (
    <div ref={box} className="flex flex-col gap-4" data-explorer="">
      {hint && <Hint onHide={() => setHint(false)} />}
      <div className="grid gap-4 lg:grid-cols-[20rem_1fr]">
        <div className="flex flex-col gap-3 self-start rounded-lg border border-line bg-raised p-3">
          <label className="flex flex-col gap-1">
            <span className="text-xs font-semibold text-muted">{t('Search the stats')}</span>
            <TextField
              icon={<Search size={16} />}
              value={search}
              placeholder={t('Search: raise, showdown, VPIP…')}
              aria-label={t('Search the stats')}
              onChange={(event) => setSearch(event.target.value)}
            />
          </label>
          {groups.length === 0 && (
            <p className="px-1 text-sm text-muted" data-no-match="">
              {t('No stat matches “{{search}}”.', { search: search.trim() })}
            </p>
          )}
          {groups.map((group) => (
            <div key={group.title} className="flex flex-col" data-explorer-group={group.title}>
              <div className="px-1 pb-1 text-xs font-semibold uppercase tracking-wide text-muted">{t(group.title)}</div>
              {group.stats.map((key) => {
                const def = statDef(key)!;
                const pair = explorerCounter(answer, key);
                const verdict = verdictOf(def, pair, rangeOf(def).bands);
                return (
                  <button
                    key={key}
                    type="button"
                    aria-pressed={key === selected}
                    data-explorer-stat={key}
                    className={`flex items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm ${key === selected ? 'bg-accent/15' : 'hover:bg-surface'}`}
                    onClick={() => setSelected(key)}
                  >
                    <span className="w-14 shrink-0 text-xs font-semibold text-muted">{def.label}</span>
                    <span className="min-w-0 flex-1 truncate">{statName(def, t)}</span>
                    <span className="tabular-nums">{fullValue(def, pair, locale)}</span>
                    {!clientOpen && (
                      <span
                        className={`h-2 w-2 shrink-0 rounded-full ${verdictFillClass(verdict)}`}
                        title={t(VERDICT_WORDS[verdict])}
                        data-dot={verdict}
                      />
                    )}
                  </button>
                );
              })}
            </div>
          ))}
        </div>
        <StatDetail
          stat={selected}
          pair={explorerCounter(answer, selected)}
          range={rangeOf(statDef(selected)!)}
          together={together}
          onSelect={setSelected}
        />
      </div>
    </div>
  );
}
