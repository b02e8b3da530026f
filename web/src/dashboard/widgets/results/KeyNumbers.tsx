// The key numbers: four tiles in a row (one column, two in a small container, four in a wide
// one), without a card, shown even when the period holds nothing; a card with the empty text
// when the game has no play at all.
import { signedAmount, amount } from '../../../format/money';
import { compact, percent, signedFixed, signedPercent, whole } from '../../../format/numbers';
import { minutesText } from '../../../format/dates';
import { useT } from '../../../i18n';
import { useElementWidth } from '../../../kit/useElementWidth';
import type { WidgetProps } from '../../scope';
import { ResultArrow, resultTone } from '../common/ResultArrow';
import { SiteChoice } from '../common/SiteChoice';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { scopeCurrency } from '../common/widgetMoney';
import { cashFigures, netDetail, roiDetail, tournamentFigures, winRateDetail } from './keyNumbers';
import { useLocale, useResultsView } from './useResultsView';

const NONE = '–';

interface TileFigure {
  label: string;
  value: string;
  detail: string;
  sign?: number | null;
}

function Tile({ label, value, detail, sign }: TileFigure) {
  return (
    <div className="rounded-xl border border-line bg-raised p-4" data-key-tile={label}>
      <div className="text-xs font-semibold text-muted">{label}</div>
      <div className={`mt-1 flex items-center gap-1 text-2xl font-semibold tabular-nums ${resultTone(sign)}`}>
        <ResultArrow value={sign} size={18} />
        {value}
      </div>
      <div className="mt-0.5 text-xs text-muted">{detail}</div>
    </div>
  );
}

// 18 rem and 36 rem at 16 px.
const columnsFor = (width: number) => (width >= 768 ? 4 : width >= 420 ? 2 : 1);

export function KeyNumbers({ id, scope }: WidgetProps) {
  const t = useT();
  const { locale } = useLocale();
  const [attach, width] = useElementWidth<HTMLDivElement>();
  const view = useResultsView(scope);
  const title = t('Key numbers');
  if (!view) {
    return (
      <WidgetCard title={title}>
        <WidgetLoading />
      </WidgetCard>
    );
  }
  if (view.noPlay) {
    return (
      <WidgetCard title={title} actions={<SiteChoice id={id} scope={scope} />}>
        <WidgetMessage text={t(view.empty.key, view.empty.values)} />
      </WidgetCard>
    );
  }
  const currency = scopeCurrency(scope);
  let tiles: TileFigure[];
  if (view.tournamentsShown) {
    const f = tournamentFigures(view.tournaments);
    const hands = view.tournaments.reduce((sum, one) => sum + one.hands, 0);
    const money = { cashed: amount(f.cashed, locale, currency), buyIns: amount(f.buyIns, locale, currency) };
    tiles = [
      {
        label: t('Net won'),
        value: signedAmount(f.net, locale, currency),
        sign: f.net,
        detail: f.reEntries > 0 ? t(netDetail(f), { ...money, count: f.reEntries }) : t(netDetail(f), money),
      },
      {
        label: t('ROI'),
        value: f.roi === null ? NONE : signedPercent(f.roi * 100, locale, 0),
        sign: f.roi,
        detail: t(roiDetail(f)),
      },
      {
        label: t('Played'),
        value: whole(f.played, locale),
        detail: t('{{won}} won · {{hands}} hands', { won: whole(f.won, locale), hands: whole(hands, locale) }),
      },
      {
        label: t('In the money'),
        value: f.finished ? percent((f.inTheMoney / f.finished) * 100, locale, 0) : NONE,
        detail: t('{{n}} of {{total}} played to the end', { n: whole(f.finished, locale), total: whole(f.played, locale) }),
      },
    ];
  } else {
    const f = cashFigures(view.sessions);
    tiles = [
      {
        label: t('Net won'),
        value: signedAmount(f.net, locale, currency),
        sign: f.net,
        detail: t('{{count}} sessions', { count: f.sessions }),
      },
      {
        label: t('Win rate'),
        value: f.winRate === null ? NONE : signedFixed(f.winRate, locale, 1),
        sign: f.winRate,
        detail: t(winRateDetail(f)),
      },
      { label: t('Hands'), value: compact(f.hands, locale), detail: t('played') },
      { label: t('Time played'), value: minutesText(f.minutes, t), detail: t('at the tables') },
    ];
  }
  return (
    <section ref={attach} aria-label={view.tournamentsShown ? t('Tournaments') : t('Cash games')} data-key-numbers="">
      <div className="mb-2 flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold text-muted">{view.tournamentsShown ? t('Tournaments') : t('Cash games')}</h3>
        <SiteChoice id={id} scope={scope} />
      </div>
      <div className="grid gap-4" style={{ gridTemplateColumns: `repeat(${columnsFor(width)}, minmax(0, 1fr))` }}>
        {tiles.map((tile) => (
          <Tile key={tile.label} {...tile} />
        ))}
      </div>
    </section>
  );
}
