// The Dashboard: where the HUD stands (live pill, tables open, notices, set-up steps) over the
// user's results. It asks `dashboard` once for the page ("all" until a period is picked),
// works out the game, currency and period in force from that answer and hands every widget
// its scope on the grid. Edit mode, the layout kept for "Cancel changes" and the dialogs
// live here only; the layout itself is the main window's, saved at every change.
import { Pencil } from 'lucide-react';
import { useCallback, useContext, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import type { Currency } from '../../format/money';
import type { Period } from '../../format/period';
import { useNotes } from '../../hud/notes/useNotes';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { useElementWidth } from '../../kit/useElementWidth';
import { useAsk } from '../../query/useAsk';
import { useDayClock } from '../../query/useClock';
import { DashboardSetupContext } from '../../shell/useDashboardSetup';
import type { OwnBands } from '../../stats/verdict';
import type { WidgetId } from '../catalogue';
import { DashboardGrid } from '../grid/DashboardGrid';
import { AddWidgetsDialog } from '../grid/AddWidgetsDialog';
import { EditBar } from '../grid/EditBar';
import { NARROW_BELOW_PX } from '../layout/geometry';
import { removeWidget, resetLayout, setKeyStats, setKeyStatsSeats, setWidgetSites } from '../layout/operations';
import type { DashboardLayout } from '../layout/types';
import type { DashboardActions, DashboardGame } from '../scope';
import { StatWidgetInputsContext, type StatWidgetInputs } from '../widgets/stats/statWidgetInputs';
import { KeyStatsChooser } from '../widgets/stats/KeyStatsChooser';
import { USUAL_KEY_STATS } from '../widgets/stats/keyStats';
import { WIDGETS } from '../widgets';
import { ChoicesRow } from './ChoicesRow';
import { GetSetUp } from './GetSetUp';
import { LivePill } from './LivePill';
import type { LiveTable } from '../../shell/openTables';
import { livePill } from './liveStatus';
import { AccountNoticeBox, CountryNoticeBox } from './Notices';
import { NoHands, NoGamePlay, NoWidgets } from './EmptyBoxes';
import { choicesInForce, pageBody, readPageAnswer } from './pageChoices';
import { toneVariables } from './pageInputs';
import { TablesOpen } from './TablesOpen';
import { countedSites, WidgetScopes, type PageScope } from './widgetScopes';

export interface DashboardPageProps {
  layout: DashboardLayout;
  // Shows and saves a new layout.
  onLayout: (layout: DashboardLayout) => void;
  // Kept by the main window for the run.
  game: DashboardGame | null;
  onGame: (game: DashboardGame) => void;
  // The `money` settings' currency; none for "auto".
  preferred: Currency | null;
  zone: string;
  // `overlay_status`: the number of tables followed, and the list of them.
  tableCount: number;
  tables: readonly LiveTable[];
  readySites: readonly string[];
  // The ready sites whose client runs now.
  openSites: readonly string[];
  sitesAvailable: readonly string[];
  colors: { cold: string; hot: string };
  ownBands: OwnBands;
  screenNames: readonly { site: string; name: string }[];
  actions: DashboardActions;
  onChangeCountry: () => void;
  onCountryHelp: () => void;
}

const same = (a: DashboardLayout, b: DashboardLayout) => JSON.stringify(a) === JSON.stringify(b);

export function DashboardPage(props: DashboardPageProps) {
  const t = useT();
  const setup = useContext(DashboardSetupContext);
  const clock = useDayClock();
  const { layout, onLayout, actions } = props;
  const [period, setPeriod] = useState<Period | null>(null);
  const [currency, setCurrency] = useState<Currency | null>(null);
  const [editing, setEditing] = useState<DashboardLayout | null>(null);
  const [adding, setAdding] = useState(false);
  const [choosing, setChoosing] = useState(false);
  const [attachWidth, width] = useElementWidth<HTMLDivElement>('dashboard');
  const narrow = width > 0 && width < NARROW_BELOW_PX;

  const askedPeriod = period ?? 'all';
  const asked = useAsk('dashboard', { period: askedPeriod, clock });
  const answer = useMemo(() => (asked === undefined ? null : readPageAnswer(asked)), [asked]);
  const inForce = useMemo(
    () => (answer ? choicesInForce(answer, { game: props.game, currency, period, preferred: props.preferred }, clock) : null),
    [answer, props.game, currency, period, props.preferred, clock],
  );
  const anyPlay = answer !== null && (answer.anyCash || answer.anyTournaments);
  const body = pageBody(answer, inForce, editing !== null, layout.places.length);
  const { notes } = useNotes(true);

  // The newest layout and its saver, for the changes the widgets and the chooser make from
  // callbacks that outlive a drawing.
  const latest = useRef({ layout, onLayout });
  useLayoutEffect(() => {
    latest.current = { layout, onLayout };
  });
  const apply = useCallback((change: (layout: DashboardLayout) => DashboardLayout) => {
    latest.current.onLayout(change(latest.current.layout));
  }, []);
  const [scopes] = useState(() => new WidgetScopes());

  const base = useMemo<PageScope | null>(
    () =>
      inForce && {
        game: inForce.game,
        period: inForce.period,
        askedPeriod,
        money: inForce.money,
        sitesAvailable: props.sitesAvailable,
        clock,
        zone: props.zone,
        screenNames: props.screenNames,
        notes,
        actions,
      },
    [inForce, askedPeriod, props.sitesAvailable, clock, props.zone, props.screenNames, notes, actions],
  );
  // Made again when the scope or a site choice changes, not when widgets move.
  const counted = layout.widgets?.counted;
  const renderWidget = useCallback(
    (widget: WidgetId): ReactNode => {
      const Widget = WIDGETS[widget];
      if (!Widget || !base) return null;
      const changes = {
        changeSites: (id: WidgetId, sites: readonly string[]) => apply((l) => setWidgetSites(l, id, sites)),
        remove: (id: WidgetId) => apply((l) => removeWidget(l, id)),
      };
      return <Widget id={widget} scope={scopes.scopeOf(widget, base, countedSites(counted, widget), changes)} />;
    },
    [base, scopes, counted, apply],
  );

  const gauges = layout.widgets?.statGauges;
  const statInputs = useMemo<StatWidgetInputs>(
    () => ({
      colors: props.colors,
      ownBands: props.ownBands,
      keyStats: gauges?.stats ?? USUAL_KEY_STATS,
      keyStatsSeats: gauges?.seats ?? null,
      setKeyStatsSeats: (seats) => apply((l) => setKeyStatsSeats(l, seats)),
      openKeyStatsChooser: () => setChoosing(true),
    }),
    [props.colors, props.ownBands, gauges, apply],
  );

  const startEditing = () => setEditing(layout);
  const cancelEditing = () => {
    if (editing && !same(editing, layout)) onLayout(editing);
    setEditing(null);
  };
  const openAdding = () => {
    if (editing === null) setEditing(layout);
    setAdding(true);
  };

  const pill = livePill({
    tables: props.tableCount,
    setupSteps: setup.setupSteps,
    accountNotices: setup.accountNotices.length,
    readySites: props.readySites,
    openSites: props.openSites,
  });
  const toolbarShown = anyPlay && (!narrow || editing !== null);

  return (
    <div ref={attachWidth} className="space-y-6 pb-24" style={toneVariables(props.colors)} data-dashboard={body}>
      {anyPlay && <EditBar open={editing !== null} onAddWidgets={openAdding} />}
      <header className="flex flex-wrap items-center gap-3">
        <h1 className="text-2xl font-semibold">{t('Dashboard')}</h1>
        {toolbarShown && (
          <div className="flex flex-wrap items-center gap-2" data-edit-toolbar={editing ? 'editing' : 'off'}>
            {editing === null ? (
              <Button size="sm" variant="ghost" onClick={startEditing}>
                <Pencil size={14} aria-hidden />
                {t('Edit layout')}
              </Button>
            ) : (
              <>
                <Button size="sm" variant="secondary" onClick={() => onLayout(resetLayout(layout))}>
                  {t('Reset layout')}
                </Button>
                <Button size="sm" variant="primary" onClick={() => setEditing(null)}>
                  {t('Done')}
                </Button>
                <Button size="sm" variant="ghost" onClick={cancelEditing}>
                  {t('Cancel changes')}
                </Button>
              </>
            )}
          </div>
        )}
        <div className="ml-auto">
          <LivePill pill={pill} tables={props.tables} count={props.tableCount} />
        </div>
      </header>
      <TablesOpen tables={props.tables} />
      {setup.accountNotices.map((notice) => (
        <AccountNoticeBox
          key={notice.key}
          notice={notice}
          onOpenSites={() => actions.goTo('sites')}
          onHide={() => setup.dismissAccountNotice(notice.key)}
        />
      ))}
      {setup.countryNotices.map((notice) => (
        <CountryNoticeBox
          key={notice.key}
          notice={notice}
          onChangeCountry={props.onChangeCountry}
          onLearnMore={props.onCountryHelp}
          onHide={() => setup.dismissCountryNotice(notice.key)}
        />
      ))}
      <GetSetUp steps={setup.setupSteps} onGo={actions.goTo} />
      {body === 'noHands' && <NoHands onImport={() => actions.goTo('import')} />}
      {inForce && body !== 'noHands' && body !== 'waiting' && (
        <>
          <ChoicesRow inForce={inForce} today={clock.today} onGame={props.onGame} onCurrency={setCurrency} onPeriod={setPeriod} />
          {body === 'noGamePlay' && <NoGamePlay game={inForce.game} />}
          {body === 'noWidgets' && <NoWidgets onAdd={openAdding} />}
          {body === 'grid' && (
            <StatWidgetInputsContext.Provider value={statInputs}>
              <DashboardGrid layout={layout} editing={editing !== null} onLayout={onLayout} renderWidget={renderWidget} />
            </StatWidgetInputsContext.Provider>
          )}
        </>
      )}
      {adding && (
        <StatWidgetInputsContext.Provider value={statInputs}>
          <AddWidgetsDialog layout={layout} onLayout={onLayout} onClose={() => setAdding(false)} renderWidget={renderWidget} />
        </StatWidgetInputsContext.Provider>
      )}
      {choosing && (
        <KeyStatsChooser
          stats={statInputs.keyStats}
          onChange={(stats) => apply((l) => setKeyStats(l, stats))}
          onClose={() => setChoosing(false)}
        />
      )}
    </div>
  );
}
