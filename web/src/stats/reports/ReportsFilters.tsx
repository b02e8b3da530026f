// The Reports page's filters: the game (only for a user with both kinds of hands), the period,
// the poker site, the table size (each size of the last report, once known) and the money:
// for cash the report's kinds of money, for tournaments the kinds their buy-ins come in when
// there is more than one.
import { currencyName, tableSize, type Currency } from '../../format/money';
import type { Period } from '../../format/period';
import { PeriodPicker } from '../../hands/filters/PeriodPicker';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { Select, LabelledField } from '../../kit/Fields';
import { Segmented } from '../../kit/Segmented';
import { useUserSites } from '../../shell/userSites';
import { siteChoices } from '../siteChoices';
import type { ReportsGame, ReportsView } from './reportsSettings';

export function moneyName(money: string, t: (key: string) => string): string {
  return currencyName(money === 'play' ? null : (money as Currency), t);
}

export interface ReportsFiltersProps {
  view: ReportsView;
  game: ReportsGame;
  bothGames: boolean;
  today: string;
  tableSizes: readonly number[] | null;
  cashKinds: readonly string[];
  cashMoney: string | null;
  tournamentKinds: readonly string[];
  tournamentMoney: string | null;
  onChange: (patch: Partial<ReportsView>) => void;
}

export function ReportsFilters(props: ReportsFiltersProps) {
  const { view, game, onChange } = props;
  const t = useT();
  const userSites = useUserSites();
  const sizes = props.tableSizes ?? [];
  return (
    <div className="flex flex-wrap items-end gap-4" data-reports-filters="">
      {props.bothGames && (
        <LabelledField label={t('Game')}>
          <Segmented<ReportsGame>
            label={t('Game')}
            size="sm"
            value={game}
            options={[
              { value: 'cash', label: t('Cash') },
              { value: 'tournament', label: t('Tournaments') },
            ]}
            onChange={(next) => onChange({ game: next })}
          />
        </LabelledField>
      )}
      <LabelledField label={t('Period')}>
        <PeriodPicker value={view.period} today={props.today} onChange={(period: Period) => onChange({ period })} />
      </LabelledField>
      <LabelledField label={t('Poker site')}>
        <Select
          label={t('Poker site')}
          size="sm"
          value={view.site ?? ''}
          onChange={(event) => onChange({ site: event.target.value || null })}
        >
          <option value="">{t('All poker sites')}</option>
          {siteChoices(userSites, view.site).map((site) => (
            <option key={site} value={site}>
              {siteName(site)}
            </option>
          ))}
        </Select>
      </LabelledField>
      {sizes.length > 0 && (
        <LabelledField label={t('Table size')}>
          <Select
            label={t('Table size')}
            size="sm"
            value={sizes.includes(Number(view.tableSize)) ? view.tableSize : 'all'}
            onChange={(event) => onChange({ tableSize: event.target.value })}
          >
            <option value="all">{t('All tables')}</option>
            {sizes.map((size) => (
              <option key={size} value={String(size)}>
                {tableSize(size, t)}
              </option>
            ))}
          </Select>
        </LabelledField>
      )}
      {game === 'cash' && props.cashMoney !== null && props.cashKinds.length > 0 && (
        <LabelledField label={t('Currency')}>
          <Select label={t('Currency')} size="sm" value={props.cashMoney} onChange={(event) => onChange({ money: event.target.value })}>
            {props.cashKinds.map((money) => (
              <option key={money} value={money}>
                {moneyName(money, t)}
              </option>
            ))}
          </Select>
        </LabelledField>
      )}
      {game === 'tournament' && props.tournamentMoney !== null && props.tournamentKinds.length > 1 && (
        <LabelledField label={t('Currency')}>
          <Select
            label={t('Currency')}
            size="sm"
            value={props.tournamentMoney}
            onChange={(event) => onChange({ tournamentMoney: event.target.value })}
          >
            {props.tournamentKinds.map((money) => (
              <option key={money} value={money}>
                {moneyName(money, t)}
              </option>
            ))}
          </Select>
        </LabelledField>
      )}
    </div>
  );
}
