// The three choices every widget follows: the game (segmented), the currency (a select, shown
// only when more than one is offered) and the period (the period picker).
import type { Currency } from '../../format/money';
import { CURRENCY_NAMES } from '../../format/money';
import type { Period } from '../../format/period';
import { PeriodPicker } from '../../hands/filters/PeriodPicker';
import { useT } from '../../i18n';
import { msg } from '../../i18n/msg';
import { LabelledField, Select } from '../../kit/Fields';
import { Segmented } from '../../kit/Segmented';
import type { DashboardGame } from '../scope';
import type { ChoicesInForce } from './pageChoices';

const GAME_NAMES: Record<DashboardGame, string> = {
  tournaments: msg('Tournaments'),
  cash: msg('Cash'),
  playMoney: msg('Play money'),
};

export function ChoicesRow({
  inForce,
  today,
  onGame,
  onCurrency,
  onPeriod,
}: {
  inForce: ChoicesInForce;
  today: string;
  onGame: (game: DashboardGame) => void;
  onCurrency: (currency: Currency) => void;
  onPeriod: (period: Period) => void;
}) {
  const t = useT();
  return (
    <section className="flex flex-wrap items-end gap-4" aria-labelledby="dashboard-choices" data-dashboard-choices="">
      <h2 id="dashboard-choices" className="sr-only">
        {t('Your results')}
      </h2>
      <LabelledField label={t('Game')}>
        <Segmented
          label={t('Game')}
          size="sm"
          options={inForce.gamesOffered.map((game) => ({ value: game, label: t(GAME_NAMES[game]) }))}
          value={inForce.game}
          onChange={onGame}
        />
      </LabelledField>
      {inForce.currencyShown && (
        <LabelledField label={t('Currency')}>
          <Select
            label={t('Currency')}
            size="sm"
            value={inForce.currency ?? ''}
            onChange={(event) => onCurrency(event.target.value as Currency)}
          >
            {inForce.currencies.map((currency) => (
              <option key={currency} value={currency}>
                {t(CURRENCY_NAMES[currency])}
              </option>
            ))}
          </Select>
        </LabelledField>
      )}
      <LabelledField label={t('Period')}>
        <PeriodPicker value={inForce.period} today={today} onChange={onPeriod} />
      </LabelledField>
    </section>
  );
}
