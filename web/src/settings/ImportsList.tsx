// The imports done so far, newest first, each removable with its hands after a confirmation.
import { FileText } from 'lucide-react';
import { memo, startTransition, useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { whole } from '../format/numbers';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button } from '../kit/Button';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { effectiveZone } from '../format/zones';
import { shortList } from './importReport';
import type { ImportRow } from './importsList';
import { importedAtText } from './importRules';

type Translate = (key: string, values?: Record<string, unknown>) => string;

// A long list is drawn a screen's worth at once, the rest in a transition that yields to the
// page between rows, so that no long task holds the window.
const FIRST_ROWS = 40;

const Row = memo(function Row({
  row,
  zone,
  locale,
  t,
  onRemoved,
}: {
  row: ImportRow;
  zone: string;
  locale: string;
  t: Translate;
  onRemoved: () => void;
}) {
  const [confirming, setConfirming] = useState(false);
  const [removing, setRemoving] = useState(false);
  const [failed, setFailed] = useState(false);
  const hands = t('{{n}} hands', { count: row.hands, n: whole(row.hands, locale) });
  const remove = () => {
    setRemoving(true);
    setFailed(false);
    callCommand('remove_import', { id: row.id }).then(
      () => {
        setRemoving(false);
        setConfirming(false);
        onRemoved();
      },
      (error) => {
        logFailure('Could not remove the import', error);
        setRemoving(false);
        setFailed(true);
      },
    );
  };
  return (
    <li className="py-3" data-import-id={row.id}>
      <div className="flex items-start gap-3">
        <FileText size={18} className="mt-0.5 shrink-0 text-muted" aria-hidden />
        <div className="min-w-0 flex-1">
          <p className="text-sm font-medium">
            {hands} · {importedAtText(row.importedAt, locale, zone)}
          </p>
          <p className="truncate text-xs text-muted" title={row.files.join('\n')}>
            {shortList(row.files, t, 2)}
          </p>
        </div>
        {!confirming && (
          <Button
            variant="secondary"
            size="sm"
            aria-label={t('Remove the import of {{hands}}', { hands })}
            onClick={() => setConfirming(true)}
          >
            {t('Remove')}
          </Button>
        )}
      </div>
      {confirming && (
        <div
          role="group"
          aria-label={t('Confirm removing the import')}
          className="ml-8 mt-2 rounded-lg border border-line bg-surface p-3 text-sm"
        >
          <p>
            {t(
              'Remove these {{hands}} and count every stat again without them? Hands also in your PokerStars folder come back from there.',
              {
                hands,
              },
            )}
          </p>
          <div className="mt-2 flex justify-end gap-2">
            <Button variant="secondary" size="sm" disabled={removing} onClick={() => setConfirming(false)}>
              {t('Cancel')}
            </Button>
            <Button variant="danger" size="sm" disabled={removing} onClick={remove}>
              {removing ? t('Removing…') : t('Remove {{hands}}', { hands })}
            </Button>
          </div>
        </div>
      )}
      {failed && (
        <p role="alert" className="ml-8 mt-1 text-sm text-negative">
          {t('The import could not be removed. Try again.')}
        </p>
      )}
    </li>
  );
});

export function ImportsList({
  rows,
  timeZone,
  onRemoved,
}: {
  rows: ImportRow[] | undefined;
  timeZone: string | null;
  onRemoved: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const zone = effectiveZone(timeZone);
  const [drawn, setDrawn] = useState(FIRST_ROWS);
  const count = rows?.length ?? 0;
  useEffect(() => {
    if (count > drawn) startTransition(() => setDrawn(count));
  }, [count, drawn]);
  if (rows === undefined) return <p className="text-sm text-muted">{t('Reading your imports…')}</p>;
  if (rows.length === 0)
    return (
      <p className="text-sm text-muted">
        {t('Nothing imported yet. Choose hand history files on the Import hands page, or drop them anywhere on the window.')}
      </p>
    );
  return (
    <ul className="divide-y divide-line" data-imports="">
      {rows.slice(0, Math.max(drawn, FIRST_ROWS)).map((row) => (
        <Row key={row.id} row={row} zone={zone} locale={locale} t={t} onRemoved={onRemoved} />
      ))}
    </ul>
  );
}
