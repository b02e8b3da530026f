// The note on a player, written where it is read: a text area that saves by itself (see
// `NoteAutosave`) and says how the saving goes. Without a save function the note is shown
// read-only. `onKeyboard` hears when the field wants the keyboard (pressed or focused) and
// when it gives it back (blurred or gone).
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { Check, Loader2 } from 'lucide-react';
import { useT } from '../../i18n';
import { AutosaveState, NoteAutosave } from './noteAutosave';
import { NOTE_LIMIT, NoteRecord } from './noteKey';

const FOCUS_TRIES = 30;

export function NoteEditor({
  player,
  note,
  save,
  rows = 3,
  focus = false,
  onKeyboard,
  onEscape,
}: {
  player: string;
  note: NoteRecord | null;
  save?: (text: string) => Promise<unknown>;
  rows?: number;
  focus?: boolean;
  onKeyboard?: (take: boolean) => void;
  onEscape?: () => void;
}) {
  const t = useT();
  const field = useRef<HTMLTextAreaElement>(null);
  const [text, setText] = useState(note?.note ?? '');
  const [state, setState] = useState<AutosaveState>('kept');
  const autosave = useRef<NoteAutosave | null>(null);
  const saveRef = useRef(save);
  const keyboard = useRef(onKeyboard);
  useLayoutEffect(() => {
    saveRef.current = save;
    keyboard.current = onKeyboard;
  });
  const took = useRef(false);

  useEffect(() => {
    const saver = new NoteAutosave(note?.note ?? '', (value) => saveRef.current?.(value) ?? Promise.resolve(), setState);
    autosave.current = saver;
    return () => {
      saver.close();
      if (took.current) keyboard.current?.(false);
      took.current = false;
    };
    // One autosave for the editor's life; later notes arrive through `external`.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const incoming = note?.note ?? '';
  useEffect(() => {
    if (autosave.current?.external(incoming)) setText(incoming);
  }, [incoming]);

  useEffect(() => {
    if (!focus) return;
    let tries = 0;
    let frame = 0;
    const attempt = () => {
      const el = field.current;
      if (!el || document.activeElement === el || tries++ >= FOCUS_TRIES) return;
      el.focus({ preventScroll: true });
      if (document.activeElement !== el) frame = requestAnimationFrame(attempt);
    };
    frame = requestAnimationFrame(attempt);
    return () => cancelAnimationFrame(frame);
  }, [focus]);

  const take = (on: boolean) => {
    if (took.current === on) return;
    took.current = on;
    keyboard.current?.(on);
  };

  if (!save) {
    return (
      <p className="whitespace-pre-wrap break-words text-sm">
        {note?.note || t("Notes are written in Tarvo HUD: on the player's profile on the Players page, or in the replayer.")}
      </p>
    );
  }

  return (
    <div className="flex flex-col gap-1">
      <textarea
        ref={field}
        aria-label={t('Your note on {{player}}', { player })}
        className="w-full resize-none rounded border border-white/20 bg-black/30 p-1.5 text-sm text-inherit outline-none focus:border-white/50"
        maxLength={NOTE_LIMIT}
        spellCheck
        rows={rows}
        placeholder={t('e.g. 3-bets light from the button, folds to a 4-bet. Calls down with any pair.')}
        value={text}
        onChange={(event) => {
          setText(event.target.value);
          autosave.current?.change(event.target.value);
        }}
        onPointerDown={() => take(true)}
        onFocus={() => take(true)}
        onBlur={() => {
          autosave.current?.flush();
          take(false);
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
            event.preventDefault();
            autosave.current?.flush();
          } else if (event.key === 'Escape') {
            event.stopPropagation();
            onEscape?.();
          }
        }}
      />
      <SaveLine state={state} />
    </div>
  );
}

function SaveLine({ state }: { state: AutosaveState }) {
  const t = useT();
  if (state === 'saving')
    return (
      <p className="flex items-center gap-1 text-xs opacity-80" role="status">
        <Loader2 className="h-3 w-3 animate-spin" aria-hidden />
        {t('Saving…')}
      </p>
    );
  if (state === 'saved')
    return (
      <p className="flex items-center gap-1 text-xs opacity-80" role="status">
        <Check className="h-3 w-3" aria-hidden />
        {t('Saved')}
      </p>
    );
  if (state === 'failed')
    return (
      <p className="text-xs text-[#ff8a80]" role="alert">
        {t('The note could not be saved. Try again.')}
      </p>
    );
  if (state === 'dirty') return <p className="text-xs opacity-70">{t('Unsaved changes')}</p>;
  return (
    <p className="text-xs" aria-hidden>
      &nbsp;
    </p>
  );
}
