// The Sessions page: the user's sessions one page at a time under the sessions filter bar,
// sorted by a column, ticked across pages to save their hand histories in one file, and
// opened with their figures and hands: beside the list from 1,400 pixels, else over it with a
// "Back". Another page may open it on a session.
import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { X } from 'lucide-react';
import { effectiveZone } from '../../format/zones';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { whole } from '../../format/numbers';
import { Button } from '../../kit/Button';
import { Delayed } from '../../kit/Delayed';
import { EmptyState } from '../../kit/EmptyState';
import { useDayClock } from '../../query/useClock';
import type { Settings } from '../../query/settings';
import { useRestrictions } from '../../shell/restrictions';
import { useUserSites } from '../../shell/userSites';
import { useBoxSize } from '../../table/useBoxSize';
import { saveHandListColumns } from '../ColumnsMenu';
import { emptySessionFilter, isCleared, SESSION_FILTER_DEFAULTS, type SessionFilter } from '../filters/filterRules';
import { FilterBar } from '../filters/FilterBar';
import { filterForClients, forbiddenNotice, forbiddenSites } from '../filters/forClients';
import { readHandListColumns, type ChosenColumn } from '../handColumns';
import { ExportButton } from '../ExportButton';
import { ForbiddenNotice } from '../HandsStates';
import { Pager } from '../Pager';
import { saveSessionHistories } from './saveHistories';
import { SessionDetail } from './SessionDetail';
import { SessionList } from './SessionList';
import { FIRST_SESSION_ORDER, type SessionOrder, type SessionRow, type SessionsPageAnswer } from './sessionRows';
import { saveButton, shownTicks, toggleTick, togglePage, withoutStale } from './sessionTicks';
import { staleTicks, useSessionTicks } from './useSessionTicks';
import { usePagedAsk } from './usePagedAsk';

export const SESSIONS_PAGE_SIZE = 20;
// From this width the open session stands beside the list.
export const TWO_COLUMNS_FROM = 1400;
// The gap between the two columns (gap-8).
const COLUMN_GAP = 32;

export interface SessionsPageProps {
  settings: Settings;
  // A session to open at once (the "open a session" jump).
  openSession?: number | null;
  onNavigate: (target: string) => void;
}

export function SessionsPage(props: SessionsPageProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const userSites = useUserSites();
  const clock = useDayClock();
  const zone = effectiveZone(props.settings.timeZone);
  const [filter, setFilter] = useState<SessionFilter>(emptySessionFilter);
  const [order, setOrder] = useState<SessionOrder>(FIRST_SESSION_ORDER);
  const [requested, setPage] = useState(0);
  const [open, setOpen] = useState<number | null>(props.openSession ?? null);
  const [columns, setColumns] = useState<ChosenColumn[]>(() => readHandListColumns(props.settings.handList));
  const [ticks, setTicks] = useSessionTicks();
  const box = useRef<HTMLDivElement>(null);
  const measured = useBoxSize(box);
  const width = measured?.width ?? 0;
  const wide = width >= TWO_COLUMNS_FROM;

  // A session asked by another page opens, also when the page is shown already.
  const [openedFor, setOpenedFor] = useState(props.openSession);
  if (props.openSession !== openedFor) {
    setOpenedFor(props.openSession);
    if (props.openSession !== undefined && props.openSession !== null) setOpen(props.openSession);
  }

  const notice = forbiddenNotice(filter, restrictions);
  const sent = filterForClients(filter, restrictions, userSites);
  const listed = usePagedAsk<SessionsPageAnswer>(
    'sessionsPage',
    notice ? null : { filter: sent, order, clock },
    requested,
    SESSIONS_PAGE_SIZE,
    'Could not list the sessions',
  );
  const { answer, failed, page } = listed;

  const changeFilter = (next: SessionFilter) => {
    setFilter(next);
    setPage(0);
  };
  const changeOrder = (next: SessionOrder) => {
    setOrder(next);
    setPage(0);
  };
  const changeColumns = (next: ChosenColumn[]) => {
    setColumns(next);
    void saveHandListColumns(next);
  };

  const forbidden = forbiddenSites(restrictions);
  const selected = shownTicks(ticks, forbidden);
  const save = saveButton(selected);
  // Checked once more just before saving: a tick that names another session now is dropped.
  const saveTicked = async () => {
    const stale = await staleTicks(selected);
    if (stale.length > 0) setTicks((now) => withoutStale(now, stale));
    const ids = saveButton(withoutStale(selected, stale))?.ids ?? [];
    if (ids.length === 0) return false;
    return saveSessionHistories(ids, clock.today);
  };

  const rows = answer?.sessions ?? [];
  const list = (
    <div className="flex min-w-0 flex-col gap-4" data-sessions-list>
      <header className="flex flex-wrap items-center gap-3">
        <h1 className="text-2xl font-semibold">{t('Sessions')}</h1>
        {answer && answer.total < answer.all && (
          <span className="text-sm text-muted" data-sessions-count>
            {t('{{total}} of {{all}} match', { total: whole(answer.total, locale), all: whole(answer.all, locale) })}
          </span>
        )}
        <div className="ml-auto flex flex-wrap items-center gap-2">
          {selected.length > 0 && (
            <Button size="sm" variant="ghost" icon={<X size={14} aria-hidden />} onClick={() => setTicks([])} data-clear-ticks>
              {t('Clear {{count}} selected', { count: selected.length })}
            </Button>
          )}
          {save && (
            <span data-save-ticked>
              <ExportButton look={save} onExport={saveTicked} />
            </span>
          )}
        </div>
      </header>
      <FilterBar
        variant="sessions"
        filter={filter}
        onChange={changeFilter}
        today={clock.today}
        stakes={answer?.stakes ?? []}
        buyIns={answer?.buyIns ?? []}
        sites={userSites}
        showGame={(answer?.anyTournament ?? false) && (answer?.anyCash ?? false)}
      />
      {notice ? (
        <ForbiddenNotice site={notice} />
      ) : answer === undefined ? (
        !failed && (
          <Delayed>
            <p className="text-sm text-muted" data-empty="reading">
              {t('Reading your hands…')}
            </p>
          </Delayed>
        )
      ) : answer.all === 0 ? (
        <div data-empty="no-sessions">
          <EmptyState
            title={t('No sessions yet')}
            text={t(
              'Sessions are made from your hands: cash play on one site, in one kind of money, without a break of more than half an hour; or one tournament. Once hands come in, they show up here.',
            )}
            actions={
              <Button size="sm" onClick={() => props.onNavigate('hands')}>
                {t('Hands')}
              </Button>
            }
          />
        </div>
      ) : answer.total === 0 ? (
        <div className="flex flex-col items-center gap-2 py-10 text-center" data-empty="no-sessions-match">
          <h2 className="font-semibold">{t('No sessions match.')}</h2>
          {!isCleared(filter, SESSION_FILTER_DEFAULTS) && (
            <>
              <p className="text-sm text-muted">{t('None of your sessions pass the filters above.')}</p>
              <Button size="sm" onClick={() => changeFilter(emptySessionFilter())}>
                {t('Clear filters')}
              </Button>
            </>
          )}
        </div>
      ) : (
        <>
          <SessionList
            rows={rows}
            width={wide ? (width - COLUMN_GAP) / 2 : width}
            order={order}
            onOrder={changeOrder}
            zone={zone}
            ticks={ticks}
            onTick={(row: SessionRow) => setTicks((now) => toggleTick(now, row))}
            onTickPage={() => setTicks((now) => togglePage(now, rows))}
            openId={open}
            onOpen={(row) => setOpen(row.id)}
          />
          <Pager page={page} size={SESSIONS_PAGE_SIZE} total={answer.total} noun="sessions" onPage={setPage} />
        </>
      )}
    </div>
  );

  const detail =
    open !== null ? (
      <SessionDetail
        key={open}
        id={open}
        players={filter.players}
        zone={zone}
        clock={clock}
        columns={columns}
        onColumns={changeColumns}
        layout={wide ? 'beside' : 'over'}
        onClose={() => setOpen(null)}
      />
    ) : null;

  return (
    // The list and the open session keep their places in both layouts, so that a change of
    // width draws them again rather than anew.
    // Nothing is drawn in the box before its width is known: the layout and the columns depend on it.
    <div
      ref={box}
      className={`w-full ${wide ? 'grid grid-cols-2 gap-8' : ''}`}
      data-sessions-page
      data-layout={measured === null ? undefined : wide ? 'two-columns' : 'one-column'}
    >
      {measured !== null && (wide || !detail) && list}
      {measured !== null && (wide || detail) && (
        <div className="min-w-0" data-session-over={wide ? undefined : true}>
          {detail ?? <PickASession />}
        </div>
      )}
    </div>
  );
}

// The right column with no session open.
function PickASession() {
  const t = useT();
  return (
    <div className="flex h-full items-center justify-center rounded-lg border border-dashed border-line" data-empty="pick-a-session">
      <div>
        <EmptyState
          title={t('Pick a session')}
          subtitle={t('Choose one from the list')}
          text={t('Its hands are dealt out here: the cards you held, where you sat and how each one went. Click a hand to replay it.')}
        />
      </div>
    </div>
  );
}
