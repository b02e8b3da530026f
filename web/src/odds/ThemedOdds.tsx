// The six themed designs: the renderer's look of that id (felt, rail, glow and colours, light
// or dark), ten fixed seats, each player's chances in the design's style (a badge, a filling
// bar or a big number) and a line of the hand made and the outs.
import { CSSProperties, useRef } from 'react';
import { chanceText } from '../equity/odds';
import { useT } from '../i18n';
import { oddsLook, useBoxSize, type OddsLookName, type OddsLookStyle, type OddsResultStyle } from '../table';
import { madeName, resultOf, type CalculatorView } from './calculatorView';
import { chanceLine } from './CasinoOdds';
import { OddsButtons } from './OddsButtons';
import type { SeatResult } from './oddsCount';
import { plainPlaceLabel, THEMED_PICKER } from './OddsPieces';
import { STREET_NAMES } from './oddsStatus';
import { outsTexts } from './outsTexts';
import { THEMED_SEAT_POSITIONS } from './seatPositions';
import { Tooltip } from '../kit/Tooltip';
import { BoardPlaces, SeatPlaces, ViewPicker } from './ViewPlaces';

const PAD_X = 70;
const PAD_TOP = 70;
const PAD_BOTTOM = 110;

type Translate = (key: string, values?: Record<string, unknown>) => string;

function Chances({
  result,
  style,
  look,
  locale,
  t,
}: {
  result: SeatResult;
  style: OddsResultStyle;
  look: OddsLookStyle;
  locale: string;
  t: Translate;
}) {
  const color = result.leading ? look.lead : look.rest;
  const tie = result.tie > 0 ? t('tie {{chance}}', { chance: chanceText(result.tie, locale) }) : null;
  const mark = { 'data-result': result.leading ? 'leading' : 'behind' };
  if (style === 'badge') {
    return (
      <div
        className="whitespace-nowrap px-2 py-0.5 text-xs font-bold tabular-nums"
        style={{ color, background: look.slot, borderRadius: look.corner, border: `1px solid ${color}` }}
        {...mark}
      >
        {chanceLine(result, locale, t)}
      </div>
    );
  }
  if (style === 'bar') {
    const fill = Math.max(0, Math.min(1, result.win + result.tie / 2));
    return (
      <div className="flex w-[92px] flex-col items-center gap-0.5" {...mark}>
        <div className="text-xs font-bold tabular-nums" style={{ color }}>
          {chanceText(result.win, locale)}
        </div>
        <div className="h-1.5 w-full overflow-hidden" style={{ background: look.slot, borderRadius: look.corner }}>
          <div className="h-full" style={{ width: `${fill * 100}%`, background: color, borderRadius: look.corner }} />
        </div>
        {tie && (
          <div className="whitespace-nowrap text-[11px]" style={{ color: look.rest }}>
            {tie}
          </div>
        )}
      </div>
    );
  }
  return (
    <div className="flex flex-col items-center leading-none" {...mark}>
      <div className="text-xl font-extrabold tabular-nums" style={{ color }}>
        {chanceText(result.win, locale)}
      </div>
      {tie && (
        <div className="mt-0.5 whitespace-nowrap text-[11px]" style={{ color: look.rest }}>
          {tie}
        </div>
      )}
    </div>
  );
}

function Seat({ view, seat, look, result: style }: { view: CalculatorView; seat: number; look: OddsLookStyle; result: OddsResultStyle }) {
  const t = useT();
  const result = resultOf(view, seat);
  const made = result ? madeName(result.made) : null;
  const outs = result && view.shown ? outsTexts('themed', result.outs, result, view.shown.cardsToCome, view.locale, t) : null;
  const line = [made ? t(made) : null, outs?.line ?? null].filter(Boolean).join(' · ');
  const width = seat === 0 ? 52 : 42;
  return (
    <div className="flex flex-col items-center gap-1" data-seat={seat}>
      <SeatPlaces
        view={view}
        seat={seat}
        look={{ width, label: (_, card) => plainPlaceLabel(card, t), ring: look.ring, slotColor: look.slot }}
      />
      {result && <Chances result={result} style={style} look={look} locale={view.locale} t={t} />}
      {line && (
        <Tooltip content={outs?.title}>
          <div
            className="w-max max-w-[150px] text-center text-[11px] leading-tight"
            style={{ color: look.rest }}
            data-outs={outs ? '' : undefined}
          >
            {line}
          </div>
        </Tooltip>
      )}
    </div>
  );
}

export function ThemedOdds({ view, name }: { view: CalculatorView; name: OddsLookName }) {
  const t = useT();
  const box = useRef<HTMLDivElement>(null);
  const size = useBoxSize(box);
  const design = oddsLook(name);
  const look = design[view.theme];
  const feltWidth = Math.max(360, (size?.width ?? 760) - 2 * PAD_X);
  const feltHeight = feltWidth * 0.46;
  const rail: CSSProperties = {
    position: 'absolute',
    left: PAD_X,
    top: PAD_TOP,
    width: feltWidth,
    height: feltHeight,
    borderRadius: 9999,
    background: look.felt,
    border: `${look.railWidth}px solid ${look.rail}`,
    boxShadow: look.glow === 'none' ? undefined : look.glow,
  };
  return (
    <div
      className="flex flex-wrap items-start gap-6 rounded-xl p-4"
      style={{ background: look.page, color: look.title, ['--odds-ring' as string]: look.ring }}
      data-odds-layout={name}
    >
      <div className="flex min-w-[560px] flex-[3_1_600px] flex-col gap-2">
        <p className="text-sm font-semibold" role="status" data-odds-status="">
          {t(STREET_NAMES[view.street])} · {view.tableStatus}
        </p>
        <div ref={box} className="relative select-none" style={{ height: PAD_TOP + feltHeight + PAD_BOTTOM }}>
          <div style={rail} />
          {THEMED_SEAT_POSITIONS.map((point, seat) => {
            // The bottom row stands 12 pixels below 87 % of the felt's height.
            const bottom = point.y > 0.9;
            const top = PAD_TOP + (bottom ? feltHeight * 0.87 + 12 : point.y * feltHeight);
            return (
              <div
                key={seat}
                className={`absolute -translate-x-1/2 ${bottom ? '' : '-translate-y-1/2'}`}
                style={{ left: PAD_X + point.x * feltWidth, top }}
              >
                <Seat view={view} seat={seat} look={look} result={design.result} />
              </div>
            );
          })}
          <div
            className="absolute -translate-x-1/2 -translate-y-1/2"
            style={{ left: PAD_X + feltWidth / 2, top: PAD_TOP + feltHeight / 2 }}
          >
            <BoardPlaces
              view={view}
              look={{ width: 44, label: (_, card) => plainPlaceLabel(card, t), ring: look.ring, slotColor: look.slot }}
            />
          </div>
        </div>
      </div>
      <div className="flex min-w-[260px] flex-[1_1_280px] flex-col gap-3">
        <OddsButtons view={view} />
        <ViewPicker view={view} layout={THEMED_PICKER} titleColor={look.title} />
      </div>
    </div>
  );
}
