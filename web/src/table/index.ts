// The drawing kit of poker tables and cards shared by the replayer, the replay window, the
// table simulator's page, the table-layout screen and the odds calculator.
export * from './settings';
export * from './amounts';
export { useTableTheme } from './theme';
export type { TableTheme } from './theme';
export { oklch, oklcha, oklchToRgb } from './oklch';
export { DECK_COLORS, cardColors, isSuit } from './decks';
export type { DeckColors, Suit } from './decks';
export { CARD_ASPECT, CARD_RADIUS, CARD_SIZES, cardLayoutOf, cardPieces, peekHeight } from './cardLayout';
export type { CardLayoutName, CardPiece, CardSize } from './cardLayout';
export { ensureCardSprite } from './cardSprite';
export { Card, DeckContext } from './Card';
export type { CardProps } from './Card';
export { HoleCards, holeCardPlaces } from './HoleCards';
export type { HoleCardsProps } from './HoleCards';
export { MAX_EXTRA_WIDTH, besideSeat, insideRail, tableGeometry } from './geometry';
export type { Point, SeatPlace, TableGeometry } from './geometry';
export { FELT_LCH, feltLook, roomBackground, shapeRadius } from './designs';
export type { FeltLook } from './designs';
export { neonTable } from './NeonTable';
export { TableFelt } from './TableFelt';
export { useBoxSize } from './useBoxSize';
export type { BoxSize } from './useBoxSize';
export type { TableFeltProps } from './TableFelt';
export { SIM_PLAYERS, SIM_STACKS, SimTable } from './SimTable';
export type { SimTableProps } from './SimTable';
export { LINES_LOOKS, ODDS_LOOKS, oddsLook, oddsLookStyle } from './oddsLooks';
export type { OddsLook, OddsLookName, OddsLookStyle, OddsResultStyle } from './oddsLooks';
