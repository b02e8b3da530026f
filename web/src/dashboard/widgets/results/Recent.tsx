// The latest sessions or tournaments of the period, newest first, as many as fit (at least 6
// sessions or 8 tournaments, at most 30); a row opens its session.
import { Ticket, Trophy } from 'lucide-react';
import type { ReactNode } from 'react';
import { minutesText, shortDay } from '../../../format/dates';
import { amount, signedAmount } from '../../../format/money';
import { signedFixed, whole } from '../../../format/numbers';
import { tournamentName } from '../../../format/tournamentName';
import { bbPer100, sessionSizes, sessionStakes } from '../../../hands/sessions/sessionRows';
import { siteName } from '../../../hud/sites';
import { useT } from '../../../i18n';
import { Tooltip } from '../../../kit/Tooltip';
import type { WidgetProps } from '../../scope';
import { SignedFigure } from '../common/ResultArrow';
import { SiteChoice } from '../common/SiteChoice';
import { fittedRowProps, useFittingRows } from '../common/useFittingRows';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { buyInText, tournamentNet, type CashSession, type TournamentPlayed } from './dashboardAnswer';
import { OpenRow } from './OpenRow';
import { placeOrdinal } from './ordinal';
import { useLocale, useResultsView } from './useResultsView';

export const RECENT_CAP = 30;
const MIN_SESSIONS = 6;
const MIN_TOURNAMENTS = 8;
const SESSION_ROW_PX = 36;
const TOURNAMENT_ROW_PX = 48;
const HEAD_PX = 28;
const NONE = '–';

function Head({ names }: { names: string[] }) {
  return (
    <thead className="text-left text-xs text-muted" style={{ height: HEAD_PX }}>
      <tr>
        {names.map((name, i) => (
          <th key={name} className={`px-1 font-medium ${i > 1 ? 'text-right' : ''}`}>
            {name}
          </th>
        ))}
      </tr>
    </thead>
  );
}

function SessionRows({
  rows,
  shown,
  locale,
  zone,
  onOpen,
}: {
  rows: CashSession[];
  shown: number;
  locale: string;
  zone: string;
  onOpen: (id: number) => void;
}) {
  const t = useT();
  return (
    <>
      {rows.map((row, i) => {
        const rate = bbPer100(row);
        return (
          <OpenRow key={row.id} title={t('Open this session')} onOpen={() => onOpen(row.id)} {...fittedRowProps(i, shown)}>
            <td className="px-1 whitespace-nowrap" style={{ height: SESSION_ROW_PX }}>
              {shortDay(row.startedMs, locale, zone)}
            </td>
            <td className="max-w-0 truncate px-1">
              {[siteName(row.site), sessionStakes(row, locale), sessionSizes(row, t)].filter(Boolean).join(' · ')}
            </td>
            <td className="px-1 text-right">{whole(row.tables.length, locale)}</td>
            <td className="px-1 text-right">{whole(row.hands, locale)}</td>
            <td className="px-1 text-right whitespace-nowrap">{minutesText(row.durationMinutes, t)}</td>
            <td className="px-1 text-right">{rate === null ? NONE : signedFixed(rate, locale, 1)}</td>
            <td className="px-1 text-right whitespace-nowrap">
              <SignedFigure text={signedAmount(row.net, locale, row.netCurrency)} sign={row.netBb} />
            </td>
          </OpenRow>
        );
      })}
    </>
  );
}

function PlaceCell({ one, language }: { one: TournamentPlayed; language: string }) {
  const t = useT();
  if (one.place === null) {
    return <Tooltip content={t('The hands do not say where it ended')}>{one.finished ? t('Out') : NONE}</Tooltip>;
  }
  const inMoney = one.finished && (one.place === 1 || (one.prizeCents ?? 0) > 0);
  return (
    <span className="inline-flex items-center justify-end gap-1">
      {inMoney && (
        <span className="font-semibold text-positive" aria-label={t('In the money')} title={t('In the money')}>
          $
        </span>
      )}
      {one.place === 1 && <Trophy size={13} className="text-amber-500" aria-hidden />}
      {placeOrdinal(one.place, language)}
    </span>
  );
}

function receivedCell(one: TournamentPlayed, locale: string, t: ReturnType<typeof useT>): ReactNode {
  const currency = one.currency;
  if (one.prizeUnknown) {
    const text = one.bountiesCents > 0 ? t('{{money}} + prize', { money: amount(one.bountiesCents, locale, currency) }) : t('prize');
    return <Tooltip content={t('Prize unknown: turn on “Save My Tournament Summaries” in PokerStars to read it.')}>{text}</Tooltip>;
  }
  const received = (one.prizeCents ?? 0) + one.bountiesCents;
  return received === 0 ? NONE : amount(received, locale, currency);
}

function TournamentRows({
  rows,
  shown,
  locale,
  language,
  onOpen,
  zone,
}: {
  rows: TournamentPlayed[];
  shown: number;
  locale: string;
  language: string;
  zone: string;
  onOpen: (id: number) => void;
}) {
  const t = useT();
  return (
    <>
      {rows.map((one, i) => {
        const net = tournamentNet(one);
        const buyIn = buyInText(one, locale);
        return (
          <OpenRow key={one.id} title={t('Open this tournament')} onOpen={() => onOpen(one.sessionId)} {...fittedRowProps(i, shown)}>
            <td className="px-1 whitespace-nowrap" style={{ height: TOURNAMENT_ROW_PX }}>
              {shortDay(one.startedMs, locale, zone)}
            </td>
            <td className="max-w-0 px-1">
              <div className="truncate">
                <Tooltip content={t('Tournament #{{id}}', { id: String(one.tournamentId) })}>
                  {tournamentName(one.title, one.tournamentId, t)}
                </Tooltip>
              </div>
              <div className="truncate text-xs text-muted">
                {siteName(one.site)} · {buyIn}
                {one.entries > 1 && (
                  <Tooltip content={t('Entered again after being knocked out: each entry is a buy-in')}>{` × ${one.entries}`}</Tooltip>
                )}
              </div>
            </td>
            <td className="px-1 text-right">{whole(one.hands, locale)}</td>
            <td className="px-1 text-right whitespace-nowrap">{minutesText(one.durationMinutes, t)}</td>
            <td className="px-1 text-right whitespace-nowrap">
              <PlaceCell one={one} language={language} />
            </td>
            <td className="px-1 text-right whitespace-nowrap">{receivedCell(one, locale, t)}</td>
            <td className="px-1 text-right whitespace-nowrap">
              {one.prizeUnknown ? (
                <Ticket size={16} className="ml-auto text-positive" role="img" aria-label={t('A win, prize not known')} />
              ) : net === null ? (
                NONE
              ) : (
                <SignedFigure text={signedAmount(net, locale, one.currency)} sign={net} />
              )}
            </td>
          </OpenRow>
        );
      })}
    </>
  );
}

// The card with its list box, measured so that as many rows show as fit.
function RecentCard({
  title,
  choice,
  total,
  tournaments,
  children,
}: {
  title: string;
  choice: ReactNode;
  total: number;
  tournaments: boolean;
  children: (shown: number) => ReactNode;
}) {
  const t = useT();
  const { locale } = useLocale();
  const listed = Math.min(total, RECENT_CAP);
  // The box holds the column heads too.
  const { box, style, shown } = useFittingRows<HTMLDivElement>(
    listed,
    tournaments ? MIN_TOURNAMENTS : MIN_SESSIONS,
    tournaments ? TOURNAMENT_ROW_PX : SESSION_ROW_PX,
    HEAD_PX,
  );
  return (
    <WidgetCard
      title={title}
      actions={
        <>
          {shown < total && (
            <span className="text-xs text-muted" data-recent-limit="">
              {t('Latest {{limit}} of {{total}}', { limit: whole(shown, locale), total: whole(total, locale) })}
            </span>
          )}
          {choice}
        </>
      }
    >
      <div ref={box} style={style}>
        {children(shown)}
      </div>
    </WidgetCard>
  );
}

export function Recent({ id, scope }: WidgetProps) {
  const t = useT();
  const { locale, language } = useLocale();
  const view = useResultsView(scope);
  const tournaments = scope.game === 'tournaments';
  const title = tournaments ? t('Recent tournaments') : t('Recent sessions');
  const choice = <SiteChoice id={id} scope={scope} />;
  if (!view) {
    return (
      <WidgetCard title={title} actions={choice}>
        <WidgetLoading />
      </WidgetCard>
    );
  }
  const total = tournaments ? view.tournaments.length : view.sessions.length;
  if (total === 0) {
    return (
      <WidgetCard title={title} actions={choice}>
        <WidgetMessage text={t(view.empty.key, view.empty.values)} />
      </WidgetCard>
    );
  }
  const onOpen = scope.actions.openSession;
  return (
    <RecentCard title={title} choice={choice} total={total} tournaments={tournaments}>
      {(shown) => (
        <table className="w-full table-fixed text-sm tabular-nums">
          {tournaments ? (
            <>
              <Head names={[t('Date'), t('Tournament'), t('Hands'), t('Time'), t('Place'), t('Received'), t('Result')]} />
              <tbody>
                <TournamentRows
                  rows={view.tournaments.slice(0, RECENT_CAP)}
                  shown={shown}
                  locale={locale}
                  language={language}
                  zone={scope.zone}
                  onOpen={onOpen}
                />
              </tbody>
            </>
          ) : (
            <>
              <Head names={[t('Date'), t('Game'), t('Tables'), t('Hands'), t('Time'), t('bb/100'), t('Result')]} />
              <tbody>
                <SessionRows
                  rows={[...view.sessions].reverse().slice(0, RECENT_CAP)}
                  shown={shown}
                  locale={locale}
                  zone={scope.zone}
                  onOpen={onOpen}
                />
              </tbody>
            </>
          )}
        </table>
      )}
    </RecentCard>
  );
}
