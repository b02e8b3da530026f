// The Settings page's update section: the application's edition and version, the update the
// main window found or the user's own check, the button that installs or checks, and the
// release notes of the update shown.
import { Download, RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Spinner } from '../kit/Spinner';
import { Tooltip } from '../kit/Tooltip';
import {
  checked,
  checkFailed,
  checking,
  installFailedIn,
  installPutOff,
  installStarted,
  openedSection,
  statusLine,
  type SectionState,
} from './sectionState';
import type { UpdateInfo } from './updateState';

export interface UpdateSectionProps {
  // The running version; none outside the application.
  version: string | null;
  found: UpdateInfo | null;
  website: () => string | null;
  check: () => Promise<UpdateInfo | null>;
  // Answers whether installing started; rejects when it failed.
  install: () => Promise<boolean>;
}

export function UpdateSection({ version, found, website, check, install }: UpdateSectionProps) {
  const t = useT();
  const [state, setState] = useState<SectionState>(() => openedSection(found));
  // A found update reaches the section while it shows nothing of its own.
  const shownState = state.kind === 'idle' && state.shown === null && found ? openedSection(found) : state;
  const status = statusLine(shownState);

  const checkNow = () => {
    setState(checking(shownState));
    check().then(
      (answer) => setState((s) => checked(s, answer)),
      () => setState((s) => checkFailed(s, website())),
    );
  };
  const installNow = () => {
    setState(installStarted(shownState));
    install().then(
      (started) => {
        if (!started) setState(installPutOff);
      },
      () => setState(installFailedIn),
    );
  };

  return (
    <section className="space-y-2" data-update-section={shownState.kind}>
      <div className="rounded-xl border border-line bg-raised px-5 py-4">
        <div className="flex flex-wrap items-center gap-4">
          <div className="min-w-0 flex-1">
            <Tooltip content={t("No-Limit Hold'em. Omaha comes later, in a Hold'em + Omaha version.")}>
              <h2 className="text-base font-semibold" tabIndex={0}>
                Tarvo HUD <span className="text-accent">Hold&apos;em</span>
                {version && <span className="ml-2 text-sm font-normal text-muted">{version}</span>}
              </h2>
            </Tooltip>
            {status && (
              <p className="mt-1 text-sm text-muted" role="status">
                {t(status.text, status.values)}
              </p>
            )}
          </div>
          {shownState.shown ? (
            <Button
              variant="primary"
              size="sm"
              disabled={shownState.kind === 'installing'}
              icon={shownState.kind === 'installing' ? <Spinner /> : <Download size={16} aria-hidden />}
              onClick={installNow}
            >
              {shownState.kind === 'installing' ? t('Installing…') : t('Install and restart')}
            </Button>
          ) : (
            <Button
              variant="secondary"
              size="sm"
              disabled={shownState.kind === 'checking'}
              icon={shownState.kind === 'checking' ? <Spinner /> : <RefreshCw size={16} aria-hidden />}
              onClick={checkNow}
            >
              {t('Check for updates')}
            </Button>
          )}
        </div>
        {shownState.shown?.notes && (
          <div className="mt-3 whitespace-pre-line rounded-lg border border-line bg-surface p-3 text-sm" data-release-notes="">
            {shownState.shown.notes}
          </div>
        )}
      </div>
    </section>
  );
}
