// An open session: where and when it was played, its figures, the save of its hand history,
// and its hands under their own filter bar (no Period; Stakes only when it had several stakes,
// Source when it holds imported hands), in the hand table with its pager. A hand clicked opens
// the replay window with the session's hands in the order shown.
import { ReactNode, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { ArrowLeft, X } from 'lucide-react';
import { minutesText } from '../../format/dates';
import { whole } from '../../format/numbers';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { msg } from '../../i18n/msg';
import { Button } from '../../kit/Button';
import { Delayed } from '../../kit/Delayed';
import { logFailure } from '../../platform/logging';
import type { DayClock } from '../../query/clock';
import { dataVersion } from '../../query/dataVersion';
import { queryLayer, useAskOutcome } from '../../query/useAsk';
import { handRefOf, type HandRef, type HandSite } from '../../shell/handRefs';
import { openReplayWindow } from '../../shell/replayWindow';
import { useRestrictions } from '../../shell/restrictions';
import { useUserSites } from '../../shell/userSites';
import { ColumnsMenu } from '../ColumnsMenu';
import { ExportButton } from '../ExportButton';
import { WINAMAX_BLOCKED } from '../exportRules';
import { emptyHandFilter, isCleared, HAND_FILTER_DEFAULTS, type HandFilter } from '../filters/filterRules';
import { FilterBar } from '../filters/FilterBar';
import { filterForClients, withoutPlayerWhilePlaying } from '../filters/forClients';
import type { ChosenColumn } from '../handColumns';
import type { HandOrder, HandRow, HandsPageAnswer } from '../handRows';
import { HandTable, type OpenHow } from '../HandTable';
import { Pager } from '../Pager';
import { saveSessionHistories } from './saveHistories';
import { SAVE_ONE } from './sessionTicks';
import { usePagedAsk } from './usePagedAsk';
import { bbPer100Text, resultText, sessionPlace, sessionSizes, sessionStakes, timeSpan, type SessionRow } from './sessionRows';

export const SESSION_HANDS_PAGE = 20;
const SAVE_SESSION_TITLE = msg('Every hand of this session, as {{site}} wrote them, in one .txt file');
const REPLAY_LIST_LIMIT = 1000;

export interface SessionDetailProps {
  id: number;
  // The players count of the sessions filter, copied into the hands' filter.
  players: string;
  zone: string;
  clock: DayClock;
  columns: readonly ChosenColumn[];
  onColumns: (columns: ChosenColumn[]) => void;
  // "Close" beside the list; "Back" over it on a narrow page.
  layout: 'beside' | 'over';
  onClose: () => void;
}

export function SessionDetail(props: SessionDetailProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const userSites = useUserSites();
  const [filter, setFilter] = useState<HandFilter>(() => ({ ...emptyHandFilter(), players: props.players }));
  const [order, setOrder] = useState<HandOrder>('newest');
  const [requested, setPage] = useState(0);
  const session = useAskOutcome<SessionRow | null>('session', { id: props.id }, 0, 'Could not read the session');
  const row = session.answer ?? null;

  const sent = withoutPlayerWhilePlaying(filterForClients(filter, restrictions, userSites), restrictions);
  const listArgs = { filter: sent, order, within: props.id, clock: props.clock };
  const hands = usePagedAsk<HandsPageAnswer>('handsPage', listArgs, requested, SESSION_HANDS_PAGE, 'Could not list the hands');
  const { answer, page } = hands;
  const changeFilter = (next: HandFilter) => {
    setFilter(next);
    setPage(0);
  };
  const changeOrder = (next: HandOrder) => {
    setOrder(next);
    setPage(0);
  };

  const replay = (hand: HandRow, how: OpenHow) => {
    const target: HandRef = { site: hand.site as HandSite, id: hand.id };
    queryLayer
      .fetch('handIds', { ...listArgs, limit: REPLAY_LIST_LIMIT }, dataVersion.snapshot().version)
      .then(
        (ids) => (Array.isArray(ids) ? ids.map(handRefOf).filter((ref): ref is HandRef => ref !== null) : [target]),
        (error: unknown) => {
          logFailure('Could not list the hands to replay', error);
          return [target];
        },
      )
      .then((list) => openReplayWindow(target, list, how === 'fullScreen'))
      .catch((error: unknown) => logFailure('Could not open the replay window', error));
  };

  const forbidden =
    row !== null && ((row.site === 'ggpoker' && restrictions.ggpokerOpen) || (row.site === 'partypoker' && restrictions.partypokerOpen));
  const closeButton =
    props.layout === 'beside' ? (
      <Button size="sm" variant="ghost" icon={<X size={14} aria-hidden />} onClick={props.onClose} data-session-close>
        {t('Close')}
      </Button>
    ) : (
      <Button size="sm" variant="ghost" icon={<ArrowLeft size={14} aria-hidden />} onClick={props.onClose} data-session-back>
        {t('Back')}
      </Button>
    );

  if (!row || forbidden)
    return (
      <div className="flex flex-col gap-3" data-session-detail={props.id}>
        <div>{closeButton}</div>
        {!row && !session.failed && session.answer === undefined && (
          <Delayed>
            <p className="text-sm text-muted">{t('Reading your hands…')}</p>
          </Delayed>
        )}
      </div>
    );

  const cash = row.tournament === null;
  const result = resultText(row, locale);
  const someLeftOut = answer !== undefined && answer.total < answer.all;
  return (
    <div className="flex min-w-0 flex-col gap-4" data-session-detail={props.id} data-site={row.site}>
      <header className="flex flex-wrap items-start gap-3">
        {props.layout === 'over' && closeButton}
        <div className="min-w-0 flex-1">
          <h2 className="truncate text-lg font-semibold" data-session-title>
            {sessionPlace(row, t)}
          </h2>
          <p className="text-sm text-muted tabular-nums" data-session-span>
            {timeSpan(row, locale, props.zone)}
          </p>
        </div>
        {row.site !== 'ggpoker' && (
          <span data-session-save>
            <ExportButton
              look={{
                label: { key: SAVE_ONE },
                title: [row.site === 'winamax' ? { key: WINAMAX_BLOCKED } : { key: SAVE_SESSION_TITLE, site: siteName(row.site) }],
                disabled: row.site === 'winamax',
              }}
              onExport={() => saveSessionHistories([row.id], props.clock.today)}
            />
          </span>
        )}
        <ColumnsMenu columns={props.columns} onChange={props.onColumns} />
        {props.layout === 'beside' && closeButton}
      </header>
      <dl className="flex flex-wrap gap-x-8 gap-y-2 rounded-lg border border-line bg-raised px-4 py-3" data-session-figures>
        <Figure label={t('Hands')} value={whole(row.hands, locale)} />
        <Figure label={t('Time')} value={minutesText(row.durationMinutes, t)} />
        {cash ? (
          <Figure label={t('Tables')} value={whole(row.tables.length, locale)} />
        ) : (
          <Figure label={t('Buy-in')} value={row.tournament?.buyIn ?? ''} />
        )}
        {cash && <Figure label="bb/100" value={bbPer100Text(row, locale)} />}
        <Figure
          label={t('Result')}
          value={<span className={result.sign > 0 ? 'text-emerald-500' : result.sign < 0 ? 'text-negative' : ''}>{result.text}</span>}
        />
        <div className="ml-auto">
          {cash ? (
            <Figure label={t('Stakes')} value={[sessionStakes(row, locale), sessionSizes(row, t)].filter(Boolean).join(' · ')} />
          ) : (
            <Figure label={t('Table size')} value={sessionSizes(row, t)} />
          )}
        </div>
      </dl>
      <FilterBar
        variant="hands"
        filter={filter}
        onChange={changeFilter}
        today={props.clock.today}
        stakes={row.stakes.length > 1 ? (answer?.stakes ?? []) : []}
        sites={userSites}
        showSource={answer?.anyImported ?? false}
        showGame={false}
        showPeriod={false}
      />
      {answer === undefined ? (
        <Delayed>
          <p className="text-sm text-muted">{t('Reading your hands…')}</p>
        </Delayed>
      ) : answer.total === 0 ? (
        <div className="flex flex-col items-center gap-2 py-10 text-center" data-empty="no-hands-match">
          <h3 className="font-semibold">{t('No hands match.')}</h3>
          <p className="text-sm text-muted">{t("None of this session's hands pass the filters above.")}</p>
          {!isCleared(filter, HAND_FILTER_DEFAULTS) && (
            <Button size="sm" onClick={() => changeFilter(emptyHandFilter())}>
              {t('Clear filters')}
            </Button>
          )}
        </div>
      ) : (
        <>
          <HandTable
            rows={answer.hands}
            order={order}
            onOrder={changeOrder}
            columns={props.columns}
            shownCurrency={answer.shownCurrency}
            zone={props.zone}
            onOpen={replay}
          />
          <Pager
            page={page}
            size={SESSION_HANDS_PAGE}
            total={answer.total}
            noun={someLeftOut ? 'matchingHands' : 'hands'}
            onPage={setPage}
          />
        </>
      )}
    </div>
  );
}

function Figure({ label, value }: { label: string; value: ReactNode }) {
  return (
    <div className="flex flex-col">
      <dt className="text-xs text-muted">{label}</dt>
      <dd className="font-semibold tabular-nums">{value}</dd>
    </div>
  );
}
