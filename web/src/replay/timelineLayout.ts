// The waveform timeline's columns: one per step, a money step a bar as tall as the square root
// of its money over that of the hand's largest, a card step its cards, other steps a letter;
// the widths, widened to fill the timeline; the stages under them; and the scrolling that
// keeps the current column in view.
import { STREET_NAMES, streetStarts, type ReplayStep, type StepStreet } from '../format/replaySteps';

export type BarTone = 'call' | 'bet' | 'raise' | 'win' | 'returned';

export type ColumnLook =
  | { kind: 'bar'; height: number; tone: BarTone; mark: 'AI' | 'W' | null; money: number }
  | { kind: 'cards'; cards: readonly (string | null)[] }
  | { kind: 'letter'; letter: 'F' | 'X' | 'S' | 'P' };

export const MIN_COLUMN = 44;
export const TIMELINE_CARD = 28;
const CARD_GAP = 2;
export const KEEP_IN_VIEW = 160;
const LOWEST_BAR = 0.08;
const HIGHEST_BAR = 0.78;

// The money a step moved: what the actor put in for a post, call, bet or raise; the amount of
// a returned bet or a collection; none for other steps.
export function stepMoney(steps: readonly ReplayStep[], index: number): number | null {
  const step = steps[index];
  const event = step.event;
  if (event.kind === 'uncalled' || event.kind === 'collect') return event.amount;
  if (event.kind !== 'post' && event.kind !== 'call' && event.kind !== 'bet' && event.kind !== 'raise') return null;
  const before = index > 0 ? steps[index - 1].seats.find((s) => s.player === step.actor)?.putIn : 0;
  const after = step.seats.find((s) => s.player === step.actor)?.putIn;
  if (before === undefined || after === undefined) return 'amount' in event ? event.amount : event.to - event.by;
  return after - before;
}

function toneOf(step: ReplayStep): BarTone {
  switch (step.event.kind) {
    case 'raise':
      return 'raise';
    case 'bet':
      return 'bet';
    case 'collect':
      return 'win';
    case 'uncalled':
      return 'returned';
    default:
      return 'call';
  }
}

function cardsOf(step: ReplayStep): (string | null)[] | null {
  const event = step.event;
  if (event.kind === 'street') return event.cards.length ? event.cards : null;
  if (event.kind === 'deal') return event.cards ?? [null, null];
  if (event.kind === 'show' && event.cards) return event.cards;
  return null;
}

export function columnLooks(steps: readonly ReplayStep[]): ColumnLook[] {
  const moneys = steps.map((_, i) => stepMoney(steps, i));
  let largest = 0;
  steps.forEach((step, i) => {
    const kind = step.event.kind;
    if (kind !== 'uncalled' && kind !== 'collect') largest = Math.max(largest, moneys[i] ?? 0);
  });
  return steps.map((step, i): ColumnLook => {
    const money = moneys[i];
    if (money !== null) {
      const ratio = largest > 0 ? Math.sqrt(money) / Math.sqrt(largest) : 0;
      const height = Math.min(HIGHEST_BAR, Math.max(LOWEST_BAR, ratio));
      const mark = step.event.kind === 'collect' ? 'W' : step.allIn ? 'AI' : null;
      return { kind: 'bar', height, tone: toneOf(step), mark, money };
    }
    const cards = cardsOf(step);
    if (cards) return { kind: 'cards', cards };
    const letter = step.event.kind === 'fold' ? 'F' : step.event.kind === 'check' ? 'X' : step.event.kind === 'show' ? 'S' : 'P';
    return { kind: 'letter', letter };
  });
}

// A column's own width: at least 44 pixels, a card step as wide as its cards.
export function ownWidth(look: ColumnLook): number {
  if (look.kind !== 'cards') return MIN_COLUMN;
  const n = look.cards.length;
  return Math.max(MIN_COLUMN, n * TIMELINE_CARD + (n - 1) * CARD_GAP + 2);
}

// The widths filling `available` pixels: every column narrower than an equal share of the
// width the wider ones leave is widened to that share, in whole pixels, the odd pixels going
// one each to the first of them. Columns that already fill it keep their widths.
export function spreadWidths(widths: readonly number[], available: number): number[] {
  const total = widths.reduce((sum, w) => sum + w, 0);
  if (!widths.length || total >= available) return widths.slice();
  let narrow = widths.map((_, i) => i);
  for (;;) {
    const wide = widths.reduce((sum, w, i) => (narrow.includes(i) ? sum : sum + w), 0);
    const share = (available - wide) / narrow.length;
    const kept = narrow.filter((i) => widths[i] < share);
    if (kept.length === narrow.length) break;
    narrow = kept;
  }
  const wide = widths.reduce((sum, w, i) => (narrow.includes(i) ? sum : sum + w), 0);
  const room = available - wide;
  const base = Math.floor(room / narrow.length);
  let odd = room - base * narrow.length;
  const out = widths.slice();
  for (const i of narrow) {
    out[i] = base + (odd > 0 ? 1 : 0);
    if (odd > 0) odd--;
  }
  return out;
}

export interface StageSpan {
  stage: StepStreet;
  name: string;
  from: number;
  to: number;
}

const STAGE_ORDER: StepStreet[] = ['preflop', 'flop', 'turn', 'river', 'showdown'];

// The first step of each stage: the streets where they are dealt, the showdown at the first
// show or collection after the last street (a hand all in early shows its cards before the
// rest of the board comes, and those shows belong to the street they are made on).
export function stageStarts(steps: readonly ReplayStep[]): Partial<Record<StepStreet, number>> {
  const starts = streetStarts(steps);
  let lastStreet = 0;
  steps.forEach((step, i) => {
    if (step.event.kind === 'street' || step.event.kind === 'deal') lastStreet = i;
  });
  const showdown = steps.findIndex((step, i) => i > lastStreet && (step.event.kind === 'show' || step.event.kind === 'collect'));
  if (showdown >= 0) starts.showdown = showdown;
  else delete starts.showdown;
  return starts;
}

// The stages the hand has, each from its first step to the step before the next stage.
export function stageSpans(steps: readonly ReplayStep[]): StageSpan[] {
  const starts = stageStarts(steps);
  const begun = STAGE_ORDER.filter((stage) => starts[stage] !== undefined);
  return begun.map((stage, n) => ({
    stage,
    name: STREET_NAMES[stage],
    from: starts[stage]!,
    to: n + 1 < begun.length ? starts[begun[n + 1]]! - 1 : steps.length - 1,
  }));
}

// The stage of a step: the last stage that began at or before it.
export function stageAt(spans: readonly StageSpan[], step: number): StepStreet | null {
  let found: StepStreet | null = null;
  for (const span of spans) if (span.from <= step) found = span.stage;
  return found;
}

// The scroll position that keeps a column in view with 160 pixels to spare on its sides.
export function keepInView(scrollLeft: number, viewWidth: number, columnLeft: number, columnWidth: number): number {
  const spare = Math.min(KEEP_IN_VIEW, Math.max(0, (viewWidth - columnWidth) / 2));
  if (columnLeft - spare < scrollLeft) return Math.max(0, columnLeft - spare);
  if (columnLeft + columnWidth + spare > scrollLeft + viewWidth) return columnLeft + columnWidth + spare - viewWidth;
  return scrollLeft;
}
