// Player labels in the pages: the model, the window's copy and the label dot.
export * from './labels';
export { usePlayerLabels } from './usePlayerLabels';
export type { PlayerLabelsStore } from './usePlayerLabels';
export { LabelDot } from './LabelDot';
