// "Around the seat": three windows of fixed statistics around an empty cell the size of the
// seat plate.
import type { HudPanelProps } from './HudPanel';
import type { HudSettings } from './settings';

export function SeatWindows(props: HudPanelProps & { settings: HudSettings }) {
  return <div data-player={props.player.name} data-hud-format="seatTarvo" />;
}
