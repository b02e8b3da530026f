// The Players page: the opponents met on the sites that keep them, a page of 100 at a time in a
// windowed table under the search and the filters, and the opened player in a panel docked
// beside the list from a page width of 1,400 pixels (else a drawer). Labels and notes come from
// the window's stores; any change of them, of the query or of the hands asks the list again.
// The keys ↑ ↓ Enter Esc and / move through it.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { Search } from 'lucide-react';
import { usePlayerLabels } from '../hud/labels';
import { noteKey } from '../hud/notes/noteKey';
import { useNotes } from '../hud/notes/useNotes';
import { bandsForSize, type StatKey } from '../hud/stats';
import { tableSize } from '../format/money';
import { whole } from '../format/numbers';
import { effectiveZone } from '../format/zones';
import { useTranslation } from 'react-i18next';
import { numberLocale } from '../i18n/languages';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Delayed } from '../kit/Delayed';
import { EmptyState } from '../kit/EmptyState';
import { TextField } from '../kit/Fields';
import { KeyCap } from '../kit/KeyCap';
import { useElementWidth } from '../kit/useElementWidth';
import { isDesktop } from '../platform/desktop';
import type { Settings } from '../query/settings';
import { useDataVersion } from '../query/useAsk';
import { useRestrictions } from '../shell/restrictions';
import { useUserSites } from '../shell/userSites';
import { StatColors } from '../stats/StatColors';
import { StatExplainer } from '../stats/StatExplainer';
import { useThemeColors } from '../stats/themeColors';
import type { ChosenTones } from '../stats/toneColors';
import type { OwnBands } from '../stats/verdict';
import { FullProfile } from './FullProfile';
import { rowAt } from './listPages';
import { drawnRows, movedRow, pagesOf, scrollToShow } from './listWindow';
import { keyAction, keyTarget } from './pageKeys';
import { shownColumns } from './playerColumns';
import { PlayerPanel } from './PlayerPanel';
import type { PlayerRow } from './playerRecords';
import { PlayersFilters } from './PlayersFilters';
import { filtersSet, FIRST_CHOICES, listChange, listKey, nextSort, playersQuery, type ListKey, type PlayersChoices } from './playersQuery';
import { readPlayersColors, savePlayersColors } from './playersSettings';
import { HEAD_HEIGHT, PlayersTable } from './PlayersTable';
import type { Named } from './rowPlace';
import { rowOfPlayer } from './rowPlace';
import type { PlayersMemory } from './usePlayersMemory';
import { usePlayersList } from './usePlayersList';

export const SEARCH_DELAY_MS = 200;
export const WIDE_PAGE = 1400;

const COLORS_TEXT = 'The colors of the players’ stats, here and in each player’s profile. The HUD keeps its own, in Customize HUD.';

export interface PlayersPageProps {
  startPlayer: Named | null;
  settings: Settings;
  onSettings: (change: (settings: Settings) => Settings) => void;
  ownBands: OwnBands;
  memory: PlayersMemory;
  // The Hands page, filtered when a filter is given.
  onShowHands: (filter: Record<string, unknown> | null) => void;
}

function KeysHint() {
  const t = useT();
  return (
    <p className="flex flex-wrap items-center gap-x-3 gap-y-1 text-xs text-muted" data-keys-hint="">
      <span>
        <KeyCap>↑</KeyCap>
        <KeyCap>↓</KeyCap> {t('move')}
      </span>
      <span>
        <KeyCap>Enter</KeyCap> {t('open')}
      </span>
      <span>
        <KeyCap>Esc</KeyCap> {t('close')}
      </span>
      <span>
        <KeyCap>/</KeyCap> {t('search')}
      </span>
    </p>
  );
}

export function PlayersPage({ startPlayer, settings, onSettings, ownBands, memory, onShowHands }: PlayersPageProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const clientOpen = restrictions.anyClientOpen;
  const desktop = isDesktop();
  const labelsStore = usePlayerLabels(true);
  const labelsShown = desktop && !clientOpen;
  const labels = labelsShown ? labelsStore.labels : null;
  const { notes, save } = useNotes(true, true);
  const userSites = useUserSites();
  const { version } = useDataVersion();
  const zone = useMemo(() => effectiveZone(settings.timeZone), [settings.timeZone]);
  const theme = useThemeColors();

  const [choices, setChoices] = useState<PlayersChoices>(FIRST_CHOICES);
  const [typed, setTyped] = useState('');
  const [colors, setColors] = useState<ChosenTones>(() => readPlayersColors(settings.players));
  const [active, setActive] = useState<number | null>(null);
  const [opened, setOpened] = useState<Named | null>(startPlayer);
  const [profile, setProfile] = useState<PlayerRow | null>(null);
  const [explained, setExplained] = useState<StatKey | null>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const [viewHeight, setViewHeight] = useState<number | null>(null);
  const scroller = useRef<HTMLDivElement>(null);
  const searchBox = useRef<HTMLInputElement>(null);
  const [pageRef, pageWidth] = useElementWidth<HTMLDivElement>('players-page');
  const [tableRef, tableWidth] = useElementWidth<HTMLDivElement>('players-table');
  const seats = memory.seats;

  // The search is sent 200 ms after the last keystroke.
  useEffect(() => {
    const timer = setTimeout(() => setChoices((c) => (c.search === typed.trim() ? c : { ...c, search: typed.trim() })), SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [typed]);

  const query = useMemo(() => playersQuery(choices, labelsShown, labelsStore.labels), [choices, labelsShown, labelsStore.labels]);
  // Nothing is asked before the notes and (where kept) the labels are read: they are in the key.
  const ready = notes !== null && (!desktop || labelsStore.labels !== null);
  const key = useMemo(
    () => (ready ? listKey(query, seats, notes, labelsStore.labels, version) : null),
    [ready, query, seats, notes, labelsStore.labels, version],
  );
  const request = useMemo(() => (key ? { key: key.key, query, seats, version } : null), [key, query, seats, version]);

  const total = memory.pages.shown?.total ?? 0;
  const drawn = drawnRows(scrollTop, viewHeight, total);
  const wanted = pagesOf(drawn.first, Math.max(drawn.last, drawn.first + 1), memory.pages.pageSize);
  const { shown, ask } = usePlayersList(memory.pages, request, wanted);

  // A new query scrolls to the top and clears the active row; any new key asks again.
  const lastKey = useRef<ListKey | null>(null);
  useLayoutEffect(() => {
    if (!key) return;
    const change = listChange(lastKey.current, key);
    lastKey.current = key;
    if (change.toTop) {
      scroller.current?.scrollTo({ top: 0 });
      setScrollTop(0);
      setActive(null);
    }
  }, [key]);

  useEffect(() => {
    const element = scroller.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setViewHeight(Math.max(0, element.clientHeight - HEAD_HEIGHT)));
    observer.observe(element);
    return () => observer.disconnect();
  });

  const first = shown?.first ?? null;
  const everyone = first?.shelves.everyone ?? 0;
  const noPlayersAtAll = first !== null && everyone === 0 && choices.minHands === 0 && seats === null && choices.site === null;
  const wide = pageWidth >= WIDE_PAGE && !noPlayersAtAll;
  const place = opened ? rowOfPlayer(shown, opened, active, drawn) : null;

  const change = useCallback((patch: Partial<PlayersChoices>) => setChoices((c) => ({ ...c, ...patch })), []);
  const clearFilters = () => {
    setTyped('');
    setChoices((c) => ({ ...c, search: '', withNote: false, label: null, minHands: 0, site: null }));
  };
  const open = (index: number, row: PlayerRow) => {
    setActive(index);
    setOpened({ site: row.site, name: row.name });
  };

  // The arrows: the next or previous row becomes active once it is read (its page is asked).
  const move = (by: 1 | -1) => {
    const from = active ?? place;
    const index = movedRow(from, by, total);
    if (index === null) return;
    ask([Math.floor(index / memory.pages.pageSize)]);
    const row = rowAt(shown, index);
    if (!row) return;
    setActive(index);
    if (opened || wide) setOpened({ site: row.site, name: row.name });
    const element = scroller.current;
    if (element) {
      const to = scrollToShow(index, element.scrollTop, element.clientHeight, HEAD_HEIGHT);
      if (to !== null) element.scrollTo({ top: to });
    }
  };

  const onKeyDown = (event: KeyboardEvent) => {
    const target = event.target instanceof Element ? event.target : null;
    const action = keyAction({
      key: event.key,
      handled: event.defaultPrevented,
      inDialog: (target?.closest('[role="dialog"]') ?? document.querySelector('[aria-modal="true"]')) !== null,
      modified: event.ctrlKey || event.metaKey || event.altKey,
      target: keyTarget(target, searchBox.current),
      playerOpen: opened !== null,
    });
    if (action === null) return;
    if (action === 'closePlayer') setOpened(null);
    else if (action === 'leaveSearch') searchBox.current?.blur();
    else if (action === 'toSearch') searchBox.current?.focus();
    else if (action === 'next' || action === 'previous') {
      if (target === searchBox.current) searchBox.current?.blur();
      move(action === 'next' ? 1 : -1);
    } else if (action === 'open') {
      const row = active === null ? null : rowAt(shown, active);
      if (!row) return;
      setOpened({ site: row.site, name: row.name });
    } else return;
    event.preventDefault();
  };
  const keys = useRef(onKeyDown);
  useLayoutEffect(() => {
    keys.current = onKeyDown;
  });
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => keys.current(event);
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  const saveNote = useCallback((text: string) => (opened ? save(opened.site, opened.name, text) : Promise.resolve(null)), [opened, save]);
  const changeColors = (next: ChosenTones) => {
    setColors(next);
    void savePlayersColors(next).then((saved) => saved && onSettings((s) => ({ ...s, players: saved.players })));
  };
  const note = opened ? (notes?.[noteKey(opened.site, opened.name)] ?? null) : null;
  const filtersOn = filtersSet(choices, typed);

  let body;
  if (!shown) {
    body = (
      <Delayed>
        <p className="py-10 text-center text-sm text-muted">{t('Counting your hands…')}</p>
      </Delayed>
    );
  } else if (noPlayersAtAll) {
    body = (
      <EmptyState
        title={t('No players yet')}
        text={t('Everyone you play with shows up here, with their stats, once your hands are in.')}
        actions={
          <Button variant="primary" onClick={() => onShowHands(null)}>
            {t('Go to Hands')}
          </Button>
        }
      />
    );
  } else if (shown.total === 0 && seats !== null && everyone === 0 && choices.minHands === 0) {
    body = (
      <div className="flex flex-col items-center gap-3 py-10" data-no-players-at={seats}>
        <p className="text-sm text-muted">{t('No players at {{size}} tables: you have no hands there.', { size: tableSize(seats, t) })}</p>
        <Button onClick={() => memory.onSeats(null)}>{t('Show all tables')}</Button>
      </div>
    );
  } else if (shown.total === 0) {
    body = (
      <div className="flex flex-col items-center gap-3 py-10" data-no-match="">
        <p className="text-sm text-muted">{t('No players match.')}</p>
        {filtersOn && <Button onClick={clearFilters}>{t('Clear filters')}</Button>}
      </div>
    );
  }

  const panel = (
    <PlayerPanel
      docked={wide}
      opened={opened}
      onClose={() => setOpened(null)}
      place={place}
      total={total}
      onPrevious={() => move(-1)}
      onNext={() => move(1)}
      labels={desktop ? labelsStore : undefined}
      labelsShown={labelsShown}
      clientOpen={clientOpen}
      note={note}
      saveNote={saveNote}
      screenNames={settings.screenNames}
      colors={colors}
      ownBands={ownBands}
      seats={seats}
      zone={zone}
      onExplain={setExplained}
      onFullProfile={setProfile}
      onHands={() => opened && onShowHands({ player: opened.name, site: opened.site })}
      onTournament={(tournamentId) => opened && onShowHands({ tournamentId, site: opened.site })}
    />
  );

  return (
    <div ref={pageRef} className="flex h-full min-h-[32rem] flex-col gap-4" data-players-page="" data-wide={wide || undefined}>
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-semibold">{t('Players')}</h1>
          <p className="text-sm text-muted" data-players-heading="">
            {first ? t('{{n}} players you have played with', { n: whole(everyone, locale), count: everyone }) : t('Counting your hands…')}
          </p>
        </div>
        <div className="flex items-center gap-2">
          <StatColors value={colors} onChange={changeColors} text={COLORS_TEXT} />
          <TextField
            ref={searchBox}
            icon={<Search size={16} />}
            className="w-72"
            aria-label={t('Search names and notes')}
            placeholder={t('Search names and notes')}
            spellCheck={false}
            autoComplete="off"
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
            trailing={<KeyCap>/</KeyCap>}
            data-players-search=""
          />
        </div>
      </header>
      {!noPlayersAtAll && (
        <PlayersFilters
          choices={choices}
          onChange={change}
          seats={seats}
          onSeats={memory.onSeats}
          first={first}
          userSites={userSites}
          labels={labels}
          labelsShown={labelsShown}
          clientOpen={clientOpen}
          filtersOn={filtersOn}
          onClear={clearFilters}
        />
      )}
      <div className="flex min-h-0 flex-1 gap-4">
        <div ref={tableRef} className="flex min-w-0 flex-1 flex-col gap-2">
          {body ?? (
            <>
              <PlayersTable
                ref={scroller}
                columns={shownColumns(tableWidth)}
                list={shown}
                drawn={drawn}
                sort={choices.sort}
                descending={choices.descending}
                onSort={(sort) => change(nextSort(choices, sort))}
                labels={labels}
                notes={notes}
                screenNames={settings.screenNames}
                colors={colors}
                ownBands={ownBands}
                seats={seats}
                active={active}
                opened={opened}
                onPick={open}
                zone={zone}
                onScroll={setScrollTop}
              />
              <KeysHint />
            </>
          )}
        </div>
        {!noPlayersAtAll && (wide || opened) && panel}
      </div>
      {profile && (
        <FullProfile
          row={profile}
          you={settings.screenNames.includes(profile.name)}
          colors={colors}
          ownBands={ownBands}
          seats={seats}
          clientOpen={clientOpen}
          zone={zone}
          note={notes?.[noteKey(profile.site, profile.name)] ?? null}
          saveNote={(text) => save(profile.site, profile.name, text)}
          onExplain={setExplained}
          onClose={() => setProfile(null)}
          covered={explained !== null}
        />
      )}
      <StatExplainer
        stat={explained}
        bands={bandsForSize(ownBands, seats)}
        colors={{ cold: colors.cold ?? theme.cold, hot: colors.hot ?? theme.hot }}
        onClose={() => setExplained(null)}
      />
    </div>
  );
}
