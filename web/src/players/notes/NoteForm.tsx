// The note form of a player's "Notes" tab: a five-line text area saved by "Save note" (or
// Ctrl/⌘+Enter) when it differs from the stored note, "Clear" while a note is stored, and a
// status line. A note stored meanwhile from elsewhere replaces the text only while nothing
// typed here is unsaved (`noteFormReset`).
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { dateFormat } from '../../format/formatters';
import { NOTE_LIMIT, type NoteRecord } from '../../hud/notes/noteKey';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { Spinner } from '../../kit/Spinner';
import { SAVED_SHOWN_MS } from '../../hud/notes/noteAutosave';
import { noteChanged, noteFormReset, type NoteFormShown } from './noteFormText';

export function NoteForm({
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
  const stored = note?.note ?? '';
  const [shown, setShown] = useState<NoteFormShown>({ player, stored, text: stored });
  const [failed, setFailed] = useState(false);
  const [saving, setSaving] = useState(false);
  const [savedAt, setSavedAt] = useState<number | null>(null);
  // The player or the stored note changed: the text follows where nothing typed is lost.
  if (shown.player !== player || shown.stored !== stored) {
    const reset = noteFormReset(shown, player, stored);
    setShown({ player, stored, text: reset ? reset.text : shown.text });
    if (reset) setFailed(false);
  }
  const text = shown.text;
  const changed = noteChanged(text, stored);

  const keep = (value: string) => {
    setSaving(true);
    setFailed(false);
    save(value).then(
      () => {
        setSaving(false);
        const at = Date.now();
        setSavedAt(at);
        setTimeout(() => setSavedAt((current) => (current === at ? null : current)), SAVED_SHOWN_MS);
      },
      () => {
        setSaving(false);
        setFailed(true);
      },
    );
  };
  const status = failed ? (
    <span className="text-negative" role="alert">
      {t('The note could not be saved. Try again.')}
    </span>
  ) : savedAt !== null ? (
    <span role="status">{t('Saved')}</span>
  ) : note ? (
    <span>
      {t('Written {{when}}', {
        when: dateFormat(locale, zone, { day: 'numeric', month: 'short', year: 'numeric', hour: 'numeric', minute: '2-digit' }).format(
          Date.parse(note.updatedAt),
        ),
      })}
    </span>
  ) : (
    <span className="tabular-nums">{`${text.length}/${NOTE_LIMIT}`}</span>
  );
  return (
    <div className="flex flex-col gap-2" data-note-form={player}>
      <label className="flex flex-col gap-1.5 text-sm">
        <span className="text-muted">
          {t(
            'Your own words about {{player}}: how they play, what to watch for. Shown here, in the replayer and, to read only, over a live table.',
            {
              player,
            },
          )}
        </span>
        <textarea
          rows={5}
          maxLength={NOTE_LIMIT}
          className="w-full resize-y rounded-md border border-line bg-raised p-2 text-sm text-ink outline-none focus:border-accent"
          placeholder={t('e.g. 3-bets light from the button, folds to a 4-bet. Calls down with any pair.')}
          value={text}
          onChange={(event) => setShown((s) => ({ ...s, text: event.target.value }))}
          onKeyDown={(event) => {
            if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
              event.preventDefault();
              if (changed && !saving) keep(text);
            }
          }}
        />
      </label>
      <div className="flex flex-wrap items-center gap-2">
        <Button
          variant="primary"
          size="sm"
          disabled={!changed || saving}
          icon={saving ? <Spinner size={14} /> : undefined}
          onClick={() => keep(text)}
        >
          {saving ? t('Saving…') : t('Save note')}
        </Button>
        {note && (
          <Button
            size="sm"
            disabled={saving}
            onClick={() => {
              setShown((s) => ({ ...s, text: '' }));
              keep('');
            }}
          >
            {t('Clear')}
          </Button>
        )}
        <span className="ml-auto text-xs text-muted" data-note-form-status="">
          {status}
        </span>
      </div>
    </div>
  );
}
