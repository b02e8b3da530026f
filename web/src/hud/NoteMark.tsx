// The note mark after a player's name: a written notebook when there is a note, an empty one
// when there is none, with the panels' tooltip telling what a click does.
import { Notebook, NotebookText } from 'lucide-react';
import { memo } from 'react';
import { useT } from '../i18n';
import { Tip, useRestingTip } from './StatTip';

const NOTE_PREVIEW = 280;

export function notePreview(note: string): string {
  const chars = [...note];
  return chars.length > NOTE_PREVIEW ? `${chars.slice(0, NOTE_PREVIEW).join('')}…` : note;
}

// Drawn again only when the player or the note changes: a panel draws itself for every hand.
export const NoteMark = memo(function NoteMark({
  player,
  note,
  notesToRead = false,
}: {
  player: string;
  note: string | null;
  notesToRead?: boolean;
}) {
  const t = useT();
  const { anchor, shownAt, handlers } = useRestingTip<HTMLSpanElement>();
  const written = note !== null && note.trim() !== '';
  const Icon = written ? NotebookText : Notebook;
  return (
    <span
      ref={anchor}
      data-note-mark=""
      role="img"
      aria-label={written ? t('Your note on {{player}}', { player }) : t('No note on {{player}}', { player })}
      className="inline-flex shrink-0 items-center"
      style={{ color: written ? '#fcba43' : 'rgba(160, 166, 178, 0.7)' }}
      {...handlers}
    >
      <Icon size="0.9em" aria-hidden="true" />
      {shownAt && (
        <Tip anchor={shownAt}>
          {written ? (
            <>
              <div className="font-semibold">{t('Your note')}</div>
              <div className="mt-1 whitespace-pre-wrap break-words">{notePreview(note)}</div>
              <div className="mt-1 opacity-70">{t('Click to open it')}</div>
            </>
          ) : notesToRead ? (
            t('No note on {{player}} yet.', { player })
          ) : (
            t('No note on {{player}} yet. Click to write one.', { player })
          )}
        </Tip>
      )}
    </span>
  );
});
