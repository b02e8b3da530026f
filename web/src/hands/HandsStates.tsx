// What the Hands page shows in place of its list: the wait for the first answer, no hands at
// all (with the account to confirm when hand histories name one), none passing the filter,
// and the notice while a running client forbids reviewing every site chosen.
import { useEffect, useState } from 'react';
import { NameConfirmation } from '../accounts/NameConfirmation';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Delayed } from '../kit/Delayed';
import { EmptyState } from '../kit/EmptyState';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { withDefaults, type Settings } from '../query/settings';

export function Waiting({ text }: { text: string }) {
  return (
    <Delayed>
      <p className="py-16 text-center text-sm text-muted" role="status" data-hands-state="waiting">
        {text}
      </p>
    </Delayed>
  );
}

export function NoneMatch() {
  const t = useT();
  return (
    <p className="py-16 text-center text-sm text-muted" data-hands-state="none-match">
      {t('No hands match.')}
    </p>
  );
}

export function ForbiddenNotice({ site }: { site: 'ggpoker' | 'partypoker' }) {
  const t = useT();
  const gg = site === 'ggpoker';
  return (
    <div className="mx-auto flex max-w-lg flex-col items-center gap-3 py-16 text-center" data-hands-state="notice" data-notice={site}>
      <img src="/pictures/odds-asleep.svg" alt="" className="h-24 w-24" />
      <h2 className="text-lg font-semibold">
        {gg ? t('No GGPoker hand review while you play') : t('No Party Poker hand review while you play')}
      </h2>
      <p className="text-sm text-muted">
        {gg
          ? t(
              'GGPoker’s rules allow no hand review while its client is open. Close GGPoker to review its hands; your other sites’ hands stay here.',
            )
          : t(
              'Party Poker allows beside its running client only the tools it lists. Close Party Poker to review its hands; your other sites’ hands stay here.',
            )}
      </p>
    </div>
  );
}

// No hands stored: the screen names the hand histories suggest are asked about first.
export function NoHands({
  onNavigate,
  onSettings,
}: {
  onNavigate: (target: string) => void;
  onSettings: (change: (settings: Settings) => Settings) => void;
}) {
  const t = useT();
  const [suggestions, setSuggestions] = useState<string[] | null>(null);
  useEffect(() => {
    let live = true;
    callCommand<string[]>('screen_name_suggestions', { site: null }).then(
      (names) => live && setSuggestions(Array.isArray(names) ? names : []),
      (error) => {
        logFailure('Could not suggest screen names', error);
        if (live) setSuggestions([]);
      },
    );
    return () => {
      live = false;
    };
  }, []);
  const confirm = async (name: string, ownAccount: boolean) => {
    const saved = await callCommand('add_screen_name', { name, ownAccount, site: null });
    onSettings(() => withDefaults(saved));
  };
  if (suggestions === null) return <Waiting text={t('Reading your hands…')} />;
  if (suggestions.length > 0)
    return (
      <div className="mx-auto flex max-w-xl flex-col gap-4 py-12" data-hands-state="confirm-account">
        <p className="text-sm text-muted">
          {t('Tarvo HUD keeps only hands you played in, as PokerStars requires. Confirm your account and its hands will show here.')}
        </p>
        <NameConfirmation suggestions={suggestions} onConfirm={confirm} />
        <div>
          <Button variant="ghost" size="sm" onClick={() => onNavigate('sites')}>
            {t('Manage your accounts on Poker sites')}
          </Button>
        </div>
      </div>
    );
  return (
    <div data-hands-state="no-hands">
      <EmptyState
        title={t('No hands yet')}
        text={t(
          'Hands show up here as your poker client saves them. Older hand histories can be dropped anywhere on this window, as .txt files, .zip archives or whole folders. If your client is not saving hand histories yet, Poker sites shows how to turn that on.',
        )}
        actions={
          <>
            <Button variant="primary" onClick={() => onNavigate('import')}>
              {t('Import hands')}
            </Button>
            <Button onClick={() => onNavigate('sites')}>{t('Poker sites')}</Button>
          </>
        }
      />
    </div>
  );
}
