// The fitted form of the formats whose width can be changed: the statistics fitted into rows
// for the stored width, at one of the width stops measured for the format.
import type { HudPanelProps } from './HudPanel';
import { PlainPanel } from './HudPanel';
import type { HudSettings } from './settings';

export function FittedPanel(props: HudPanelProps & { settings: HudSettings; width: number }) {
  return <PlainPanel {...props} />;
}
