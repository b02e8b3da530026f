// The 13 × 13 grid of starting hands, each square coloured by the chosen metric, with the
// hand's name and (outside the compact form) its number. A click chooses a hand, dealt or
// not; resting on a dealt hand shows its numbers. Used by the Hand matrix page and, compact,
// by the dashboard.
import { useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Tip } from '../../hud/StatTip';
import { useT } from '../../i18n';
import { useElementWidth } from '../../kit/useElementWidth';
import { numberLocale } from '../../i18n/languages';
import { signed, whole } from '../../format/numbers';
import { useThemeColors } from '../themeColors';
import { MATRIX_HANDS } from './handNames';
import { HandResult, MatrixMetric, MatrixResults, metricValue, wonShare } from './matrixResults';
import { squareColors } from './squareColors';

function squareNumber(metric: MatrixMetric, result: HandResult, locale: string): string {
  return metric === 'dealt' ? `×${whole(result.dealt, locale)}` : signed(metricValue(metric, result), locale, 1);
}

function HoverCard({ hand, result, locale }: { hand: string; result: HandResult | undefined; locale: string }) {
  const t = useT();
  if (!result) return <div>{t('{{hand}}: never dealt', { hand })}</div>;
  return (
    <>
      <div className="font-semibold">{hand}</div>
      <div>{t('Dealt {{dealt}} ×, won {{won}}%', { dealt: whole(result.dealt, locale), won: wonShare(result) })}</div>
      <div>
        {t('{{total}} bb in all, {{each}} bb a hand', {
          total: signed(result.netBb, locale, 1),
          each: signed(result.netBb / result.dealt, locale, 1),
        })}
      </div>
    </>
  );
}

export function HandGrid({
  results,
  metric,
  chosen,
  onChoose,
  compact = false,
}: {
  results: MatrixResults;
  metric: MatrixMetric;
  chosen: string | null;
  onChoose: (hand: string) => void;
  compact?: boolean;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const theme = useThemeColors();
  const colors = useMemo(() => squareColors(metric, results, theme), [metric, results, theme]);
  // The squares' names, the same whatever the colouring: made once per answer, not per switch.
  const labels = useMemo(
    () =>
      new Map(
        MATRIX_HANDS.flat().map((hand) => {
          const result = results.get(hand);
          const label = result
            ? t('{{hand}}: dealt {{count}} times, {{bb}} big blinds', { hand, count: result.dealt, bb: signed(result.netBb, locale, 1) })
            : t('{{hand}}: never dealt', { hand });
          return [hand, label];
        }),
      ),
    [results, t, locale],
  );
  const [hovered, setHovered] = useState<{ hand: string; at: HTMLElement } | null>(null);
  const [grid, width] = useElementWidth<HTMLDivElement>();
  const gap = compact ? 1 : 3;
  return (
    <div
      ref={grid}
      role="grid"
      aria-label={t('Starting hands')}
      className="flex w-full select-none flex-col"
      style={{ gap, fontSize: compact && width > 0 ? Math.max(6, width / 13 / 3) : undefined }}
      data-hand-grid={metric}
      onPointerLeave={() => setHovered(null)}
    >
      {MATRIX_HANDS.map((row, r) => (
        <div key={r} role="row" className="grid" style={{ gap, gridTemplateColumns: 'repeat(13, minmax(0, 1fr))' }}>
          {row.map((hand) => {
            const result = results.get(hand);
            const selected = hand === chosen;
            return (
              <div
                key={hand}
                role="gridcell"
                aria-label={labels.get(hand)}
                aria-selected={selected}
                tabIndex={selected || (chosen === null && hand === 'AA') ? 0 : -1}
                data-hand={hand}
                className={`flex aspect-square cursor-pointer flex-col items-center justify-center overflow-hidden rounded leading-tight ${
                  result ? '' : 'border border-line text-muted'
                } ${selected ? 'ring-2 ring-accent ring-offset-1 ring-offset-surface' : ''}`}
                style={{ background: colors.get(hand) ?? 'rgb(var(--surface))' }}
                onClick={() => onChoose(hand)}
                onKeyDown={(event) => {
                  if (event.key === 'Enter' || event.key === ' ') {
                    event.preventDefault();
                    onChoose(hand);
                  }
                }}
                onPointerEnter={(event) => setHovered({ hand, at: event.currentTarget })}
              >
                <span className={compact ? 'font-semibold' : 'text-xs font-semibold'}>{hand}</span>
                {!compact && result && <span className="text-[10px] tabular-nums opacity-80">{squareNumber(metric, result, locale)}</span>}
              </div>
            );
          })}
        </div>
      ))}
      {hovered && (
        <Tip anchor={hovered.at}>
          <HoverCard hand={hovered.hand} result={results.get(hovered.hand)} locale={locale} />
        </Tip>
      )}
    </div>
  );
}
