// A seat's plate: the player's name (or, for a moment, the action word), the stack or "sitting
// out" or "all-in", the note mark and label; frosted and dimmed while the player is out of the
// hand, ringed in the player's colour while acting and in green after winning.
import { ReactNode } from 'react';
import { NotebookText } from 'lucide-react';
import type { ReplaySeat } from '../../format/replaySteps';
import { useT } from '../../i18n';
import type { AmountUnit } from '../../table';
import type { PlayerLook } from './ReplayTable';
import type { Flash } from './useFlash';

export interface SeatPlateProps {
  seat: ReplaySeat;
  look: PlayerLook | undefined;
  hero: boolean;
  acting: boolean;
  flash: Flash | null;
  reduced: boolean;
  onSwitchAmounts?: () => void;
  unit: AmountUnit;
  stack: string;
  note: boolean;
  label: ReactNode;
}

const WIN_RING = '#22c55e';

export function SeatPlate(props: SeatPlateProps) {
  const t = useT();
  const { seat } = props;
  const out = seat.folded || !seat.dealtIn || seat.sittingOut;
  const color = props.look?.color ?? '#9aa3b2';
  const name = props.look?.name ?? seat.player;
  const ring = seat.collected > 0 ? WIN_RING : props.acting ? color : null;
  const flashing = props.flash?.on === true;
  const slide = (on: boolean, fadeDelay: number, moveDelay: number) =>
    props.reduced
      ? { transition: 'none' }
      : on
        ? { transition: 'transform 200ms ease-out, opacity 200ms ease-out' }
        : { transition: `opacity 300ms ease-in ${fadeDelay}ms, transform 0s linear ${moveDelay}ms` };
  const under = seat.sittingOut ? t('sitting out') : seat.allIn && seat.stack === 0 ? t('all-in') : props.stack;
  const switchTitle = props.unit === 'chips' ? t('Click to show amounts in big blinds') : t('Click to show amounts in chips');
  return (
    <div
      className={`relative flex h-[50px] w-[150px] flex-col items-center justify-center rounded-xl border px-2 text-white shadow-lg ${
        props.reduced ? '' : 'transition-opacity duration-300'
      } ${out ? 'border-white/15 bg-slate-800/70 backdrop-blur-sm' : 'border-white/20 bg-neutral-900'}`}
      style={{ opacity: out ? 0.7 : 1, boxShadow: ring ? `0 0 0 3px ${ring}, 0 6px 16px rgba(0,0,0,0.4)` : undefined }}
      data-plate={seat.player}
      data-out={out ? '' : undefined}
      data-acting={props.acting ? '' : undefined}
      data-won={seat.collected > 0 ? '' : undefined}
    >
      <div className="relative h-5 w-full overflow-hidden text-center text-sm font-semibold leading-5">
        <span
          className={`absolute inset-0 truncate ${props.hero ? 'text-accent' : ''}`}
          style={{
            transform: flashing ? 'translateY(-100%)' : 'none',
            opacity: flashing ? 0 : 1,
            ...slide(flashing, 300, 300),
          }}
          title={seat.player}
          data-name=""
        >
          {name}
        </span>
        <span
          className="absolute inset-0 truncate uppercase tracking-wide"
          style={{ color, transform: flashing ? 'none' : 'translateY(100%)', opacity: flashing ? 1 : 0, ...slide(flashing, 0, 300) }}
          data-flash={props.flash?.word ?? ''}
          aria-hidden={!flashing}
        >
          {props.flash ? t(props.flash.word) : ''}
        </span>
      </div>
      {props.onSwitchAmounts && !seat.sittingOut ? (
        <button
          type="button"
          className="text-xs tabular-nums text-white/85 hover:underline"
          title={switchTitle}
          onClick={props.onSwitchAmounts}
        >
          {under}
        </button>
      ) : (
        <span className="text-xs tabular-nums text-white/85">{under}</span>
      )}
      {(props.note || props.label) && (
        <span className="absolute -top-2 right-1 flex items-center gap-1">
          {props.label}
          {props.note && (
            <span
              role="img"
              aria-label={t('You have a note on {{player}}', { player: seat.player })}
              title={t('You have a note on {{player}}', { player: seat.player })}
              style={{ color: '#fcba43' }}
              data-seat-note=""
            >
              <NotebookText size={12} aria-hidden="true" />
            </span>
          )}
        </span>
      )}
    </div>
  );
}
