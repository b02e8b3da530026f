// The Casino design: the replayer's oak table and green felt, each player's cards above a
// name plate with the hand made, the chance under the plate and the outs line under that.
import { chanceText } from '../equity/odds';
import { useT } from '../i18n';
import { madeName, resultOf, SEAT_NAMES, type CalculatorView } from './calculatorView';
import { OddsButtons } from './OddsButtons';
import { CLASSIC_PICKER, plainPlaceLabel } from './OddsPieces';
import { STREET_NAMES } from './oddsStatus';
import { outsTexts } from './outsTexts';
import { InwardInfo, OvalTable } from './OvalTable';
import { Tooltip } from '../kit/Tooltip';
import { BoardPlaces, SeatPlaces, ViewPicker, type PlaceLook } from './ViewPlaces';

const PAD_X = 80;
const PAD_Y = 92;

type Translate = (key: string, values?: Record<string, unknown>) => string;

function placeLook(width: number, t: Translate): PlaceLook {
  return { width, label: (_, card) => plainPlaceLabel(card, t), ring: '#f3c969', slotColor: 'rgba(0,0,0,0.25)' };
}

export function chanceLine(result: { win: number; tie: number }, locale: string, t: Translate) {
  const win = chanceText(result.win, locale);
  return result.tie > 0 ? `${win} · ${t('tie {{chance}}', { chance: chanceText(result.tie, locale) })}` : win;
}

function Seat({ view, seat, width, roomy }: { view: CalculatorView; seat: number; width: number; roomy: boolean }) {
  const t = useT();
  const result = resultOf(view, seat);
  const made = result ? madeName(result.made) : null;
  const outs = result && view.shown ? outsTexts('casino', result.outs, result, view.shown.cardsToCome, view.locale, t) : null;
  return (
    <div className="relative flex flex-col items-center" data-seat={seat}>
      <SeatPlaces view={view} seat={seat} look={placeLook(width, t)} className="relative z-10 -mb-2 flex gap-1" />
      <div
        className={`min-w-[104px] rounded-lg border px-2 pb-1 pt-2.5 text-center shadow-md ${result?.leading ? 'border-amber-300 bg-stone-900' : 'border-stone-600 bg-stone-900/95'}`}
      >
        <div className="whitespace-nowrap text-xs font-semibold text-amber-50">
          {seat === 0 ? t(SEAT_NAMES.you) : t(SEAT_NAMES.player, { number: seat + 1 })}
        </div>
        {made && <div className="whitespace-nowrap text-[11px] text-amber-100/70">{t(made)}</div>}
      </div>
      {result && roomy && (
        <InwardInfo seat={seat}>
          <div className="flex flex-col items-center rounded-md border border-stone-600 bg-stone-900/90 px-2 py-0.5 text-center shadow-md">
            <div
              className={`whitespace-nowrap text-xs font-bold tabular-nums ${result.leading ? 'text-amber-300' : 'text-amber-50'}`}
              data-result={result.leading ? 'leading' : 'behind'}
            >
              {chanceLine(result, view.locale, t)}
            </div>
            {outs && (
              <Tooltip content={outs.title}>
                <div className="text-[11px] text-amber-50/80" data-outs="">
                  {outs.line}
                </div>
              </Tooltip>
            )}
          </div>
        </InwardInfo>
      )}
      {result && !roomy && (
        // A small table: the chance alone, the outs in its tip.
        <InwardInfo seat={seat}>
          <Tooltip content={[outs?.line, outs?.title].filter(Boolean).join(' · ')}>
            <div
              className={`whitespace-nowrap rounded-md border border-stone-600 bg-stone-900/90 px-1.5 text-[11px] font-bold tabular-nums shadow-md ${result.leading ? 'text-amber-300' : 'text-amber-50'}`}
              data-result={result.leading ? 'leading' : 'behind'}
              data-outs={outs ? '' : undefined}
            >
              {chanceLine(result, view.locale, t)}
            </div>
          </Tooltip>
        </InwardInfo>
      )}
    </div>
  );
}

export function CasinoOdds({ view }: { view: CalculatorView }) {
  const t = useT();
  return (
    <div className="flex flex-wrap items-start gap-6" data-odds-layout="casino">
      <div className="flex min-w-[560px] flex-[3_1_600px] flex-col gap-3">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <p className="text-sm font-medium" role="status" data-odds-status="">
            {t(STREET_NAMES[view.street])} · {view.tableStatus}
          </p>
          <OddsButtons view={view} />
        </div>
        <OvalTable
          view={view}
          design="oak"
          padX={PAD_X}
          padY={PAD_Y}
          className=""
          seat={(seat, width, roomy) => <Seat view={view} seat={seat} width={width} roomy={roomy} />}
          middle={(width) => <BoardPlaces view={view} look={placeLook(width, t)} />}
        />
      </div>
      <div className="min-w-[280px] flex-[1_1_300px]">
        <ViewPicker view={view} layout={CLASSIC_PICKER} />
      </div>
    </div>
  );
}
