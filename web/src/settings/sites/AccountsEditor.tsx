// One site's accounts on the Poker sites page: the accounts as chips, each removable after a
// confirmation (its hands leave too), the names its hand histories suggest, and the form that
// adds another account. Every change answers the whole settings, which the page takes.
import { X } from 'lucide-react';
import { useState } from 'react';
import { AccountForm } from '../../accounts/AccountForm';
import { AccountRow } from '../../accounts/AccountRow';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { callCommand } from '../../platform/commands';
import { logFailure } from '../../platform/logging';
import { withDefaults, type Settings } from '../../query/settings';

export function AccountChips({ names, onRemove }: { names: readonly string[]; onRemove?: (name: string) => void }) {
  const t = useT();
  return (
    <ul aria-label={t('Your accounts')} className="flex flex-wrap gap-2">
      {names.map((name) => (
        <li key={name} className="inline-flex items-center gap-1 rounded-full border border-line bg-surface py-1 pl-3 pr-1 text-sm">
          <span>{name}</span>
          {onRemove ? (
            <button
              type="button"
              aria-label={t('Remove {{name}}', { name })}
              title={t('Remove {{name}}', { name })}
              className="rounded-full p-1 text-muted hover:bg-raised hover:text-negative"
              onClick={() => onRemove(name)}
            >
              <X size={14} aria-hidden />
            </button>
          ) : (
            <span className="w-2" />
          )}
        </li>
      ))}
    </ul>
  );
}

export function AccountsEditor({
  site,
  accounts,
  suggestions,
  onSettings,
}: {
  site: string;
  accounts: readonly string[];
  suggestions: readonly string[];
  onSettings: (settings: Settings) => void;
}) {
  const t = useT();
  const [removing, setRemoving] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [formOpen, setFormOpen] = useState(false);
  const name = siteName(site);

  const remove = (account: string) => {
    setBusy(true);
    callCommand('remove_screen_name', { name: account, site }).then(
      (answer) => {
        const saved = withDefaults(answer);
        setBusy(false);
        setRemoving(null);
        onSettings(saved);
      },
      (error) => {
        logFailure('Could not remove the screen name', error);
        setBusy(false);
      },
    );
  };
  const add = async (account: string, ownAccount = true) => {
    const answer = await callCommand('add_screen_name', { name: account, ownAccount, site });
    onSettings(withDefaults(answer));
  };

  return (
    <div className="space-y-3" data-accounts={site}>
      {accounts.length > 0 && <AccountChips names={accounts} onRemove={(account) => setRemoving(account)} />}
      {removing && (
        <div role="group" aria-label={t('Confirm removing the account')} className="space-y-2 rounded-lg border border-line bg-surface p-3">
          <p className="text-sm">
            {t(
              'Remove {{name}} and take its hands out of Tarvo HUD? Hands still in your {{site}} folder come back if you add the account again.',
              {
                name: removing,
                site: name,
              },
            )}
          </p>
          <div className="flex justify-end gap-2">
            <Button size="sm" disabled={busy} onClick={() => setRemoving(null)}>
              {t('Cancel')}
            </Button>
            <Button size="sm" variant="danger" disabled={busy} onClick={() => remove(removing)}>
              {t('Remove')}
            </Button>
          </div>
        </div>
      )}
      {suggestions.length > 0 && (
        <div className="space-y-2">
          <p className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Found in your hand histories')}</p>
          {suggestions.map((suggested) => (
            <AccountRow key={suggested} name={suggested} short onConfirm={(account) => add(account)} />
          ))}
        </div>
      )}
      {formOpen ? (
        <AccountForm onAdd={add} onAdded={() => setFormOpen(false)} onCancel={() => setFormOpen(false)} />
      ) : (
        <Button size="sm" onClick={() => setFormOpen(true)}>
          {accounts.length === 0 ? t('Add an account') : t('Add another account')}
        </Button>
      )}
    </div>
  );
}
