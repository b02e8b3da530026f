// The action history's rows: the deal, each street and each show as rows of their own with
// their cards, and the other steps between them as tables of the actor, the action badge and
// the amount.
import { msg } from '../i18n/msg';
import { STREET_NAMES, type ReplayStep } from '../format/replaySteps';

export const ACTION_BADGES = {
  dealt: msg('dealt'),
  ante: msg('ante'),
  sb: msg('SB'),
  bb: msg('BB'),
  fold: msg('fold'),
  check: msg('check'),
  call: msg('call'),
  callAllIn: msg('call all-in'),
  bet: msg('bet'),
  betAllIn: msg('bet all-in'),
  raise: msg('raise'),
  raiseAllIn: msg('raise all-in'),
  returned: msg('returned'),
  shows: msg('shows'),
  wins: msg('wins'),
} as const;

export type BadgeKey = keyof typeof ACTION_BADGES;

// The badge of a step: its action word, or the street's name for a street step.
export function badgeOf(step: ReplayStep): string {
  const event = step.event;
  switch (event.kind) {
    case 'deal':
      return ACTION_BADGES.dealt;
    case 'street':
      return STREET_NAMES[event.street];
    case 'post':
      return ACTION_BADGES[event.blind === 'ante' ? 'ante' : event.blind === 'small' ? 'sb' : 'bb'];
    case 'fold':
      return ACTION_BADGES.fold;
    case 'check':
      return ACTION_BADGES.check;
    case 'call':
      return ACTION_BADGES[step.allIn ? 'callAllIn' : 'call'];
    case 'bet':
      return ACTION_BADGES[step.allIn ? 'betAllIn' : 'bet'];
    case 'raise':
      return ACTION_BADGES[step.allIn ? 'raiseAllIn' : 'raise'];
    case 'uncalled':
      return ACTION_BADGES.returned;
    case 'show':
      return ACTION_BADGES.shows;
    case 'collect':
      return ACTION_BADGES.wins;
  }
}

export type HistoryAmount = { kind: 'amount'; value: number } | { kind: 'raise'; by: number; to: number } | null;

export interface ActionLine {
  step: number;
  actor: string;
  badge: string;
  amount: HistoryAmount;
}

export type HistoryRow =
  | { kind: 'deal'; step: number; cards: string[] | null; antes: number }
  | { kind: 'street'; step: number; name: string; cards: string[] }
  | { kind: 'show'; step: number; actor: string; cards: string[] | null; mucked: boolean }
  | { kind: 'actions'; lines: ActionLine[] };

function amountOf(step: ReplayStep): HistoryAmount {
  const event = step.event;
  if (event.kind === 'raise') return { kind: 'raise', by: event.by, to: event.to };
  if ('amount' in event) return { kind: 'amount', value: event.amount };
  return null;
}

export function historyRows(steps: readonly ReplayStep[]): HistoryRow[] {
  const rows: HistoryRow[] = [];
  let lines: ActionLine[] = [];
  const flush = () => {
    if (lines.length) rows.push({ kind: 'actions', lines });
    lines = [];
  };
  steps.forEach((step, i) => {
    const event = step.event;
    if (event.kind === 'deal') {
      flush();
      rows.push({ kind: 'deal', step: i, cards: event.cards, antes: event.antes });
    } else if (event.kind === 'street') {
      flush();
      rows.push({ kind: 'street', step: i, name: STREET_NAMES[event.street], cards: event.cards });
    } else if (event.kind === 'show') {
      flush();
      rows.push({ kind: 'show', step: i, actor: step.actor ?? '', cards: event.cards, mucked: event.mucked });
    } else {
      lines.push({ step: i, actor: step.actor ?? '', badge: badgeOf(step), amount: amountOf(step) });
    }
  });
  flush();
  return rows;
}
