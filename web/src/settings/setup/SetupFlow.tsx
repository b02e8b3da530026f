// The first-run set-up over the main window: "Let's check your setup", then one account page
// per account site, then the HUD's look. Each dialog is modal and cannot be dismissed, shows
// the step indicator and the theme switch; the flow ends only with the HUD step's "Next",
// whose chosen settings go to the main window (`onFinish`). Its state lives while it shows.
import { useState } from 'react';
import { HudSetupDialog } from '../../hud/customize/HudSetupDialog';
import type { HudSettings } from '../../hud/settings';
import { siteAccounts, type SiteDetection } from '../../hud/sites';
import { useT } from '../../i18n';
import { saveSettingsSection, type Settings, type ThemeMode } from '../../query/settings';
import type { PermissionStatus } from '../../shell/dashboardInputs';
import { ThemeSwitch } from '../ThemeSwitch';
import { AccountStep } from './AccountStep';
import { SetupCheckStep } from './SetupCheckStep';
import { accountSitesAfter, afterAccount, afterSetup, backFromAccount, backFromHud, stepIndicator, type SetupStepId } from './setupRules';

export interface SetupFlowProps {
  permissions: readonly PermissionStatus[];
  detections: readonly SiteDetection[];
  settings: Settings;
  suggestions: Readonly<Record<string, readonly string[]>>;
  // The main window's HUD settings, and whether any are stored.
  hud: HudSettings;
  hudStored: boolean;
  onSettings: (settings: Settings) => void;
  onThemeMode: (mode: ThemeMode) => void;
  onLocate: (site: string, what: 'client' | 'handHistory') => void;
  // The HUD settings chosen, and those the HUD step started from.
  onFinish: (chosen: HudSettings, startedFrom: HudSettings) => void;
}

export function SetupFlow(props: SetupFlowProps) {
  const { settings, detections } = props;
  const t = useT();
  const [step, setStep] = useState<SetupStepId>('setup');
  const [account, setAccount] = useState(0);
  const [accountSites, setAccountSites] = useState<readonly string[]>([]);
  // The HUD settings edited in the HUD step, kept when the user goes back; and the main
  // window's at the step's first opening.
  const [hudDraft, setHudDraft] = useState<HudSettings | null>(null);
  const [hudBase, setHudBase] = useState<HudSettings | null>(null);

  const accounts = Object.fromEntries(detections.map((d) => [d.site, siteAccounts(settings.screenNames, settings.accountSites, d.site)]));
  const joined = accountSitesAfter(accountSites, detections, accounts, props.suggestions);
  if (joined !== accountSites) setAccountSites(joined);

  const go = ({ step: next, account: index }: { step: SetupStepId; account: number }) => {
    if (next === 'hud' && hudBase === null) setHudBase(props.hud);
    setAccount(Math.min(index, Math.max(0, joined.length - 1)));
    setStep(next);
  };
  const headerAction = <ThemeSwitch mode={settings.themeMode} onChange={props.onThemeMode} />;
  const indicator = stepIndicator(step, joined);

  if (step === 'setup')
    return (
      <SetupCheckStep
        permissions={props.permissions}
        detections={detections}
        accounts={accounts}
        settings={settings}
        step={indicator}
        headerAction={headerAction}
        onSettings={props.onSettings}
        onLocate={props.onLocate}
        onNext={() => {
          void saveSettingsSection('errorReportsDisclosed', true, 'Could not save that error reports were disclosed').then(
            (saved) => saved && props.onSettings(saved),
          );
          go(afterSetup(joined));
        }}
      />
    );
  if (step === 'account' && joined.length > 0) {
    const index = Math.min(account, joined.length - 1);
    const site = joined[index];
    return (
      <AccountStep
        key={site}
        site={site}
        position={{ current: index + 1, total: joined.length }}
        accounts={accounts[site] ?? []}
        suggestions={props.suggestions[site] ?? []}
        step={indicator}
        headerAction={headerAction}
        onSettings={props.onSettings}
        onNext={() => go(afterAccount(index, joined))}
        onBack={() => go(backFromAccount(index))}
      />
    );
  }
  const base = hudBase ?? props.hud;
  return (
    <HudSetupDialog
      open
      initialSettings={hudDraft ?? base}
      intro={hudDraft === null && !props.hudStored}
      step={indicator}
      headerAction={headerAction}
      confirmLabel={t('Next')}
      onConfirm={(chosen) => props.onFinish(chosen, base)}
      onBack={(edited) => {
        setHudDraft(edited);
        go(backFromHud(joined));
      }}
    />
  );
}
