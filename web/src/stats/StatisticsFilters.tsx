// The Statistics page's filters: the table size (with the hands at each), the poker site, the
// game and, when the answer holds more than one, the kind of money.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { CURRENCY_NAMES, tableSize } from '../format/money';
import { whole } from '../format/numbers';
import { siteName } from '../hud/sites';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Select } from '../kit/Fields';
import { Segmented } from '../kit/Segmented';
import { useUserSites } from '../shell/userSites';
import { siteChoices } from './siteChoices';
import type { StatisticsAnswer } from './statRecords';
import type { MoneyKindKey, StatisticsGame, StatisticsSettings } from './statisticsSettings';

const SIZES = [2, 3, 4, 5, 6, 7, 8, 9, 10];

function Labelled({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <span className="text-xs font-semibold text-muted">{label}</span>
      {children}
    </div>
  );
}

// The size shown chosen: the saved one, else the size the answer counted ("most" shows the
// size it resolved to), else every size.
export function shownSeats(saved: StatisticsSettings['seats'], answer: StatisticsAnswer | null): number | 'all' {
  if (typeof saved === 'number') return saved;
  return answer?.seats ?? 'all';
}

export function StatisticsFilters({
  choices,
  answer,
  moneyAsked,
  onChange,
}: {
  choices: StatisticsSettings;
  answer: StatisticsAnswer | null;
  moneyAsked: string | null;
  onChange: (patch: Partial<StatisticsSettings>) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const userSites = useUserSites();
  const bySeats = answer?.handsBySeats ?? [];
  const handsAt = (size: number) => bySeats.find((entry) => entry.seats === size)?.hands ?? 0;
  const allHands = bySeats.reduce((sum, entry) => sum + entry.hands, 0);
  const seats = shownSeats(choices.seats, answer);
  const kinds = answer?.moneyKinds ?? [];
  return (
    <div className="flex flex-wrap items-end gap-4" data-statistics-filters="">
      <Labelled label={t('Table size')}>
        <Select
          label={t('Table size')}
          size="sm"
          value={String(seats)}
          onChange={(event) => onChange({ seats: event.target.value === 'all' ? 'all' : Number(event.target.value) })}
        >
          <option value="all">{t('All tables · {{n}} hands', { n: whole(allHands, locale) })}</option>
          {SIZES.map((size) => (
            <option key={size} value={size}>
              {handsAt(size) > 0
                ? t('{{size}} · {{n}} hands', { size: tableSize(size, t), n: whole(handsAt(size), locale) })
                : t('{{size}} · no hands', { size: tableSize(size, t) })}
            </option>
          ))}
        </Select>
      </Labelled>
      <Labelled label={t('Poker site')}>
        <Select
          label={t('Poker site')}
          size="sm"
          value={choices.site ?? ''}
          onChange={(event) => onChange({ site: event.target.value || null })}
        >
          <option value="">{t('All poker sites')}</option>
          {siteChoices(userSites, choices.site).map((site) => (
            <option key={site} value={site}>
              {siteName(site)}
            </option>
          ))}
        </Select>
      </Labelled>
      <Labelled label={t('Game')}>
        <Segmented<StatisticsGame>
          label={t('Game')}
          size="sm"
          value={choices.game}
          options={[
            { value: 'cash', label: t('Cash') },
            { value: 'tournament', label: t('Tournaments') },
          ]}
          onChange={(game) => onChange({ game })}
        />
      </Labelled>
      {moneyAsked !== null && kinds.length > 1 && (
        <Labelled label={t('Money')}>
          <Select
            label={t('Money')}
            size="sm"
            value={moneyAsked}
            onChange={(event) => onChange({ money: event.target.value as MoneyKindKey })}
          >
            {kinds.map((kind) => (
              <option key={kind.money} value={kind.money}>
                {t('{{money}} · {{n}} hands', {
                  money: kind.money in CURRENCY_NAMES ? t(CURRENCY_NAMES[kind.money as keyof typeof CURRENCY_NAMES]) : kind.money,
                  n: whole(kind.hands, locale),
                })}
              </option>
            ))}
          </Select>
        </Labelled>
      )}
    </div>
  );
}
