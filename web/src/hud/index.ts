// What the HUD pages use of the panels, the statistics catalogue and the HUD settings.
export * from './types';
export * from './stats';
export * from './players';
export * from './settings';
export * from './templates';
export * from './colors';
export * from './dragKeys';
export * from './handCount';
export { HudPanel, panelFontSize } from './HudPanel';
export type { HudPanelProps } from './HudPanel';
export { StatValue } from './StatValue';
export type { Confidence } from './StatValue';
export { StatTip, StatTipBody } from './StatTip';
export { NoteMark, notePreview } from './NoteMark';
export { PanelContext, TipGeneration } from './panelContext';
export { TIP_DELAY_MS, restTimer } from './restTimer';
