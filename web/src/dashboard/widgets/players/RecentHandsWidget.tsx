// "Recent hands": the newest hands of the widget's filter and the scope's money, drawn as the
// Hands page's list with its columns; choosing a hand replays it in the replay window with the
// hands shown here as the list to step through.
import { useMemo } from 'react';
import { CHOSEN_COLUMNS } from '../../../hands/handColumns';
import type { HandRow, HandsPageAnswer } from '../../../hands/handRows';
import { HandTable } from '../../../hands/HandTable';
import { useT } from '../../../i18n';
import { LinkButton } from '../../../kit/Button';
import { useAsk } from '../../../query/useAsk';
import type { WidgetProps } from '../../scope';
import { useFittingRows } from '../common/useFittingRows';
import { SiteChoice } from '../common/SiteChoice';
import { widgetHandFilter } from '../common/scopeFilters';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { handRefs, HANDS_MIN_ROWS, noHandsText, recentHandRows, recentHandsArgs } from './recentHandsRules';

// The list's head and one row of two lines, as the hand table draws them.
const HEAD_PX = 33;
const ROW_PX = 53;

export function RecentHandsWidget({ id, scope }: WidgetProps) {
  const t = useT();
  const args = recentHandsArgs(widgetHandFilter(scope), scope.clock);
  const answer = useAsk<HandsPageAnswer>('handsPage', args);
  const rows = useMemo(
    () => (answer ? recentHandRows(Array.isArray(answer.hands) ? answer.hands : [], scope.money) : null),
    [answer, scope.money],
  );
  const total = rows?.length ?? 0;
  const { box, style, shown } = useFittingRows(total, HANDS_MIN_ROWS, ROW_PX, HEAD_PX);
  const visible = useMemo(() => rows?.slice(0, shown) ?? [], [rows, shown]);
  const replay = (row: HandRow) => {
    const list = handRefs(visible);
    scope.actions.replayHands(list, list[visible.indexOf(row)]);
  };

  const actions = (
    <>
      <SiteChoice id={id} scope={scope} />
      <LinkButton onClick={() => scope.actions.goTo('hands')} data-widget-link="hands">
        {t('All hands')}
      </LinkButton>
    </>
  );
  // The body is always there, so that it is measured from the first drawing on.
  return (
    <WidgetCard title={t('Recent hands')} actions={actions}>
      <div ref={box} className={total > 0 ? '' : 'flex flex-1 flex-col'} style={total > 0 ? style : undefined} data-recent-hands="">
        {!rows ? (
          <WidgetLoading />
        ) : rows.length === 0 ? (
          <WidgetMessage text={t(noHandsText(scope.game))} />
        ) : (
          <HandTable
            rows={visible}
            order="newest"
            columns={CHOSEN_COLUMNS}
            shownCurrency={answer?.shownCurrency ?? null}
            zone={scope.zone}
            onOpen={replay}
          />
        )}
      </div>
    </WidgetCard>
  );
}
