// The replayer's cards modes with their labels and descriptions, and the speeds' labels.
import { msg } from '../i18n/msg';
import type { CardsMode, ReplaySpeed } from '../table';
import { REPLAY_SPEEDS } from '../format/replaySteps';

export const CARDS_MODE_CHOICES: readonly { value: CardsMode; label: string; description: string }[] = [
  { value: 'asPlayed', label: msg('As played'), description: msg('Your cards, and an opponent’s once they show them.') },
  {
    value: 'all',
    label: msg('Show all'),
    description: msg('Every card the hand turned over, face up from the deal, with each one’s equity and EV.'),
  },
  { value: 'hideMine', label: msg('Hide my cards'), description: msg('Yours face down until you show them: to replay a hand as a quiz.') },
  {
    value: 'hideTheirs',
    label: msg('Hide opponents’ cards'),
    description: msg('Theirs face down for the whole hand, even when they showed them.'),
  },
];

export function speedLabel(speed: ReplaySpeed): string {
  return REPLAY_SPEEDS.find((s) => s.name === speed)?.label ?? '1×';
}
