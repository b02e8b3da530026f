// The explorer's card of one statistic: what it is, the user's number with its chances, where
// it falls (verdict, usual range, how settled) on a zoomed bar, how it is counted, three
// example readings around the usual range (the user's own marked) and the statistics to read
// with it. Ranges, verdicts and the example readings are left out while a poker client is open.
import { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import {
  formatNumber,
  hasChances,
  STAT_CATEGORIES,
  StatDef,
  statDef,
  statDescription,
  statFormula,
  StatKey,
  statName,
  statValue,
} from '../../hud/stats';
import type { Pair } from '../../hud/types';
import { useLongTexts, useT } from '../../i18n';
import { msg } from '../../i18n/msg';
import { numberLocale } from '../../i18n/languages';
import { tableSize } from '../../format/money';
import { useRestrictions } from '../../shell/restrictions';
import { countingNoteOf } from '../explainTexts';
import { SETTLED_WORDS, settledOf } from '../settled';
import { StatBar } from '../StatBar';
import { fullNumber, fullValue, rangeText } from '../values';
import { RANGES_HIDDEN, UsualRange, verdictOf } from '../verdict';
import { VerdictChip } from '../VerdictChip';
import { exampleCounter, exampleValues, plainReadingOf } from './plainReading';

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2" data-detail-section={title}>
      <h3 className="text-sm font-semibold">{title}</h3>
      {children}
    </section>
  );
}

function Chip({ children }: { children: ReactNode }) {
  return <span className="inline-flex items-center rounded-full border border-line px-2.5 py-0.5 text-xs font-medium">{children}</span>;
}

export function rangeChipKey(def: StatDef, range: UsualRange): string {
  return def.position !== undefined && /^(vpip|pfr)/.test(def.id) && range.size === 6
    ? msg('Usual for this seat at 6-max: {{range}}')
    : msg('Usual at {{size}} tables: {{range}}');
}

const EXAMPLE_TEXTS = {
  below: msg('Under the usual range: the “{{word}}” end of the scale.'),
  inside: msg('Inside the usual range: where most regular players’ numbers fall at this table size.'),
  above: msg('Over the usual range: the “{{word}}” end of the scale.'),
} as const;

export function StatDetail({
  stat,
  pair,
  range,
  together,
  onSelect,
}: {
  stat: StatKey;
  pair: Pair;
  range: UsualRange;
  // The statistics read with this one, with their counters.
  together: readonly { key: StatKey; pair: Pair }[];
  onSelect: (stat: StatKey) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const longReady = useLongTexts('lessons');
  const def = statDef(stat)!;
  const value = statValue(def, pair);
  const level = settledOf(def, pair);
  const verdict = verdictOf(def, pair, range.bands);
  const reading = plainReadingOf(def, value, locale);
  const category = STAT_CATEGORIES.find(([key]) => key === def.category)?.[1] ?? '';
  const n = formatNumber(pair.count, locale);
  const total = formatNumber(pair.total, locale);
  const note = countingNoteOf(stat);
  const examples = exampleValues(def, range.bands);
  return (
    <article className="flex flex-col gap-5 rounded-lg border border-line bg-raised p-5" data-stat-detail={stat}>
      <header className="flex flex-col gap-1">
        <div className="text-xs font-semibold uppercase tracking-wide text-muted">
          {t(category)} · {def.label}
        </div>
        <h2 className="text-xl font-semibold">{statName(def, t)}</h2>
        <p className="text-sm text-muted">{statDescription(def, t)}</p>
      </header>
      <div className="flex flex-col gap-3">
        <div className="text-xs font-semibold text-muted">{t('Your number')}</div>
        <div className="flex flex-wrap items-baseline gap-3">
          <span className="text-4xl font-semibold tabular-nums" style={{ opacity: level === 'low' ? 0.6 : 1 }} data-value="">
            {fullValue(def, pair, locale)}
          </span>
          <span className="text-sm text-muted" data-chances="">
            {def.format === 'percent'
              ? t('{{n}} of {{total}} chances', { n, total })
              : t('{{bets}} hands with a bet or raise : {{calls}} with a call', { bets: n, calls: total })}
          </span>
        </div>
        <div className="flex flex-wrap gap-2">
          {!clientOpen && <VerdictChip verdict={verdict} />}
          {!clientOpen && (
            <Chip>
              <span data-range-chip="">
                {t(rangeChipKey(def, range), { size: tableSize(range.size, t), range: rangeText(def, range.bands, locale, 'full') })}
              </span>
            </Chip>
          )}
          <Chip>{t(SETTLED_WORDS[level].word)}</Chip>
        </div>
        <StatBar def={def} pair={pair} bands={range.bands} size="lg" zoom />
        <div className="flex justify-between text-xs text-muted">
          <span>{t(def.scaleLabels[0])}</span>
          <span>{t(def.scaleLabels[1])}</span>
        </div>
        {clientOpen && <p className="text-xs text-muted">{t(RANGES_HIDDEN)}</p>}
      </div>
      <Section title={t('What it measures')}>
        <p className="text-sm">{statDescription(def, t)}</p>
        {reading && <p className="text-sm">{t(reading.key, reading.values)}</p>}
      </Section>
      <Section title={t('How it’s counted')}>
        <p className="text-sm">{statFormula(def, t)}</p>
        {note && longReady && <p className="text-sm text-muted">{t(note)}</p>}
        {hasChances(pair) && (
          <p className="text-sm tabular-nums" data-sum="">
            {`${n} ${def.format === 'percent' ? '÷' : ':'} ${total} = ${fullValue(def, pair, locale)}`}
          </p>
        )}
        <p className="text-sm text-muted">
          {def.format === 'percent' ? t('A chance is a hand where you could have done it.') : t('A ratio, not a percentage.')}{' '}
          {t(SETTLED_WORDS[level].sentence)}
        </p>
      </Section>
      {!clientOpen && (
        <Section title={t('Read it like this')}>
          <div className="grid gap-2 md:grid-cols-3">
            {(['below', 'inside', 'above'] as const).map((side) => {
              const example = examples[side];
              const exampleReading = plainReadingOf(def, statValue(def, exampleCounter(def, example)), locale);
              const own = verdict === side;
              const word = side === 'below' ? def.scaleLabels[0] : def.scaleLabels[1];
              return (
                <div
                  key={side}
                  className={`flex flex-col gap-1 rounded-md border p-3 ${own ? 'border-accent bg-accent/10' : 'border-line'}`}
                  data-example={side}
                  data-own={own || undefined}
                >
                  <div className="flex items-baseline justify-between">
                    <span className="text-lg font-semibold tabular-nums">{fullNumber(def, example, locale)}</span>
                    {own && <span className="text-xs font-semibold text-accent">{t('You are here')}</span>}
                  </div>
                  {exampleReading && <p className="text-xs">{t(exampleReading.key, exampleReading.values)}</p>}
                  <p className="text-xs text-muted">{t(EXAMPLE_TEXTS[side], { word: t(word) })}</p>
                </div>
              );
            })}
          </div>
        </Section>
      )}
      {together.length > 0 && (
        <Section title={t('Read it together with')}>
          <div className="flex flex-wrap gap-2">
            {together.map((other) => {
              const otherDef = statDef(other.key)!;
              return (
                <button
                  key={other.key}
                  type="button"
                  className="rounded-full border border-line px-3 py-1 text-xs font-medium hover:border-accent"
                  data-together={other.key}
                  onClick={() => onSelect(other.key)}
                >
                  {`${otherDef.label} · ${fullValue(otherDef, other.pair, locale)}`}
                </button>
              );
            })}
          </div>
        </Section>
      )}
    </article>
  );
}
