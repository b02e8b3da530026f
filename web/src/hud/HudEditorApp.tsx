// The "Customize the HUD" window's application: the editor's page for the table that opened it.
import { HudWindowPage } from './customize/HudWindowPage';

export function HudEditorApp({ seats }: { seats: number | null }) {
  return <HudWindowPage seats={seats} />;
}
