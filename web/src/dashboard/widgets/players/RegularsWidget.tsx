// "Regulars": the players met most often over all time on the widget's sites, most hands
// together first, without the user; each row names the player (with a mark when a note is
// kept on them), the hands together, the day last seen and, when wide enough, VPIP, PFR and
// 3-Bet in the HUD's colours. A row opens the player on the Players page.
import { StickyNote } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { whole } from '../../../format/numbers';
import { noteKey } from '../../../hud/notes/noteKey';
import { confidenceStyle } from '../../../hud/StatValue';
import { statDef, statName } from '../../../hud/stats';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { LinkButton } from '../../../kit/Button';
import { useElementWidth } from '../../../kit/useElementWidth';
import { PlayerName } from '../../../players/PlayerName';
import { StatCell } from '../../../players/PlayerTableRow';
import { readPlayersPage, type PlayerRow } from '../../../players/playerRecords';
import { lastSeenDay } from '../../../players/seenTimes';
import { useAsk } from '../../../query/useAsk';
import { settledOf } from '../../../stats/settled';
import { counterOf } from '../../../stats/statRecords';
import type { WidgetProps } from '../../scope';
import { useStatWidgetInputs, type StatWidgetInputs } from '../stats/statWidgetInputs';
import { SiteChoice } from '../common/SiteChoice';
import { fittedRowProps, useFittingRows } from '../common/useFittingRows';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { openOnKeys } from './openKeys';
import { regularColumns, regularRows, regularsArgs, REGULARS_MIN_ROWS, type RegularColumns } from './regularsRules';

const ROW_PX = 36;

function gridOf(columns: RegularColumns): string {
  return ['minmax(7rem, 1fr)', '4.5rem', ...(columns.lastSeen ? ['6.5rem'] : []), ...columns.stats.map(() => '3.25rem')].join(' ');
}

function Heads({ columns }: { columns: RegularColumns }) {
  const t = useT();
  return (
    <div
      role="row"
      className="grid items-center gap-2 border-b border-line px-2 pb-1.5 text-xs text-muted"
      style={{ gridTemplateColumns: gridOf(columns) }}
    >
      <span role="columnheader">{t('Player')}</span>
      <span role="columnheader" className="text-right">
        {t('Hands')}
      </span>
      {columns.lastSeen && (
        <span role="columnheader" className="text-right" title={t('When you last played with them')}>
          {t('Last seen')}
        </span>
      )}
      {columns.stats.map((stat) => {
        const def = statDef(stat)!;
        return (
          <span key={stat} role="columnheader" className="text-right" title={statName(def, t)}>
            {def.label}
          </span>
        );
      })}
    </div>
  );
}

function Regular({
  row,
  index,
  shown,
  columns,
  hasNote,
  zone,
  locale,
  stats,
  onOpen,
}: {
  row: PlayerRow;
  index: number;
  shown: number;
  columns: RegularColumns;
  hasNote: boolean;
  zone: string;
  locale: string;
  stats: StatWidgetInputs;
  onOpen: (row: PlayerRow) => void;
}) {
  const t = useT();
  const hidden = fittedRowProps(index, shown);
  return (
    <div
      role="row"
      tabIndex={hidden['aria-hidden'] ? -1 : 0}
      title={t('{{name}}: on the Players page', { name: row.name })}
      className="group grid cursor-pointer items-center gap-2 rounded px-2 text-sm outline-none hover:bg-line/30 focus-visible:bg-line/30"
      style={{ gridTemplateColumns: gridOf(columns), height: ROW_PX, ...hidden.style }}
      aria-hidden={hidden['aria-hidden']}
      onClick={() => onOpen(row)}
      onKeyDown={openOnKeys(() => onOpen(row))}
      data-regular={index}
    >
      <span role="cell" className="flex min-w-0 items-center gap-1.5">
        <PlayerName name={row.name} label={null} you={false} avatarSize={22} />
        {hasNote && (
          <span role="img" aria-label={t('Has a note')} title={t('Has a note')} className="shrink-0 text-accent" data-note-mark="">
            <StickyNote size={14} aria-hidden />
          </span>
        )}
      </span>
      <span role="cell" className="text-right tabular-nums">
        {whole(row.counters.hands, locale)}
      </span>
      {columns.lastSeen && (
        <span role="cell" className="text-right tabular-nums text-muted">
          {lastSeenDay(row.lastSeen, locale, zone) ?? '–'}
        </span>
      )}
      {columns.stats.map((stat) => {
        const pair = counterOf(row.counters, stat);
        return (
          <span key={stat} role="cell" className="text-right">
            <span style={confidenceStyle(settledOf(statDef(stat)!, pair))}>
              <StatCell stat={stat} pair={pair} colors={stats.colors} ownBands={stats.ownBands} seats={null} locale={locale} />
            </span>
          </span>
        );
      })}
    </div>
  );
}

export function RegularsWidget({ id, scope }: WidgetProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const stats = useStatWidgetInputs();
  const answer = useAsk('playersPage', regularsArgs(scope.game, scope.sites, scope.screenNames));
  const page = answer === undefined ? null : readPlayersPage(answer);
  const rows = page ? regularRows(page.players, scope.screenNames) : [];
  const { box, style, shown } = useFittingRows(rows.length, REGULARS_MIN_ROWS, ROW_PX);
  const [measure, width] = useElementWidth<HTMLDivElement>('dashboard-regulars');
  const columns = regularColumns(width);
  const open = (row: PlayerRow) => scope.actions.openPlayer(row.site, row.name);

  const actions = (
    <>
      <span className="text-xs text-muted">{t('All time')}</span>
      <SiteChoice id={id} scope={scope} />
      <LinkButton onClick={() => scope.actions.goTo('players')} data-widget-link="players">
        {t('All players')}
      </LinkButton>
    </>
  );
  // The list box is there from the first drawing on, so that it is measured.
  const listed = rows.length > 0;
  return (
    <WidgetCard title={t('Regulars')} actions={actions}>
      <div
        ref={measure}
        role={listed ? 'table' : undefined}
        aria-label={listed ? t('Regulars') : undefined}
        className="flex min-h-0 flex-1 flex-col"
      >
        {listed && <Heads columns={columns} />}
        <div
          ref={box}
          style={listed ? style : undefined}
          role={listed ? 'rowgroup' : undefined}
          className={listed ? '' : 'flex flex-1 flex-col'}
        >
          {!page ? (
            <WidgetLoading />
          ) : !listed ? (
            <WidgetMessage text={t('No players yet: everyone you play with shows up here.')} />
          ) : (
            <>
              {rows.map((row, index) => (
                <Regular
                  key={`${row.site}/${row.name}`}
                  row={row}
                  index={index}
                  shown={shown}
                  columns={columns}
                  hasNote={Boolean(scope.notes?.[noteKey(row.site, row.name)])}
                  zone={scope.zone}
                  locale={locale}
                  stats={stats}
                  onOpen={open}
                />
              ))}
            </>
          )}
        </div>
      </div>
    </WidgetCard>
  );
}
