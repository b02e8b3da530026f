// Asks whether a suggested screen name is the user's: the first suggestion as a question, the
// next three in a list, or a form for another name.
import { useState } from 'react';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button, LinkButton } from '../kit/Button';
import { Select } from '../kit/Fields';
import { AccountForm } from './AccountForm';
import { otherSuggestions, refusalText } from './refusal';

const ANOTHER = '\u0000another';

export function NameConfirmation({
  suggestions,
  onConfirm,
}: {
  suggestions: readonly string[];
  onConfirm: (name: string, ownAccount: boolean) => Promise<unknown>;
}) {
  const t = useT();
  const [selected, setSelected] = useState('');
  const [formShown, setFormShown] = useState(false);
  const [confirming, setConfirming] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  if (suggestions.length === 0) return <AccountForm onAdd={onConfirm} />;
  const first = suggestions[0];
  const others = otherSuggestions(suggestions);
  const busy = confirming !== null;
  const confirm = (name: string) => {
    setError(null);
    setConfirming(name);
    onConfirm(name, true).then(
      () => setConfirming(null),
      (failure) => {
        setConfirming(null);
        setError(refusalText(failure, t));
      },
    );
  };
  const listed = selected !== '' && selected !== ANOTHER;
  return (
    <div className="space-y-3">
      <div className="flex flex-wrap items-center gap-3">
        <p className="text-sm">
          <Trans text="Is <bold>{{name}}</bold> you?" values={{ name: first }} tags={{ bold: (c) => <strong>{c}</strong> }} />
        </p>
        <Button
          variant="primary"
          size="sm"
          disabled={busy}
          aria-label={t('That’s me: {{name}}', { name: first })}
          onClick={() => confirm(first)}
        >
          {confirming === first ? t('Reading your hands…') : t('That’s me')}
        </Button>
      </div>
      {others.length > 0 ? (
        <div className="flex flex-wrap items-center gap-2 text-sm">
          <span>{t('No, I’m one of these:')}</span>
          <Select
            label={t('No, I’m one of these')}
            size="sm"
            disabled={busy}
            value={selected}
            onChange={(event) => {
              setSelected(event.target.value);
              setFormShown(event.target.value === ANOTHER);
            }}
          >
            <option value="">{t('Choose…')}</option>
            {others.map((name) => (
              <option key={name} value={name}>
                {name}
              </option>
            ))}
            <option value={ANOTHER}>{t('Another name…')}</option>
          </Select>
          <Button
            variant="secondary"
            size="sm"
            disabled={busy || !listed}
            aria-label={t('That’s me: {{name}}', { name: listed ? selected : '' })}
            onClick={() => listed && confirm(selected)}
          >
            {listed && confirming === selected ? t('Reading your hands…') : t('That’s me')}
          </Button>
        </div>
      ) : (
        !formShown && (
          <LinkButton tone="muted" className="text-sm" disabled={busy} onClick={() => setFormShown(true)}>
            {t('No, another name')}
          </LinkButton>
        )
      )}
      {formShown && (
        <AccountForm
          onAdd={onConfirm}
          onCancel={() => {
            setFormShown(false);
            setSelected('');
          }}
        />
      )}
      {error && (
        <p role="alert" className="text-sm text-negative">
          {error}
        </p>
      )}
    </div>
  );
}
