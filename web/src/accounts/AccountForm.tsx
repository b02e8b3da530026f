// The form that adds a screen name the user types, as their own account.
import { FormEvent, useState } from 'react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { TextField } from '../kit/Fields';
import { canAdd, refusalText } from './refusal';

export const SCREEN_NAME_MAX = 64;

export function AccountForm({
  onAdd,
  onAdded,
  onCancel,
}: {
  onAdd: (name: string, ownAccount: boolean) => Promise<unknown>;
  onAdded?: () => void;
  onCancel?: () => void;
}) {
  const t = useT();
  const [name, setName] = useState('');
  const [own, setOwn] = useState(false);
  const [adding, setAdding] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const allowed = canAdd(name, own, adding);
  const submit = (event?: FormEvent) => {
    event?.preventDefault();
    if (!allowed) return;
    setError(null);
    setAdding(true);
    onAdd(name, own).then(
      () => {
        setAdding(false);
        onAdded?.();
      },
      (failure) => {
        setAdding(false);
        setError(refusalText(failure, t));
      },
    );
  };
  return (
    <form className="space-y-3" onSubmit={submit}>
      <TextField
        aria-label={t('Screen name, exactly as the poker site shows it')}
        placeholder={t('Screen name, exactly as the poker site shows it')}
        maxLength={SCREEN_NAME_MAX}
        autoComplete="off"
        autoCorrect="off"
        autoCapitalize="off"
        spellCheck={false}
        autoFocus={onCancel !== undefined}
        value={name}
        onChange={(event) => setName(event.target.value)}
      />
      <label className="flex items-start gap-2 text-sm">
        <input type="checkbox" className="mt-0.5" checked={own} onChange={(event) => setOwn(event.target.checked)} />
        <span>{t('This is my own account, and I played its hands myself. Hands of other players cannot be kept.')}</span>
      </label>
      {error && (
        <p role="alert" className="text-sm text-negative">
          {error}
        </p>
      )}
      <div className="flex justify-end gap-2">
        {onCancel && (
          <Button variant="secondary" onClick={onCancel}>
            {t('Cancel')}
          </Button>
        )}
        <Button variant="primary" type="submit" disabled={!allowed}>
          {t('Add account')}
        </Button>
      </div>
    </form>
  );
}
