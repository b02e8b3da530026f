// The Statistics page's filters: the table size (with the hands at each), the poker site, the
// game and, when the answer holds more than one, the kind of money.
import { CURRENCY_NAMES } from '../format/money';
import { whole } from '../format/numbers';
import { usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { LabelledField, Select } from '../kit/Fields';
import { Segmented } from '../kit/Segmented';
import { useUserSites } from '../shell/userSites';
import { seatOptions } from './seatOptions';
import { SiteSelect } from './SiteSelect';
import type { StatisticsAnswer } from './statRecords';
import type { MoneyKindKey, StatisticsGame, StatisticsSettings } from './statisticsSettings';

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
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const userSites = useUserSites();
  const sizes = seatOptions(answer?.handsBySeats ?? [], locale, t);
  const seats = shownSeats(choices.seats, answer);
  const kinds = answer?.moneyKinds ?? [];
  return (
    <div className="flex flex-wrap items-end gap-4" data-statistics-filters="">
      <LabelledField label={t('Table size')}>
        <Select
          label={t('Table size')}
          size="sm"
          value={String(seats)}
          onChange={(event) => onChange({ seats: event.target.value === 'all' ? 'all' : Number(event.target.value) })}
        >
          <option value="all">{sizes.all}</option>
          {sizes.sizes.map((size) => (
            <option key={size.seats} value={size.seats}>
              {size.label}
            </option>
          ))}
        </Select>
      </LabelledField>
      <LabelledField label={t('Poker site')}>
        <SiteSelect sites={userSites} value={choices.site} onChange={(site) => onChange({ site })} />
      </LabelledField>
      <LabelledField label={t('Game')}>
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
      </LabelledField>
      {moneyAsked !== null && kinds.length > 1 && (
        <LabelledField label={t('Money')}>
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
        </LabelledField>
      )}
    </div>
  );
}
