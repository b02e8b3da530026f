// The compact hand matrix widget: the Hand matrix page's 13 × 13 grid of starting hands in its
// compact form, coloured by the big blinds won, as wide as the widget allows (see
// `matrixWidth`), with its caption; a hand with data shows its hands on the Hands page.
import { useMemo, useRef } from 'react';
import { useT } from '../../../i18n';
import { useAsk } from '../../../query/useAsk';
import { HandGrid } from '../../../stats/matrix/HandGrid';
import { useBoxSize } from '../../../table/useBoxSize';
import { readMatrixRows } from '../../../stats/matrix/matrixResults';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { widgetHandFilter } from '../common/scopeFilters';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { matrixWidth } from './matrixWidth';
import { handMatrixAsk } from './statisticsAsks';
import { ALL_TIME, NO_HANDS_OF_YOURS } from './statTexts';

export function HandMatrixWidget(props: WidgetProps) {
  const { scope } = props;
  const t = useT();
  const box = useRef<HTMLDivElement>(null);
  const size = useBoxSize(box);
  const asked = handMatrixAsk(scope);
  const raw = useAsk('handMatrix', asked);
  const results = useMemo(() => (raw === undefined ? null : readMatrixRows(raw)), [raw]);

  const show = (hand: string) => {
    if (!results?.has(hand)) return;
    const { site, sites } = widgetHandFilter(scope);
    scope.actions.showHands({ heroCards: hand, game: asked.game, position: 'any', site, ...(sites ? { sites } : {}) });
  };

  const body = () => {
    if (!results) return <WidgetLoading />;
    if (results.size === 0) return <WidgetMessage text={t(NO_HANDS_OF_YOURS)} />;
    return (
      <>
        <div style={{ width: matrixWidth(size?.width ?? 0, size?.height ?? 0) }}>
          <HandGrid results={results} metric="net" chosen={null} onChoose={show} compact />
        </div>
        <p className="mt-1 text-center text-xs text-muted">{t('Big blinds won with each hand. Click one for its hands.')}</p>
      </>
    );
  };

  return (
    <WidgetCard
      title={t('Hand matrix')}
      actions={
        <>
          <span className="text-xs text-muted">{t(ALL_TIME)}</span>
          <SiteChoice id={props.id} scope={scope} />
          <WidgetLink to="handMatrix" actions={scope.actions} />
        </>
      }
    >
      <div ref={box} className="flex min-h-0 flex-1 flex-col items-center">
        {body()}
      </div>
    </WidgetCard>
  );
}
