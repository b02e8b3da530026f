// The Classic design: Tarvo HUD's own oval felt with the ten seats around it, each with its
// chances, the hand it makes and a box of its outs; beside it the status line, the buttons,
// the card picker and the hint.
import { chanceText } from '../equity/odds';
import { cardWords } from '../format/cards';
import { useT } from '../i18n';
import { madeName, resultOf, SEAT_NAMES, type CalculatorView } from './calculatorView';
import { CLASSIC_PICKER } from './OddsPieces';
import { OddsButtons } from './OddsButtons';
import { boardCaption } from './oddsStatus';
import type { Place } from './oddsTable';
import { outsTexts } from './outsTexts';
import { InwardInfo, OvalTable } from './OvalTable';
import { Tooltip } from '../kit/Tooltip';
import { atBottom, TEN_SEAT_POSITIONS } from './seatPositions';
import { BoardPlaces, SeatPlaces, ViewPicker, type PlaceLook } from './ViewPlaces';

const PAD_X = 84;
const PAD_Y = 96;
const FAINT = 'rgba(255,255,255,0.08)';

type Translate = (key: string, values?: Record<string, unknown>) => string;

function placeLabel(place: Place, t: Translate): string {
  if (place.kind === 'board') {
    const number = place.index + 1;
    if (place.index < 3) return t('Flop card {{number}}', { number });
    return place.index === 3 ? t('Turn card {{number}}', { number }) : t('River card {{number}}', { number });
  }
  if (place.seat === 0) return place.index === 0 ? t('Your first card') : t('Your second card');
  const number = place.seat + 1;
  return place.index === 0 ? t("Player {{number}}'s first card", { number }) : t("Player {{number}}'s second card", { number });
}

function classicLabel(place: Place, card: string | null, t: Translate): string {
  const label = placeLabel(place, t);
  return card ? t('{{label}}: {{card}}. Click to take it back', { label, card: cardWords(card, t) }) : t('{{label}}: empty', { label });
}

function Seat({ view, seat, look, roomy }: { view: CalculatorView; seat: number; look: PlaceLook; roomy: boolean }) {
  const t = useT();
  const result = resultOf(view, seat);
  const point = TEN_SEAT_POSITIONS[seat];
  const label = seat === 0 ? t(SEAT_NAMES.yourCards) : t(SEAT_NAMES.player, { number: seat + 1 });
  const made = result ? madeName(result.made) : null;
  const outs = result && view.shown ? outsTexts('classic', result.outs, result, view.shown.cardsToCome, view.locale, t) : null;
  const bottom = atBottom(point);
  const chances = result
    ? result.tie > 0
      ? t('Win {{win}} · Tie {{tie}}', { win: chanceText(result.win, view.locale), tie: chanceText(result.tie, view.locale) })
      : t('Win {{win}}', { win: chanceText(result.win, view.locale) })
    : null;
  const title = <div className="whitespace-nowrap rounded bg-black/55 px-1.5 text-xs font-semibold text-white">{label}</div>;
  return (
    <div className="relative flex flex-col items-center gap-1" data-seat={seat}>
      {!bottom && title}
      <SeatPlaces view={view} seat={seat} look={look} />
      {bottom && title}
      {result && roomy && (
        <InwardInfo seat={seat}>
          <div className="flex flex-col items-center gap-0.5 rounded-md bg-black/65 px-2 py-1 text-center text-white shadow-md">
            <div
              className={`whitespace-nowrap text-xs font-semibold tabular-nums ${result.leading ? 'text-emerald-300' : 'text-white'}`}
              data-result={result.leading ? 'leading' : 'behind'}
            >
              {chances}
            </div>
            {made && <div className="text-[11px] text-white/80">{t(made)}</div>}
            {outs && (
              <Tooltip content={outs.title}>
                <div className="rounded border border-white/25 px-1.5 py-0.5 text-[11px] text-white/90" data-outs="">
                  <div>{outs.line}</div>
                  {outs.chances && <div className="text-white/70">{outs.chances}</div>}
                </div>
              </Tooltip>
            )}
          </div>
        </InwardInfo>
      )}
      {result && !roomy && (
        // A small table: the chances alone, the hand made and the outs in their tip; a bottom
        // seat's go under its name, where the seat beside it leaves room.
        <InwardInfo seat={seat} under={bottom}>
          <Tooltip content={[made && t(made), outs?.line, outs?.chances, outs?.title].filter(Boolean).join(' · ')}>
            <div
              className={`whitespace-nowrap rounded bg-black/70 px-1.5 text-[11px] font-semibold tabular-nums shadow-md ${result.leading ? 'text-emerald-300' : 'text-white'}`}
              data-result={result.leading ? 'leading' : 'behind'}
              data-outs={outs ? '' : undefined}
            >
              {chances}
            </div>
          </Tooltip>
        </InwardInfo>
      )}
    </div>
  );
}

export function ClassicOdds({ view }: { view: CalculatorView }) {
  const t = useT();
  const look = (width: number) => ({ width, label: (place: Place, card: string | null) => classicLabel(place, card, t), slotColor: FAINT });
  return (
    <div className="flex flex-wrap items-start gap-6" data-odds-layout="default">
      <OvalTable
        view={view}
        design="simple"
        padX={PAD_X}
        padY={PAD_Y}
        className="min-w-[560px] flex-[3_1_600px]"
        seat={(seat, width, roomy) => <Seat view={view} seat={seat} look={look(width)} roomy={roomy} />}
        middleClassName="flex flex-col items-center gap-2"
        middle={(width) => (
          <>
            <BoardPlaces view={view} look={look(width)} />
            <div className="whitespace-nowrap text-xs text-white/85" data-board-caption="">
              {boardCaption(view.street, view.shown, t)}
            </div>
          </>
        )}
      />
      <div className="flex min-w-[280px] flex-[1_1_300px] flex-col gap-3">
        <p className="text-sm font-medium" role="status" data-odds-status="">
          {view.classicStatus}
        </p>
        <OddsButtons view={view} />
        <ViewPicker view={view} layout={CLASSIC_PICKER} />
        <p className="text-xs text-muted">
          {t(
            'Click a place, then a card, or drag the card there; a card on the table goes back with a click, or dragged off it. For study, away from the tables: PokerStars allows no calculator while a hand is played.',
          )}
        </p>
      </div>
    </div>
  );
}
