// Best and worst: the best and worst session or tournament of the period, the longest winning
// run, the current run, and the biggest pots won and lost (one hand of each of two hand lists,
// replayed on a click).
import type { ReactNode } from 'react';
import { shortDay } from '../../../format/dates';
import { cardsText } from '../../../format/cards';
import { signedAmount, type Currency } from '../../../format/money';
import { signed, whole } from '../../../format/numbers';
import { playedAtInstant } from '../../../format/zones';
import type { HandRow, HandsPageAnswer } from '../../../hands/handRows';
import { sessionStakes } from '../../../hands/sessions/sessionRows';
import { siteName } from '../../../hud/sites';
import { useT } from '../../../i18n';
import { useAsk } from '../../../query/useAsk';
import { useElementWidth } from '../../../kit/useElementWidth';
import { isHandSite } from '../../../shell/handRefs';
import type { WidgetProps, WidgetScope } from '../../scope';
import { ResultArrow, resultTone } from '../common/ResultArrow';
import { widgetHandFilter } from '../common/scopeFilters';
import { SiteChoice } from '../common/SiteChoice';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { scopeCurrency } from '../common/widgetMoney';
import { buyInText } from './dashboardAnswer';
import { placeOrdinal } from './ordinal';
import { currentRunText, recordEntries, records, type RecordEntry } from './records';
import { useLocale, useResultsView } from './useResultsView';

const NONE = '–';
const PENDING = '…';
const TILE_PX = 180;

function Tile({
  label,
  value,
  detail,
  tone,
  arrow,
  onClick,
  title,
  name,
}: {
  label: string;
  value: ReactNode;
  detail: string;
  tone?: number | null;
  arrow?: number | null;
  onClick?: () => void;
  title?: string;
  name?: string;
}) {
  const inner = (
    <>
      <span className="block text-xs font-semibold text-muted">{label}</span>
      <span className={`mt-1 flex items-center gap-1 text-lg font-semibold tabular-nums ${resultTone(tone)}`}>
        <ResultArrow value={arrow} />
        {value}
      </span>
      <span className="block truncate text-xs text-muted">{detail}</span>
    </>
  );
  const box = 'rounded-lg border border-line p-3 text-left';
  return onClick ? (
    <button type="button" className={`${box} hover:border-muted`} onClick={onClick} title={title} aria-label={name} data-record={label}>
      {inner}
    </button>
  ) : (
    <div className={box} data-record={label}>
      {inner}
    </div>
  );
}

function useBiggestPot(scope: WidgetScope, order: 'biggestWins' | 'biggestLosses'): HandRow | null | undefined {
  const answer = useAsk<HandsPageAnswer>('handsPage', { filter: widgetHandFilter(scope), order, page: 0, size: 1, clock: scope.clock });
  if (!answer) return undefined;
  const hand = answer.hands?.[0];
  const net = hand?.hero?.net ?? 0;
  return hand && (order === 'biggestWins' ? net > 0 : net < 0) ? hand : null;
}

function PotTile({ scope, order }: { scope: WidgetScope; order: 'biggestWins' | 'biggestLosses' }) {
  const t = useT();
  const { locale } = useLocale();
  const hand = useBiggestPot(scope, order);
  const label = order === 'biggestWins' ? t('Biggest pot won') : t('Biggest pot lost');
  if (hand === undefined) return <Tile label={label} value={PENDING} detail={t('Reading your hands…')} />;
  if (hand === null || !hand.hero) {
    return (
      <Tile
        label={label}
        value={NONE}
        detail={order === 'biggestWins' ? t('No pot won in this period') : t('No pot lost in this period')}
      />
    );
  }
  const net = hand.hero.net;
  const bb = `${signed(hand.bigBlind > 0 ? net / hand.bigBlind : 0, locale, 1)} bb`;
  const money = hand.currency ? signedAmount(net, locale, hand.currency) : t('{{money}} chips', { money: signedAmount(net, locale, null) });
  const day = shortDay(playedAtInstant(hand.playedAt), locale, scope.zone);
  const cards = cardsText(hand.hero.cards);
  return (
    <Tile
      label={label}
      value={
        <>
          <span className="font-mono">{cards}</span> {bb}
        </>
      }
      tone={net}
      detail={[money, day, siteName(hand.site)].join(' · ')}
      title={t('Replay this hand')}
      name={t('{{label}}: {{bb}}, {{money}}, {{day}}. Replay it', { label, bb, money, day })}
      onClick={() => scope.actions.replayHands([{ site: isHandSite(hand.site) ? hand.site : null, id: hand.id }])}
    />
  );
}

function entryDetail(entry: RecordEntry, locale: string, language: string, zone: string): string {
  const date = shortDay(entry.startMs, locale, zone);
  if (entry.session) return [date, sessionStakes(entry.session, locale), siteName(entry.session.site)].join(' · ');
  const one = entry.tournament;
  if (!one) return date;
  const buyIn = buyInText(one, locale);
  return [date, buyIn, ...(one.place !== null ? [placeOrdinal(one.place, language)] : [])].join(' · ');
}

export function Records({ id, scope }: WidgetProps) {
  const t = useT();
  const { locale, language } = useLocale();
  const [attach, width] = useElementWidth<HTMLDivElement>();
  const view = useResultsView(scope, scope.period);
  const tournaments = scope.game === 'tournaments';
  const actions = (
    <>
      <WidgetLink to="sessions" actions={scope.actions} />
      <SiteChoice id={id} scope={scope} />
    </>
  );
  const title = t('Best and worst');
  if (!view) {
    return (
      <WidgetCard title={title} actions={actions}>
        <WidgetLoading />
      </WidgetCard>
    );
  }
  const entries = recordEntries(view.sessions, view.tournaments);
  if (!entries.length) {
    return (
      <WidgetCard title={title} actions={actions}>
        <WidgetMessage text={tournaments ? t('No tournaments in this period.') : t('No sessions in this period.')} />
      </WidgetCard>
    );
  }
  const currency: Currency | null = scopeCurrency(scope);
  const found = records(entries);
  const money = (net: number, entry?: RecordEntry) =>
    signedAmount(net, locale, entry?.session ? entry.session.netCurrency : (entry?.tournament?.currency ?? currency));
  const open = (entry: RecordEntry) => () => scope.actions.openSession(entry.sessionId);
  const openTitle = tournaments ? t('Open this tournament') : t('Open this session');
  // An entry's tile, opening its session; without an entry "–" and `none`.
  const entryTile = (key: string, label: string, entry: RecordEntry | null, none: string) =>
    entry ? (
      <Tile
        key={key}
        label={label}
        value={money(entry.net, entry)}
        tone={entry.net}
        detail={entryDetail(entry, locale, language, scope.zone)}
        onClick={open(entry)}
        title={openTitle}
      />
    ) : (
      <Tile key={key} label={label} value={NONE} detail={none} />
    );
  const tiles: ReactNode[] = [];
  if (found.only) {
    tiles.push(
      entryTile('only', tournaments ? t('The only tournament in this period') : t('The only session in this period'), found.only, ''),
    );
  } else {
    const noneWon =
      found.unknownWins > 0
        ? t('Only wins whose prize is not in the hands')
        : tournaments
          ? t('no tournament won in this period')
          : t('no session won in this period');
    tiles.push(
      entryTile('best', tournaments ? t('Best tournament') : t('Best session'), found.best, noneWon),
      entryTile(
        'worst',
        tournaments ? t('Worst tournament') : t('Worst session'),
        found.worst,
        tournaments ? t('no tournament lost in this period') : t('no session lost in this period'),
      ),
    );
  }
  tiles.push(
    found.longestWinning === 0 ? (
      <Tile
        key="longest"
        label={t('Longest winning run')}
        value={t('None')}
        detail={tournaments ? t('no tournament won in this period') : t('no session won in this period')}
      />
    ) : (
      <Tile
        key="longest"
        label={t('Longest winning run')}
        value={
          tournaments
            ? t('{{count}} tournaments', { count: found.longestWinning })
            : t('{{count}} sessions', { count: found.longestWinning })
        }
        detail={t('won in a row, of {{played}} played', { played: whole(found.entries, locale) })}
      />
    ),
  );
  if (found.current) {
    const arrow = found.current.outcome === 'won' ? 1 : found.current.outcome === 'lost' ? -1 : 0;
    tiles.push(
      <Tile
        key="current"
        label={t('Current run')}
        value={whole(found.current.count, locale)}
        arrow={arrow}
        tone={arrow}
        detail={t(currentRunText(found.current))}
      />,
    );
  }
  tiles.push(<PotTile key="won" scope={scope} order="biggestWins" />, <PotTile key="lost" scope={scope} order="biggestLosses" />);
  const columns = Math.max(1, Math.min(6, Math.floor((width || TILE_PX) / TILE_PX)));
  return (
    <WidgetCard title={title} actions={actions}>
      <div ref={attach} className="grid gap-3" style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }}>
        {tiles}
      </div>
    </WidgetCard>
  );
}
