// The Hands page: the user's hands a page at a time under the filter bar, sorted by a header
// the user picks; a hand replayed beside the list when the content area is wide enough for
// the split view (20 rows a page), else in the replay window (10 rows); the listed hands
// exported as text. Other pages open it on a filter, and on a hand.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { effectiveZone } from '../format/zones';
import { whole } from '../format/numbers';
import { usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import type { Settings } from '../query/settings';
import { isPlainObject } from '../query/jsonValues';
import { useAskOutcome } from '../query/useAsk';
import { useDayClock } from '../query/useClock';
import { sameHand, type HandRef } from '../shell/handRefs';
import type { PageOptions } from '../shell/navigationTargets';
import { openReplayWindow } from '../shell/replayWindow';
import { useRestrictions } from '../shell/restrictions';
import { saveFile } from '../shell/sharing';
import { useUserSites } from '../shell/userSites';
import { useBoxSize } from '../table/useBoxSize';
import { ColumnsMenu, saveHandListColumns } from './ColumnsMenu';
import { ExportButton } from './ExportButton';
import { exportHands } from './exportHands';
import { exportButton, exportSites } from './exportRules';
import { FilterBar } from './filters/FilterBar';
import { handFilterOf, type HandFilter } from './filters/filterRules';
import { filterForClients, forbiddenNotice, withoutPlayerWhilePlaying } from './filters/forClients';
import { fullWidth, readHandListColumns, type ChosenColumn } from './handColumns';
import { HandReplay, PickAHand } from './HandReplay';
import { tournamentTitleOf, type HandOrder, type HandRow, type HandsPageAnswer } from './handRows';
import { ForbiddenNotice, NoHands, NoneMatch, Waiting } from './HandsStates';
import { HandTable, type OpenHow } from './HandTable';
import { Pager } from './Pager';
import { clampPage, pageOfRow } from './paging';
import { SplitView } from './SplitView';
import { replayList, splitNeeds } from './splitRules';

export const REPLAY_LIST_LIMIT = 1000;
const WIDE_ROWS = 20;
const NARROW_ROWS = 10;
// Before the page is measured: the window less the navigation and the content's padding.
const GUESSED_FRAME = 304;

export interface HandsPageProps {
  settings: Settings;
  onSettings: (change: (settings: Settings) => Settings) => void;
  options: PageOptions | null;
  onNavigate: (target: string) => void;
}

interface OpenHand {
  ref: HandRef;
  // Counts the openings, so that the replayer starts over on each.
  request: number;
}

export function HandsPage({ settings, onSettings, options, onNavigate }: HandsPageProps) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const userSites = useUserSites();
  const clock = useDayClock();
  const zone = useMemo(() => effectiveZone(settings.timeZone), [settings.timeZone]);

  const [chosenFilter, setFilterOnly] = useState<HandFilter>(() => handFilterOf(options?.handsFilter));
  const [order, setOrderOnly] = useState<HandOrder>('newest');
  // The first row the user paged to, kept with the filter and order it belongs to.
  const [first, setFirst] = useState(0);
  const setFilter = useCallback((next: HandFilter) => {
    setFilterOnly(next);
    setFirst(0);
  }, []);
  const setOrder = useCallback((next: HandOrder) => {
    setOrderOnly(next);
    setFirst(0);
  }, []);
  // An opponent named in the filter goes while any client runs: the bar is given the filter
  // without it, so that every change writes it back without it.
  const filter = useMemo(() => withoutPlayerWhilePlaying(chosenFilter, restrictions), [chosenFilter, restrictions]);

  const columns = useMemo(() => readHandListColumns(settings.handList), [settings.handList]);
  const changeColumns = (next: ChosenColumn[]) => {
    onSettings((s) => ({ ...s, handList: { ...(isPlainObject(s.handList) ? s.handList : {}), columns: next } }));
    void saveHandListColumns(next);
  };

  const root = useRef<HTMLDivElement>(null);
  const box = useBoxSize(root);
  const width = box?.width ?? Math.max(0, (typeof window === 'undefined' ? 0 : window.innerWidth) - GUESSED_FRAME);
  const listWidth = fullWidth(columns);
  const wide = width >= splitNeeds(listWidth);
  const size = wide ? WIDE_ROWS : NARROW_ROWS;

  const sent = useMemo(() => filterForClients(filter, restrictions, userSites), [filter, restrictions, userSites]);
  const notice = forbiddenNotice(filter, restrictions);
  // The page asked for; when hands went meanwhile and it is past the last page, the last page
  // is asked for and shown instead.
  const requested = Math.floor(first / size);
  const args = notice ? null : { filter: sent, order, page: requested, size, clock };
  const asked = useAskOutcome<HandsPageAnswer>('handsPage', args, 0, 'Could not list the hands');
  const askedTotal = asked.answer?.total ?? 0;
  const page = args && askedTotal > 0 ? clampPage(requested, askedTotal, size) : requested;
  const again = useAskOutcome<HandsPageAnswer>(
    'handsPage',
    args && page !== requested ? { ...args, page } : null,
    0,
    'Could not list the hands',
  );
  const { answer, failed } = page !== requested ? again : asked;

  // The hand beside the list and its replay list: the one hand until `hand_ids` answers with it.
  const [open, setOpen] = useState<OpenHand | null>(() => (options?.hand ? { ref: options.hand, request: 0 } : null));
  const idsArgs = open && wide && !notice ? { filter: sent, order, limit: REPLAY_LIST_LIMIT, clock } : null;
  const ids = useAskOutcome<HandRef[]>('handIds', idsArgs, 0, 'Could not list the hands to replay');
  const list = useMemo(() => (open ? replayList(open.ref, ids.answer) : []), [open, ids.answer]);

  const openInWindow = useCallback(
    async (ref: HandRef, fullscreen: boolean) => {
      let refs: HandRef[] = [ref];
      try {
        refs = await callCommand<HandRef[]>('hand_ids', { filter: sent, order, limit: REPLAY_LIST_LIMIT, clock });
      } catch (error) {
        logFailure('Could not list the hands to replay', error);
      }
      await openReplayWindow(ref, refs, fullscreen).catch((error) => logFailure('Could not open the replay window', error));
    },
    [sent, order, clock],
  );
  // A hand handed over on a window too narrow to show it beside the list opens on its own.
  const handedOver = useRef(options?.hand ?? null);
  useEffect(() => {
    const ref = handedOver.current;
    if (!ref || box === null) return;
    handedOver.current = null;
    if (!wide) void openInWindow(ref, false);
  }, [box, wide, openInWindow]);

  const openRow = (row: HandRow, how: OpenHow) => {
    const ref: HandRef = { site: row.site as HandRef['site'], id: row.id };
    if (how === 'beside' && wide) setOpen((before) => ({ ref, request: (before?.request ?? 0) + 1 }));
    else void openInWindow(ref, how === 'fullScreen');
  };
  // Stepping to another hand moves the pages to the one that holds it.
  const step = (to: HandRef) => {
    setOpen((before) => ({ ref: to, request: (before?.request ?? 0) + 1 }));
    const at = list.findIndex((ref) => sameHand(ref, to));
    if (at >= 0 && ids.answer === list) setFirst(pageOfRow(at, size) * size);
  };

  const clientsNow = useRef(restrictions);
  useEffect(() => {
    clientsNow.current = restrictions;
  });
  const look = answer && !notice ? exportButton(answer.total, exportSites(filter, userSites), restrictions) : null;
  const runExport = () =>
    exportHands(
      { filter: sent, order, clock },
      { call: (command, a) => callCommand(command, a), save: saveFile, clients: () => clientsNow.current, t, locale },
    );

  let body;
  if (notice) body = restrictions.stillChecking ? <Waiting text={t('Checking…')} /> : <ForbiddenNotice site={notice} />;
  else if (!answer)
    body = failed ? (
      <p className="py-16 text-center text-sm text-muted">{t('The hands could not be read.')}</p>
    ) : (
      <Waiting text={t('Reading your hands…')} />
    );
  else if (answer.all === 0) body = <NoHands onNavigate={onNavigate} onSettings={onSettings} />;
  else if (answer.total === 0) body = <NoneMatch />;
  else
    body = (
      <div className="flex flex-col gap-3">
        <HandTable
          rows={answer.hands}
          order={order}
          onOrder={setOrder}
          columns={columns}
          shownCurrency={answer.shownCurrency}
          zone={zone}
          openHand={wide ? (open?.ref ?? null) : null}
          onOpen={openRow}
        />
        <Pager page={page} size={size} total={answer.total} noun="hands" onPage={(p) => setFirst(p * size)} />
      </div>
    );

  const noHandsAtAll = answer?.all === 0 && !notice;
  const listColumn = (
    <div className="flex flex-col gap-4">
      {!noHandsAtAll && (
        <FilterBar
          variant="hands"
          filter={filter}
          onChange={setFilter}
          stakes={answer?.stakes ?? []}
          sites={userSites}
          showSource={answer?.anyImported ?? false}
          showGame={(answer?.anyTournament ?? false) && (answer?.anyCash ?? false)}
          tournamentTitle={tournamentTitleOf(answer)}
          today={clock.today}
        />
      )}
      <section className="rounded-lg border border-line bg-surface p-4" aria-labelledby="hands-title">
        <header className="mb-2 flex flex-wrap items-center gap-3">
          <h1 id="hands-title" className="text-xl font-semibold">
            {t('Hands')}
          </h1>
          {answer && !notice && answer.total < answer.all && (
            <span className="text-sm text-muted" data-hands-match>
              {t('{{total}} of {{all}} match', { total: whole(answer.total, locale), all: whole(answer.all, locale) })}
            </span>
          )}
          <div className="ml-auto flex items-center gap-2">
            {look && <ExportButton look={look} onExport={runExport} />}
            {!noHandsAtAll && <ColumnsMenu columns={columns} onChange={changeColumns} />}
          </div>
        </header>
        {body}
      </section>
    </div>
  );

  return (
    <div
      ref={root}
      className={wide ? 'h-full min-h-[40rem]' : ''}
      data-hands-page
      data-layout={wide ? 'split' : 'narrow'}
      data-split-needs={splitNeeds(listWidth)}
      data-page-size={size}
      data-page-number={page}
    >
      {wide ? (
        <SplitView
          width={width}
          listWidth={listWidth}
          list={listColumn}
          side={
            open ? (
              <HandReplay
                target={open.ref}
                list={list}
                request={open.request}
                settings={settings}
                onSettings={onSettings}
                zone={zone}
                onStep={step}
                onFullScreen={() =>
                  void openReplayWindow(open.ref, list, true).catch((error) => logFailure('Could not open the replay window', error))
                }
                onClose={() => setOpen(null)}
              />
            ) : (
              <PickAHand />
            )
          }
        />
      ) : (
        listColumn
      )}
    </div>
  );
}
