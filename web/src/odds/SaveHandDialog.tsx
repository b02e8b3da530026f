// The dialog "Save hand": the spot counted, previewed, kept in Practice hands under a name or
// note (first "Hand {{number}}"); a failure stays in the dialog and lets the user try again.
import { FormEvent, useEffect, useRef, useState } from 'react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import { TextField } from '../kit/Fields';
import { PRACTICE_NAME_CHARS, type PracticeHand, type PracticeSpot } from './practice/practiceRecords';
import { cardsSummary } from './practice/practiceRules';
import { SpotPreview } from './practice/SpotPreview';

export function SaveHandDialog({
  spot,
  firstName,
  locale,
  onSave,
  onSaved,
  onClose,
}: {
  spot: PracticeSpot;
  firstName: string;
  locale: string;
  onSave: (name: string, spot: PracticeSpot) => Promise<PracticeHand>;
  onSaved: (hand: PracticeHand) => void;
  onClose: () => void;
}) {
  const t = useT();
  const [name, setName] = useState(firstName);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const field = useRef<HTMLInputElement>(null);
  // After the dialog gave its title the focus: the field takes it, its text selected.
  useEffect(() => {
    const frame = requestAnimationFrame(() => field.current?.focus());
    return () => cancelAnimationFrame(frame);
  }, []);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    setSaving(true);
    setError(null);
    onSave(name, spot).then(onSaved, (failure: unknown) => {
      setError(failure instanceof Error ? failure.message : String(failure));
      setSaving(false);
    });
  };
  return (
    <Dialog title={t('Save hand')} width="md" onDismiss={onClose}>
      <form className="space-y-4" onSubmit={submit} data-save-hand="">
        <p className="text-sm text-muted">{t('Kept in Practice hands, with the chances counted, to put back on the table later.')}</p>
        <SpotPreview spot={spot} locale={locale} />
        <label className="block space-y-1">
          <span className="text-sm font-medium">{t('Name or note')}</span>
          <TextField
            maxLength={PRACTICE_NAME_CHARS}
            value={name}
            placeholder={cardsSummary(spot, t)}
            ref={field}
            onFocus={(event) => event.currentTarget.select()}
            onChange={(event) => setName(event.target.value)}
          />
          <span className="block text-xs text-muted">{t('Optional. Left empty, the hand is named by its cards.')}</span>
        </label>
        {error && (
          <p role="alert" className="text-sm text-negative">
            {error}
          </p>
        )}
        <div className="flex justify-end gap-2">
          <Button onClick={onClose}>{t('Cancel')}</Button>
          <Button type="submit" variant="primary" disabled={saving}>
            {t('Save hand')}
          </Button>
        </div>
      </form>
    </Dialog>
  );
}
