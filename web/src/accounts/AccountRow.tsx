// One name an import did not keep, with the button that says it is the user's.
import { useState } from 'react';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button } from '../kit/Button';
import { refusalText } from './refusal';

export function AccountRow({ name, onConfirm }: { name: string; onConfirm: (name: string) => Promise<unknown> }) {
  const t = useT();
  const [confirming, setConfirming] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const confirm = () => {
    setError(null);
    setConfirming(true);
    onConfirm(name).then(
      () => setConfirming(false),
      (failure) => {
        setConfirming(false);
        setError(refusalText(failure, t));
      },
    );
  };
  return (
    <div className="space-y-1" data-account-row={name}>
      <div className="flex flex-wrap items-center gap-3 text-sm">
        <span className="flex-1">
          <Trans text="Is <name>{{name}}</name> you?" values={{ name }} tags={{ name: (c) => <strong>{c}</strong> }} />
        </span>
        <Button variant="secondary" size="sm" disabled={confirming} onClick={confirm}>
          {confirming ? t('Reading your hands…') : t('Yes, {{name}} is me', { name })}
        </Button>
      </div>
      {error && (
        <p role="alert" className="text-sm text-negative">
          {error}
        </p>
      )}
    </div>
  );
}
