// The currency a widget's scope shows money in (tournaments without one in euros), or none for
// play money. Amounts are then written with `signedAmount` (nets) and `amount` (prizes, buy-ins,
// amounts cashed) of format/money, which write chips as whole numbers.
import type { Currency } from '../../../format/money';
import type { ScopeMoney, WidgetScope } from '../../scope';

// Null: play money (chips).
export function scopeCurrency(scope: Pick<WidgetScope, 'game' | 'money'>): Currency | null {
  if (scope.game === 'tournaments') return scope.money === 'play' ? null : (scope.money ?? 'eur');
  return moneyCurrency(scope.money);
}

export function moneyCurrency(money: ScopeMoney | string | null): Currency | null {
  return money === null || money === 'play' ? null : (money as Currency);
}
