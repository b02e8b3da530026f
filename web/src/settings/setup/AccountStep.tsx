// The set-up's account step, "Which account is yours?", for one account site: its accounts, or
// the question whether a name its hand histories suggest is the user's.
import type { ReactNode } from 'react';
import { NameConfirmation } from '../../accounts/NameConfirmation';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { callCommand } from '../../platform/commands';
import { withDefaults, type Settings } from '../../query/settings';
import { SiteBadge } from '../SiteBadge';
import { AccountChips } from '../sites/AccountsEditor';

export function AccountStep({
  site,
  position,
  accounts,
  suggestions,
  step,
  headerAction,
  onSettings,
  onNext,
  onBack,
}: {
  site: string;
  // This site's place among the account sites.
  position: { current: number; total: number };
  accounts: readonly string[];
  suggestions: readonly string[];
  step: { current: number; total: number };
  headerAction: ReactNode;
  onSettings: (settings: Settings) => void;
  onNext: () => void;
  onBack: () => void;
}) {
  const t = useT();
  const name = siteName(site);
  const confirm = async (account: string, ownAccount: boolean) => {
    onSettings(withDefaults(await callCommand('add_screen_name', { name: account, ownAccount, site })));
  };
  const has = accounts.length > 0;
  return (
    <Dialog title={t('Which account is yours?')} width="md" step={step} headerAction={headerAction}>
      <div className="space-y-4" data-setup-step="account" data-account-site={site}>
        <div className="flex items-center gap-3">
          <SiteBadge site={site} />
          <span className="font-semibold">{name}</span>
          {position.total > 1 && <span className="text-sm text-muted">{t('Poker site {{current}} of {{total}}', position)}</span>}
        </div>
        {has ? (
          <div className="space-y-2">
            <AccountChips names={accounts} />
            <p className="text-sm text-muted">{t('More accounts can be added any time on Poker sites.')}</p>
          </div>
        ) : (
          <NameConfirmation suggestions={suggestions} onConfirm={confirm} />
        )}
        <p className="text-sm text-muted">
          {t('Tarvo HUD keeps only hands you played in, as {{site}} requires. A hand counts as yours when it was played by your account.', {
            site: name,
          })}
        </p>
        <div className="flex justify-end gap-2">
          {!has && (
            <Button variant="ghost" className="mr-auto" onClick={onNext}>
              {t('Skip for now')}
            </Button>
          )}
          <Button onClick={onBack}>{t('Back')}</Button>
          <Button variant="primary" disabled={!has} onClick={onNext}>
            {t('Next')}
          </Button>
        </div>
      </div>
    </Dialog>
  );
}
