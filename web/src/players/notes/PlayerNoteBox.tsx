// The Players page's note on a player, kept as it is typed (`NoteAutosave`): 1,200 ms after the
// last change, at once on leaving the field, on Ctrl (⌘) with Enter or S and when the box goes
// with unsaved text. "Today" begins a line with the day; "Delete the note" asks first. The box
// is started afresh for each player (its caller keys it on the player); a note stored from
// elsewhere is taken while nothing typed here is unsaved.
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { CalendarPlus, Check, Trash2 } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { shortDay, relativeTime } from '../../format/dates';
import { dateFormat } from '../../format/formatters';
import { AutosaveState, NoteAutosave } from '../../hud/notes/noteAutosave';
import { NOTE_LIMIT, type NoteRecord } from '../../hud/notes/noteKey';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button, IconButton } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { Spinner } from '../../kit/Spinner';
import { Tooltip } from '../../kit/Tooltip';
import { deleteShown, isKeepKey, keepKeysText, STATUS_TEXTS, todayLine } from './noteBoxRules';

function Status({ state }: { state: AutosaveState }) {
  const t = useT();
  const text = STATUS_TEXTS[state];
  if (text === null) return null;
  return (
    <span
      className={`inline-flex items-center gap-1 text-xs ${state === 'failed' ? 'text-negative' : 'text-muted'}`}
      role={state === 'failed' ? 'alert' : 'status'}
      data-note-status={state}
    >
      {state === 'saving' && <Spinner size={12} />}
      {state === 'saved' && <Check size={12} aria-hidden />}
      {t(text)}
    </span>
  );
}

// "Edited {{when}}", the time since the save in words, kept current; its tooltip the full date.
function EditedAgo({ at, locale, zone }: { at: number; locale: string; zone: string }) {
  const t = useT();
  const [now, setNow] = useState(Date.now);
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), 30_000);
    return () => clearInterval(timer);
  }, []);
  return (
    <span title={dateFormat(locale, zone, { dateStyle: 'full', timeStyle: 'short' }).format(at)} data-note-edited="">
      {t('Edited {{when}}', { when: relativeTime(at, now, locale, zone, t) })}
    </span>
  );
}

export function PlayerNoteBox({
  player,
  note,
  save,
  zone,
}: {
  player: string;
  note: NoteRecord | null;
  save: (text: string) => Promise<unknown>;
  zone: string;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const field = useRef<HTMLTextAreaElement>(null);
  const [text, setText] = useState(note?.note ?? '');
  const [state, setState] = useState<AutosaveState>('kept');
  const [asking, setAsking] = useState(false);
  const saveRef = useRef(save);
  useLayoutEffect(() => {
    saveRef.current = save;
  });
  const autosave = useRef<NoteAutosave | null>(null);
  useEffect(() => {
    const saver = new NoteAutosave(note?.note ?? '', (value) => saveRef.current(value), setState);
    autosave.current = saver;
    return () => saver.close();
    // One autosave for the box's life (its caller starts a new box per player); later notes
    // arrive through `external`.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const stored = note?.note ?? '';
  useEffect(() => {
    if (autosave.current?.external(stored)) setText(stored);
  }, [stored]);

  const change = (next: string) => {
    setText(next);
    autosave.current?.change(next);
  };
  const today = () => {
    const line = todayLine(text, shortDay(Date.now(), locale, zone));
    change(line.text);
    requestAnimationFrame(() => {
      const el = field.current;
      if (!el) return;
      el.focus();
      el.setSelectionRange(line.caret, line.caret);
    });
  };
  const remove = () => {
    setAsking(false);
    change('');
    autosave.current?.flush();
  };
  const edited = note ? Date.parse(note.updatedAt) : NaN;
  return (
    <section className="flex flex-col gap-2 rounded-lg border border-line p-3" aria-label={t('Your note')} data-note-box={player}>
      <header className="flex items-center gap-2">
        <h3 className="text-sm font-semibold">{t('Your note')}</h3>
        <Status state={state} />
        <span className="ml-auto flex items-center gap-1">
          <Tooltip content={t("Start a new line with today's date")}>
            <Button size="sm" variant="ghost" icon={<CalendarPlus size={14} />} onClick={today} data-note-today="">
              {t('Today')}
            </Button>
          </Tooltip>
          {deleteShown(note?.note ?? null, text) && (
            <IconButton label={t('Delete the note')} icon={<Trash2 size={14} />} onClick={() => setAsking(true)} data-note-delete="" />
          )}
        </span>
      </header>
      <textarea
        ref={field}
        aria-label={t('Your note on {{player}}', { player })}
        className="min-h-[7rem] w-full resize-y rounded-md border border-line bg-raised p-2 text-sm text-ink outline-none focus:border-accent"
        maxLength={NOTE_LIMIT}
        spellCheck
        placeholder={t('What do you want to remember about {{player}}? How they play, what to watch for… It keeps itself as you type.', {
          player,
        })}
        value={text}
        onChange={(event) => change(event.target.value)}
        onBlur={() => autosave.current?.flush()}
        onKeyDown={(event) => {
          if (!isKeepKey(event)) return;
          event.preventDefault();
          autosave.current?.flush();
        }}
      />
      <footer className="flex flex-wrap items-center gap-x-3 gap-y-1 text-xs text-muted">
        {note && Number.isFinite(edited) && <EditedAgo key={note.updatedAt} at={edited} locale={locale} zone={zone} />}
        <span>{t('{{keys}} keeps it at once', { keys: keepKeysText(navigator.platform) })}</span>
        <span className="ml-auto tabular-nums">{`${text.length} / ${NOTE_LIMIT}`}</span>
      </footer>
      {asking && (
        <Dialog title={t('Delete your note on {{player}}?', { player })} width="sm" onDismiss={() => setAsking(false)}>
          <p className="text-sm text-muted">{t('It cannot be brought back.')}</p>
          <div className="mt-4 flex justify-end gap-2">
            <Button onClick={() => setAsking(false)}>{t('Cancel')}</Button>
            <Button variant="danger" onClick={remove} data-confirm-delete="">
              {t('Delete')}
            </Button>
          </div>
        </Dialog>
      )}
    </section>
  );
}
