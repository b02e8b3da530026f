// The question the main window asks by itself after a restore that brought hands of accounts
// the user has not answered for: each is the user's, or its hands are deleted. It cannot be
// dismissed; it closes when the last account is answered.
import { useState } from 'react';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';

export function RestoredAccountsDialog({
  accounts,
  onAnswer,
}: {
  accounts: readonly string[];
  // Answers the account; rejects with the refusal's text (already as shown).
  onAnswer: (name: string, mine: boolean) => Promise<unknown>;
}) {
  const t = useT();
  const [pressed, setPressed] = useState<{ name: string; mine: boolean } | null>(null);
  const [error, setError] = useState<string | null>(null);
  const answer = (name: string, mine: boolean) => {
    setError(null);
    setPressed({ name, mine });
    onAnswer(name, mine).then(
      () => setPressed(null),
      (failure) => {
        setPressed(null);
        setError(String(failure));
      },
    );
  };
  const label = (name: string, mine: boolean, text: string) =>
    pressed?.name === name && pressed.mine === mine ? (mine ? t('Reading your hands…') : t('Deleting its hands…')) : text;
  return (
    <Dialog title={t('Whose hands are these?')} width="md">
      <p className="text-sm text-muted">
        {t(
          'The backup holds hands played by the accounts below. Tarvo HUD keeps only hands you played yourself, as PokerStars requires: say which of these accounts are yours. The hands of any other are deleted. Until every account is answered, the HUD stays off your tables.',
        )}
      </p>
      <ul className="mt-4 space-y-2">
        {accounts.map((name) => (
          <li
            key={name}
            className="flex flex-wrap items-center gap-2 rounded-lg border border-line p-3 text-sm"
            data-restored-account={name}
          >
            <span className="flex-1">
              <Trans text="Is <bold>{{name}}</bold> you?" values={{ name }} tags={{ bold: (c) => <strong>{c}</strong> }} />
            </span>
            <Button
              variant="primary"
              size="sm"
              disabled={pressed !== null}
              aria-label={t('That’s me: {{name}}', { name })}
              onClick={() => answer(name, true)}
            >
              {label(name, true, t('That’s me'))}
            </Button>
            <Button
              variant="secondary"
              size="sm"
              disabled={pressed !== null}
              aria-label={t('Not me: delete the hands of {{name}}', { name })}
              onClick={() => answer(name, false)}
            >
              {label(name, false, t('Not me'))}
            </Button>
          </li>
        ))}
      </ul>
      {error && (
        <p role="alert" className="mt-4 text-sm text-negative">
          {error}
        </p>
      )}
    </Dialog>
  );
}
