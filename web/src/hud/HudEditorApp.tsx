// The "Customize the HUD" window's application: the editor's page for the table that opened it.
import type { Settings } from '../query/settings';
import { HudWindowPage } from './customize/HudWindowPage';

export function HudEditorApp({ seats, initialSettings }: { seats: number | null; initialSettings: Settings }) {
  return <HudWindowPage seats={seats} initialHud={initialSettings.hud} />;
}
