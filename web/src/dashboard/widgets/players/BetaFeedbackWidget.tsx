// "Beta feedback": the mascot pleading beside six pandas, one woken per bug the user reported on
// the ideas board (while this build has one), with the number counting up as they wake; below,
// "Report a bug" and "Wish for a feature" open the board on a new post of that kind. The card
// can take itself off the dashboard.
import { useEffect, useSyncExternalStore } from 'react';
import { X } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { whole } from '../../../format/numbers';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { boardStore } from '../../../ideas/boardStore';
import { Button, IconButton } from '../../../kit/Button';
import { useReducedMotion } from '../../../replay/table/animate';
import type { WidgetProps } from '../../scope';
import { WidgetCard } from '../common/WidgetCard';
import { bugCount, MY_BUGS_KEY } from './bugCount';
import { Panda, PleadingMascot } from './pandaPictures';
import { PANDAS } from './pandaRules';
import { useWakingPandas } from './useWakingPandas';

export function BetaFeedbackWidget({ scope }: WidgetProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const reduced = useReducedMotion();
  const snapshot = useSyncExternalStore(boardStore.subscribe, boardStore.snapshot);
  const available = snapshot.available === true;
  useEffect(() => (available ? boardStore.watch(MY_BUGS_KEY) : undefined), [available]);
  const frame = useWakingPandas(bugCount(snapshot), reduced);
  const title = t('Beta feedback');

  const remove = <IconButton label={t('Remove {{name}}', { name: title })} icon={<X size={14} aria-hidden />} onClick={scope.remove} />;
  return (
    <WidgetCard title={title} actions={remove}>
      <div className="flex flex-1 flex-col justify-center gap-3">
        <div className="flex items-center gap-3">
          <PleadingMascot still={reduced} />
          <div className="flex min-w-0 flex-col gap-1">
            <div className="flex flex-wrap" aria-hidden data-pandas={frame.awake}>
              {Array.from({ length: PANDAS }, (_, i) => (
                <Panda key={i} index={i} awake={i < frame.awake} patted={frame.patted && i === frame.wakes - 1} still={reduced} />
              ))}
            </div>
            {frame.shown !== null && (
              <p className="flex items-baseline gap-1.5" data-pandas-petted={frame.shown}>
                <span className="text-2xl font-semibold tabular-nums">{whole(frame.shown, locale)}</span>
                <span className="text-sm text-muted">{t('pandas petted', { count: frame.shown })}</span>
              </p>
            )}
          </div>
        </div>
        <p className="text-sm text-muted">{t('Every bug you report, we pet a panda.')}</p>
        <div className="flex flex-wrap gap-2">
          <Button size="sm" onClick={() => scope.actions.openBoard('bug')}>
            {t('Report a bug')}
          </Button>
          <Button size="sm" onClick={() => scope.actions.openBoard('idea')}>
            {t('Wish for a feature')}
          </Button>
        </div>
      </div>
    </WidgetCard>
  );
}
