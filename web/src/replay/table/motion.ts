// What moves on the table between the step drawn before and the step drawn now: bets to and
// from the seats and the pot, winnings, hole cards turning or leaving, board cards, the pot's
// chips and the pulse of a check. "Ghosts" are the old pictures of things that leave or change,
// drawn from the step before.
import type { ReplayStep } from '../../format/replaySteps';

export type Motion =
  | { kind: 'bet'; player: string; how: 'fromSeat' | 'fromPot' | 'fadeIn' | 'pulse' }
  | { kind: 'betGhost'; player: string; amount: number; to: 'pot' | 'seat' | 'fade' }
  | { kind: 'win'; player: string; how: 'fromPot' | 'fadeIn' | 'pulse' }
  | { kind: 'winGhost'; player: string; amount: number }
  | { kind: 'cards'; player: string; how: 'flip' | 'in' | 'out' }
  | { kind: 'platePulse'; player: string }
  | { kind: 'board'; index: number }
  | { kind: 'boardGhost'; index: number; card: string }
  | { kind: 'pot' }
  | { kind: 'potGhost'; amount: number };

// A street ends between the two steps (its bets went to the pot).
function streetBetween(steps: readonly ReplayStep[], low: number, high: number): boolean {
  for (let i = low + 1; i <= high; i++) if (steps[i]?.event.kind === 'street') return true;
  return false;
}

export function tableMotion(steps: readonly ReplayStep[], from: number | null, to: number): Motion[] {
  if (from === null || from === to || !steps[from] || !steps[to]) return [];
  const before = steps[from];
  const now = steps[to];
  const forward = to > from;
  const overStreet = streetBetween(steps, Math.min(from, to), Math.max(from, to));
  const motions: Motion[] = [];
  for (const seat of now.seats) {
    const old = before.seats.find((s) => s.player === seat.player);
    if (!old) continue;
    const player = seat.player;
    if (old.bet === 0 && seat.bet > 0) {
      motions.push({ kind: 'bet', player, how: !forward && overStreet ? 'fromPot' : 'fromSeat' });
    } else if (old.bet > 0 && seat.bet === 0) {
      // Forward, a bet goes into the pot unless it is returned uncalled; going back it returns.
      const returned = now.event.kind === 'uncalled' && now.actor === player;
      motions.push({ kind: 'betGhost', player, amount: old.bet, to: forward && !returned ? 'pot' : 'seat' });
    } else if (forward && seat.bet > old.bet) {
      motions.push({ kind: 'bet', player, how: 'fromSeat' }, { kind: 'betGhost', player, amount: old.bet, to: 'fade' });
    } else if (!forward && seat.bet < old.bet) {
      motions.push({ kind: 'bet', player, how: 'fadeIn' }, { kind: 'betGhost', player, amount: old.bet, to: 'seat' });
    } else if (seat.bet !== old.bet) {
      motions.push({ kind: 'bet', player, how: 'pulse' });
    }

    if (old.collected === 0 && seat.collected > 0) motions.push({ kind: 'win', player, how: forward ? 'fromPot' : 'fadeIn' });
    else if (old.collected > 0 && seat.collected === 0) motions.push({ kind: 'winGhost', player, amount: old.collected });
    else if (old.collected !== seat.collected) motions.push({ kind: 'win', player, how: 'pulse' });

    if (old.dealtIn !== seat.dealtIn) motions.push({ kind: 'cards', player, how: seat.dealtIn ? 'in' : 'out' });
    else if (seat.dealtIn && (old.cards === null) !== (seat.cards === null)) motions.push({ kind: 'cards', player, how: 'flip' });

    if (Math.abs(to - from) === 1 && now.actor === player && now.event.kind === 'check') motions.push({ kind: 'platePulse', player });
  }
  for (let i = before.board.length; i < now.board.length; i++) motions.push({ kind: 'board', index: i });
  for (let i = now.board.length; i < before.board.length; i++) motions.push({ kind: 'boardGhost', index: i, card: before.board[i] });
  if (before.pot === 0 && now.pot > 0) motions.push({ kind: 'pot' });
  else if (before.pot > 0 && now.pot === 0) motions.push({ kind: 'potGhost', amount: before.pot });
  return motions;
}
