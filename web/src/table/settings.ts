// The replayer's settings (the `replayer` section): the defaults, the choices of each key with
// their labels, the lenient reading of a stored section, and the merge of a change onto it.
import { msg } from '../i18n/msg';

export type TableDesign = 'simple' | 'oak' | 'neon' | LinesDesign;
export type LinesDesign = 'emerald' | 'arctic' | 'goldNoir' | 'violet' | 'carbon' | 'roseGold';
export type TableShape = 'ellipse' | 'stadium';
export type FeltColor = 'green' | 'emerald' | 'blue' | 'slate';
export type DeckName =
  'standard' | 'balatro' | 'balatroHC' | 'classic' | 'solid' | 'solidFourColor' | 'solidFourColorPastel' | 'solidFourColorMuted';
export type HoleCardStyle = 'tilted' | 'flat';
export type AmountUnit = 'chips' | 'bigBlinds';
export type ReplaySpeed = 'slow' | 'normal' | 'fast' | 'fastest';
export type CardsMode = 'asPlayed' | 'all' | 'hideMine' | 'hideTheirs';
export type TimelineStyle = 'waveform' | 'scrubber' | 'simple';

export interface ReplayerSettings {
  table: TableDesign;
  shape: TableShape;
  felt: FeltColor;
  deck: DeckName;
  holeCards: HoleCardStyle;
  amounts: AmountUnit;
  showHud: boolean;
  showActionLog: boolean;
  speed: ReplaySpeed;
  autoplay: boolean;
  cards: CardsMode;
  timeline: TimelineStyle;
}

export const DEFAULT_REPLAYER_SETTINGS: Readonly<ReplayerSettings> = Object.freeze({
  table: 'simple',
  shape: 'ellipse',
  felt: 'green',
  deck: 'classic',
  holeCards: 'tilted',
  amounts: 'chips',
  showHud: false,
  showActionLog: false,
  speed: 'normal',
  autoplay: false,
  cards: 'asPlayed',
  timeline: 'waveform',
});

// A choice with its label (and description where the settings panel shows one), marked for
// translation.
export interface Choice<T extends string> {
  value: T;
  label: string;
  description?: string;
}

export const LINES_DESIGNS: readonly Choice<LinesDesign>[] = [
  {
    value: 'emerald',
    label: msg('Emerald pro'),
    description: msg('A green felt with a thin white rail, in a dark green room; pale with the light theme.'),
  },
  {
    value: 'arctic',
    label: msg('Light'),
    description: msg('A pale grey table with a thin dark rail, in a light room; dark with the dark theme.'),
  },
  {
    value: 'goldNoir',
    label: msg('Modern'),
    description: msg('A charcoal table with a thin gold rail, in a black room; pale with the light theme.'),
  },
  {
    value: 'violet',
    label: msg('Tarvo violet'),
    description: msg('A violet felt with a glowing violet rail, in a dark violet room; pale with the light theme.'),
  },
  {
    value: 'carbon',
    label: msg('Carbon orange'),
    description: msg('A striped carbon felt with a racing-orange rail, in a black room; pale with the light theme.'),
  },
  {
    value: 'roseGold',
    label: msg('Rose gold'),
    description: msg('A dark felt with a glowing rose gold rail, in a black room; pale with the light theme.'),
  },
];

export const TABLE_DESIGNS: readonly Choice<TableDesign>[] = [
  { value: 'simple', label: msg('Simple'), description: msg('One color, no textures: the felt lit in the middle, a plain rail.') },
  { value: 'oak', label: msg('Oak'), description: msg('An oak rail around a woven felt, in a dark wooden room.') },
  {
    value: 'neon',
    label: msg('Neon lounge'),
    description: msg('A raised dark padded rail with a cyan neon strip under it, a teal felt, in a dim lounge.'),
  },
  ...LINES_DESIGNS,
];

// The four kinds the settings panel offers; "Lines" stands for the six Lines designs.
export type DesignKind = 'simple' | 'oak' | 'neon' | 'lines';
export const DESIGN_KINDS: readonly Choice<DesignKind>[] = [
  { value: 'simple', label: msg('Simple') },
  { value: 'oak', label: msg('Oak') },
  { value: 'neon', label: msg('Neon lounge') },
  { value: 'lines', label: msg('Lines'), description: msg('A stadium with a thin rail, in a room of its color: six colors to pick from.') },
];

export function isLinesDesign(design: TableDesign): design is LinesDesign {
  return LINES_DESIGNS.some((d) => d.value === design);
}

export function designKindOf(design: TableDesign): DesignKind {
  return isLinesDesign(design) ? 'lines' : design;
}

// The design a kind gives: "Lines" keeps the current Lines colour, else takes "emerald".
export function designOfKind(kind: DesignKind, current: TableDesign): TableDesign {
  if (kind !== 'lines') return kind;
  return isLinesDesign(current) ? current : 'emerald';
}

// Designs that take a felt colour; the others draw their own felt.
export function takesFelt(design: TableDesign): boolean {
  return design === 'simple' || design === 'oak';
}

// The shape a design is drawn in, when it has its own.
export function ownShapeOf(design: TableDesign): TableShape | null {
  return takesFelt(design) ? null : 'stadium';
}

export const TABLE_SHAPES: readonly Choice<TableShape>[] = [
  { value: 'ellipse', label: msg('Ellipse') },
  { value: 'stadium', label: msg('Stadium') },
];

export const FELT_COLORS: readonly Choice<FeltColor>[] = [
  { value: 'green', label: msg('Classic green') },
  { value: 'emerald', label: msg('Dark emerald') },
  { value: 'blue', label: msg('Tournament blue') },
  { value: 'slate', label: msg('Slate') },
];

export const DECKS: readonly Choice<DeckName>[] = [
  {
    value: 'standard',
    label: msg('Four color'),
    description: msg('Four colors on white, as poker sites deal them: black spades, red hearts, blue diamonds, green clubs.'),
  },
  {
    value: 'balatro',
    label: msg('Balatro'),
    description: msg('Four colors on cream: violet spades, pink hearts, orange diamonds, teal clubs.'),
  },
  { value: 'balatroHC', label: msg('High contrast'), description: msg('Four colors on cream, brighter and further apart.') },
  { value: 'classic', label: msg('Classic'), description: msg('Red and black on white, as a printed deck.') },
  { value: 'solid', label: msg('Solid'), description: msg('Each card filled in its suit color, with white ink.') },
  {
    value: 'solidFourColor',
    label: msg('Solid four color'),
    description: msg('Each card filled in its suit color, with white ink: black spades, red hearts, blue diamonds, green clubs.'),
  },
  {
    value: 'solidFourColorPastel',
    label: msg('Solid four color, pastel'),
    description: msg(
      'Each card filled in a soft pastel of its suit color, with dark ink: grey spades, pink hearts, light blue diamonds, mint clubs.',
    ),
  },
  {
    value: 'solidFourColorMuted',
    label: msg('Solid four color, muted'),
    description: msg(
      'Each card filled in a deeper, quieter tone of its suit color, with white ink: easier on the eyes than the bright four colors.',
    ),
  },
];

export const HOLE_CARD_STYLES: readonly Choice<HoleCardStyle>[] = [
  { value: 'tilted', label: msg('Tilted') },
  { value: 'flat', label: msg('Flat') },
];

export const AMOUNT_UNITS: readonly Choice<AmountUnit>[] = [
  { value: 'chips', label: msg('Chips') },
  { value: 'bigBlinds', label: msg('Big blinds') },
];

export const TIMELINES: readonly Choice<TimelineStyle>[] = [
  {
    value: 'waveform',
    label: msg('Waveform'),
    description: msg('Every action a bar as tall as its chips, the streets under it, what is still to come dashed.'),
  },
  {
    value: 'scrubber',
    label: msg('Waveform with scrubber'),
    description: msg('The waveform with a track above it, to drag through the hand.'),
  },
  { value: 'simple', label: msg('Simple'), description: msg('A plain slider through the hand.') },
];

export const SPEEDS: readonly ReplaySpeed[] = ['slow', 'normal', 'fast', 'fastest'];
export const CARDS_MODES: readonly CardsMode[] = ['asPlayed', 'all', 'hideMine', 'hideTheirs'];

// Stored deck names of earlier versions.
const OLD_DECKS: Record<string, DeckName> = { fourColor: 'balatro', twoColor: 'classic' };

function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return typeof value === 'string' && (allowed as readonly string[]).includes(value) ? (value as T) : fallback;
}

const values = <T extends string>(choices: readonly Choice<T>[]) => choices.map((c) => c.value);

function bool(value: unknown, fallback: boolean): boolean {
  return typeof value === 'boolean' ? value : fallback;
}

// Any stored value reads as valid settings: every key missing or not one of its values takes
// its default.
export function readReplayerSettings(stored: unknown): ReplayerSettings {
  const s = stored && typeof stored === 'object' && !Array.isArray(stored) ? (stored as Record<string, unknown>) : {};
  const d = DEFAULT_REPLAYER_SETTINGS;
  const deck = typeof s.deck === 'string' && OLD_DECKS[s.deck] ? OLD_DECKS[s.deck] : s.deck;
  return {
    table: oneOf(s.table, values(TABLE_DESIGNS), d.table),
    shape: oneOf(s.shape, values(TABLE_SHAPES), d.shape),
    felt: oneOf(s.felt, values(FELT_COLORS), d.felt),
    deck: oneOf(deck, values(DECKS), d.deck),
    holeCards: oneOf(s.holeCards, values(HOLE_CARD_STYLES), d.holeCards),
    amounts: oneOf(s.amounts, values(AMOUNT_UNITS), d.amounts),
    showHud: bool(s.showHud, d.showHud),
    showActionLog: bool(s.showActionLog, d.showActionLog),
    speed: oneOf(s.speed, SPEEDS, d.speed),
    autoplay: bool(s.autoplay, d.autoplay),
    cards: oneOf(s.cards, CARDS_MODES, d.cards),
    timeline: oneOf(s.timeline, values(TIMELINES), d.timeline),
  };
}

export function isDefaultReplayerSettings(settings: ReplayerSettings): boolean {
  return (Object.keys(DEFAULT_REPLAYER_SETTINGS) as (keyof ReplayerSettings)[]).every(
    (key) => settings[key] === DEFAULT_REPLAYER_SETTINGS[key],
  );
}

// A change applied onto the stored section: only the keys whose value differs between the
// settings before and after the change are written, so that keys another window changed
// meanwhile (and keys this version does not know) stay as stored.
export function mergeReplayerChange(before: ReplayerSettings, after: ReplayerSettings, stored: unknown): Record<string, unknown> {
  const base = stored && typeof stored === 'object' && !Array.isArray(stored) ? { ...(stored as Record<string, unknown>) } : {};
  for (const key of Object.keys(after) as (keyof ReplayerSettings)[]) {
    if (before[key] !== after[key]) base[key] = after[key];
  }
  return base;
}
