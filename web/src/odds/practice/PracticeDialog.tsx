// The dialog "Practice hands": the kept spots, newest first, each loaded back onto the
// calculator, renamed, deleted (with an undo of the latest) or all cleared after a question;
// a search from six hands on. Its search, rename form, undo notice, question and error line
// start afresh each time it opens.
import { Pencil, Search, Trash2 } from 'lucide-react';
import { FormEvent, memo, useCallback, useState } from 'react';
import { useT } from '../../i18n';
import { Button, IconButton } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { EmptyState } from '../../kit/EmptyState';
import { TextField } from '../../kit/Fields';
import { useGrowingCount } from '../../kit/useGrowingCount';
import { MOST_PRACTICE_HANDS, PRACTICE_NAME_CHARS, type PracticeHand } from './practiceRecords';
import { matchesSearch, savedDate, shownName } from './practiceRules';
import type { PracticeStore } from './practiceStore';
import { SpotPreview } from './SpotPreview';

const SEARCH_FROM = 6;
// A long list is drawn a screen's worth at once, the rest a few rows a task, each batch in a
// transition that yields to the page; rows out of view are laid out only once scrolled to.
const FIRST_ROWS = 6;
const ROWS_A_TASK = 30;

const PracticeRow = memo(function PracticeRow({
  hand,
  renaming,
  locale,
  zone,
  onLoad,
  onRenaming,
  onRename,
  onRemove,
}: {
  hand: PracticeHand;
  renaming: boolean;
  locale: string;
  zone: string;
  onLoad: (hand: PracticeHand) => void;
  onRenaming: (id: number | null) => void;
  onRename: (hand: PracticeHand, name: string) => void;
  onRemove: (hand: PracticeHand) => void;
}) {
  const t = useT();
  const name = shownName(hand, t);
  return (
    <li className="space-y-2 py-3 [contain-intrinsic-size:auto_156px] [content-visibility:auto]" data-practice-hand={hand.id}>
      <div className="flex items-center gap-2">
        {renaming ? (
          <RenameForm hand={hand} onKeep={(text) => onRename(hand, text)} onLeave={() => onRenaming(null)} />
        ) : (
          <>
            <div className="min-w-0 flex-1">
              <div className="truncate text-sm font-semibold" title={name} data-practice-name="">
                {name}
              </div>
              <div className="text-xs text-muted">{savedDate(hand.savedAt, locale, zone)}</div>
            </div>
            <Button size="sm" onClick={() => onLoad(hand)}>
              {t('Load')}
            </Button>
            <IconButton label={t('Rename “{{name}}”', { name })} icon={<Pencil size={16} />} onClick={() => onRenaming(hand.id)} />
            <IconButton label={t('Delete “{{name}}”', { name })} icon={<Trash2 size={16} />} onClick={() => onRemove(hand)} />
          </>
        )}
      </div>
      <SpotPreview spot={hand.spot} locale={locale} />
    </li>
  );
});

function RenameForm({ hand, onKeep, onLeave }: { hand: PracticeHand; onKeep: (name: string) => void; onLeave: () => void }) {
  const t = useT();
  const [name, setName] = useState(() => hand.name || shownName(hand, t));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onKeep(name);
  };
  return (
    <form className="flex flex-1 flex-wrap items-center gap-2" onSubmit={submit}>
      <TextField
        aria-label={t('Name or note')}
        className="min-w-0 flex-1"
        maxLength={PRACTICE_NAME_CHARS}
        value={name}
        autoFocus
        onFocus={(event) => event.currentTarget.select()}
        onChange={(event) => setName(event.target.value)}
        onKeyDown={(event) => {
          // Esc leaves the name, not the dialog.
          if (event.key === 'Escape') {
            event.stopPropagation();
            onLeave();
          }
        }}
      />
      <Button type="submit" size="sm" variant="primary">
        {t('Keep the name')}
      </Button>
      <Button size="sm" variant="ghost" onClick={onLeave}>
        {t('Leave the name as it was')}
      </Button>
    </form>
  );
}

export function PracticeDialog({
  store,
  hands,
  locale,
  zone,
  onLoad,
  onClose,
}: {
  store: PracticeStore;
  hands: readonly PracticeHand[] | null;
  locale: string;
  zone: string;
  onLoad: (hand: PracticeHand) => void;
  onClose: () => void;
}) {
  const t = useT();
  const [query, setQuery] = useState('');
  const [renaming, setRenaming] = useState<number | null>(null);
  const [deleted, setDeleted] = useState<PracticeHand | null>(null);
  const [asking, setAsking] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const drawn = useGrowingCount(hands?.length ?? 0, FIRST_ROWS, ROWS_A_TASK);

  // Each operation clears the error line first, and shows its own failure there.
  const run = useCallback(async (operation: () => Promise<void>): Promise<boolean> => {
    setError(null);
    try {
      await operation();
      return true;
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
      return false;
    }
  }, []);

  const remove = useCallback(
    (hand: PracticeHand) =>
      void run(() => store.remove(hand.id)).then((done) => {
        if (done) setDeleted(hand);
      }),
    [store, run],
  );
  const undo = (hand: PracticeHand) =>
    void run(() => store.restore(hand)).then((done) => {
      if (done) setDeleted(null);
    });
  const rename = useCallback(
    (hand: PracticeHand, name: string) =>
      void run(() => store.rename(hand.id, name)).then((done) => {
        if (done) setRenaming(null);
      }),
    [store, run],
  );
  const clear = () =>
    void run(() => store.clear()).then((done) => {
      if (done) {
        setAsking(false);
        setDeleted(null);
      }
    });

  const undoNotice = deleted && (
    <div className="flex items-center gap-3 rounded-md border border-line bg-raised px-3 py-2 text-sm" data-undo="">
      <span className="min-w-0 flex-1 truncate">{t('Deleted “{{name}}”.', { name: shownName(deleted, t) })}</span>
      <Button size="sm" onClick={() => undo(deleted)}>
        {t('Undo')}
      </Button>
    </div>
  );
  const errorLine = error && (
    <p role="alert" className="text-sm text-negative">
      {error}
    </p>
  );

  let body;
  if (hands === null) {
    body = <p className="text-sm text-muted">{t('Reading your practice hands…')}</p>;
  } else if (hands.length === 0) {
    body = (
      <div className="space-y-3">
        {undoNotice}
        {errorLine}
        <EmptyState
          title={t('No practice hands yet')}
          text={t(
            'Put two hands or more on the table, then press Save hand: the cards and the chances counted are kept here, to load back onto the table whenever you want to study the spot again.',
          )}
        />
      </div>
    );
  } else {
    const shown = hands.filter((hand) => matchesSearch(hand, query, t));
    body = (
      <div className="space-y-3">
        <div className="flex flex-wrap items-center gap-3">
          <p className="min-w-0 flex-1 text-sm text-muted">
            {t('{{count}} saved, the newest first. The newest {{most}} are kept.', { count: hands.length, most: MOST_PRACTICE_HANDS })}
          </p>
          <Button size="sm" variant="danger" onClick={() => setAsking(true)}>
            {t('Clear all')}
          </Button>
        </div>
        {asking && (
          <div
            role="alertdialog"
            aria-label={t('Clear all')}
            className="flex flex-wrap items-center gap-3 rounded-md border border-negative/50 px-3 py-2 text-sm"
          >
            <span className="min-w-0 flex-1">
              {t('Delete all {{count}} practice hands? This cannot be undone.', { count: hands.length })}
            </span>
            <Button size="sm" onClick={() => setAsking(false)}>
              {t('Cancel')}
            </Button>
            <Button size="sm" variant="danger" onClick={clear}>
              {t('Delete all')}
            </Button>
          </div>
        )}
        {hands.length >= SEARCH_FROM && (
          <TextField
            icon={<Search size={16} />}
            aria-label={t('Search practice hands')}
            placeholder={t('Search by name, card or hand made')}
            value={query}
            onChange={(event) => setQuery(event.target.value)}
          />
        )}
        {undoNotice}
        {errorLine}
        {shown.length === 0 ? (
          <p className="text-sm text-muted">{t('No practice hand matches “{{query}}”.', { query: query.trim() })}</p>
        ) : (
          <ul className="divide-y divide-line" data-practice-list="">
            {shown.slice(0, drawn).map((hand) => (
              <PracticeRow
                key={hand.id}
                hand={hand}
                renaming={renaming === hand.id}
                locale={locale}
                zone={zone}
                onLoad={onLoad}
                onRenaming={setRenaming}
                onRename={rename}
                onRemove={remove}
              />
            ))}
          </ul>
        )}
      </div>
    );
  }
  return (
    <Dialog title={t('Practice hands')} width="lg" onDismiss={onClose} dismissOnOutsideClick closeButton>
      <div data-practice-dialog="">{body}</div>
    </Dialog>
  );
}
