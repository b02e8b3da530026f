// The replay table view, driven by the replayer and previewed by the HUD customisation page.
export { ReplayTable } from './ReplayTable';
export type { HudOffset, PlayerLook, ReplayTableProps, SeatEquity } from './ReplayTable';
export { chipPile, leadingPlayer, seatPlace, sharePercent, tableFit } from './seats';
export { tableMotion } from './motion';
export type { Motion } from './motion';
