// A player's pop-up over the replay table, beside the panel it was opened from: the HUD's
// player pop-up with its "Last showdowns" part; a press outside it or Escape closes it.
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import type { HudPlayer, HudSettings } from '../../hud';
import { NotesMap, noteKey } from '../../hud/notes/noteKey';
import { LastShowdowns } from '../../hud/popup/LastShowdowns';
import { PlayerPopup } from '../../hud/popup/PlayerPopup';
import { placeBeside, type Box } from '../../hud/popup/placeBeside';

export interface TablePopupProps {
  site: string;
  player: HudPlayer;
  hero: boolean;
  settings: HudSettings;
  atNote: boolean;
  // The panel's box in the table view's frame, read when placing.
  anchorOf: () => Box | null;
  bounds: Box;
  notes: NotesMap | null;
  onSaveNote?: (text: string) => Promise<unknown>;
  // The showdowns part is left out while a poker client runs.
  showdowns: boolean;
  timeZone?: string | null;
  onClose: () => void;
}

export function TablePopup(props: TablePopupProps) {
  const box = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<Box | null>(null);
  const { anchorOf, bounds, onClose } = props;

  useLayoutEffect(() => {
    const anchor = anchorOf();
    const element = box.current;
    if (!anchor || !element) return;
    const size = { width: element.offsetWidth, height: element.offsetHeight };
    setPlace(placeBeside(anchor, size, bounds).rect);
    // Placed when opened and when its player or the frame changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [props.player.name, bounds.width, bounds.height]);

  useEffect(() => {
    const press = (event: PointerEvent) => {
      const target = event.target as Node | null;
      if (target && box.current?.contains(target)) return;
      if ((target as Element | null)?.closest?.('[data-hud-place]')) return;
      onClose();
    };
    const key = (event: KeyboardEvent) => event.key === 'Escape' && onClose();
    document.addEventListener('pointerdown', press, true);
    document.addEventListener('keydown', key);
    return () => {
      document.removeEventListener('pointerdown', press, true);
      document.removeEventListener('keydown', key);
    };
  }, [onClose]);

  const template = props.settings.popupTemplate === 'noteOnTop' ? 'noteOnTop' : 'dense';
  const note = props.notes?.[noteKey(props.site, props.player.name)] ?? null;
  return (
    <div
      ref={box}
      className="absolute z-30"
      style={{
        left: place?.left ?? 0,
        top: place?.top ?? 0,
        visibility: place ? 'visible' : 'hidden',
        maxHeight: props.bounds.height,
        overflow: 'auto',
      }}
      data-table-popup={props.player.name}
    >
      <PlayerPopup
        site={props.site}
        player={props.player}
        hero={props.hero}
        settings={props.settings}
        note={note}
        notes={props.onSaveNote !== undefined}
        onSaveNote={props.onSaveNote}
        atNote={props.atNote}
        showdownsPart={
          props.showdowns ? (
            <LastShowdowns
              site={props.site}
              player={props.player.name}
              template={template}
              look={props.settings.popupLook}
              timeZone={props.timeZone}
            />
          ) : undefined
        }
        onClose={onClose}
      />
    </div>
  );
}
