// One name found in hands but not the user's yet (an import did not keep it, or the hand
// histories suggest it), with the button that says it is the user's: "Yes, {{name}} is me",
// or `short` "That’s me". A refusal shows under the row.
import { useState } from 'react';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button } from '../kit/Button';
import { refusalText } from './refusal';

export function AccountRow({
  name,
  onConfirm,
  short = false,
}: {
  name: string;
  onConfirm: (name: string) => Promise<unknown>;
  short?: boolean;
}) {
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
          {short ? (
            <Trans text="Is <bold>{{name}}</bold> you?" values={{ name }} tags={{ bold: (c) => <strong>{c}</strong> }} />
          ) : (
            <Trans text="Is <name>{{name}}</name> you?" values={{ name }} tags={{ name: (c) => <strong>{c}</strong> }} />
          )}
        </span>
        <Button
          variant="secondary"
          size="sm"
          disabled={confirming}
          aria-label={short ? t('That’s me: {{name}}', { name }) : undefined}
          onClick={confirm}
        >
          {confirming ? t('Reading your hands…') : short ? t('That’s me') : t('Yes, {{name}} is me', { name })}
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
