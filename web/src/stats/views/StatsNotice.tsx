// A notice in place of the numbers (no hands in the scope or the period), with the action that
// widens what is counted.
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';

export function StatsNotice({ text, action, onAction }: { text: string; action?: string; onAction?: () => void }) {
  return (
    <div className="flex flex-col items-center gap-3 rounded-lg border border-line bg-raised px-6 py-10 text-center" data-stats-notice="">
      <p className="text-sm text-muted">{text}</p>
      {action && onAction && <Button onClick={onAction}>{action}</Button>}
    </div>
  );
}

export function NoHandsInPeriod({ periodIsAll, onAllTime }: { periodIsAll: boolean; onAllTime: () => void }) {
  const t = useT();
  return (
    <StatsNotice
      text={t('No hands of yours in this period. Pick other days, or all time.')}
      action={periodIsAll ? undefined : t('Show all time')}
      onAction={onAllTime}
    />
  );
}
