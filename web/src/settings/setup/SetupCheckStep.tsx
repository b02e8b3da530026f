// The set-up's first step, "Let's check your setup": the system permissions the HUD lacks, the
// poker sites it needs (found or not, and whether their hand histories were found), and the
// choice on anonymous error reports. "Next" is there once the set-up is ready, "Skip for now"
// until then.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { siteName, type SiteDetection } from '../../hud/sites';
import { useT } from '../../i18n';
import { Trans } from '../../i18n/Trans';
import { Button, LinkButton } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { Switch } from '../../kit/Fields';
import { Spinner } from '../../kit/Spinner';
import { callCommand } from '../../platform/commands';
import { logFailure } from '../../platform/logging';
import { saveSettingsSection, withDefaults, type Settings } from '../../query/settings';
import { permissionTexts, type PermissionStatus } from '../../shell/dashboardInputs';
import { ReportContentsDialog } from '../ReportContentsDialog';
import { StatusIcon } from '../sites/SiteRowView';
import { handHistoryLine, handHistorySteps, historiesMissing, primaryAction, setupSitesOf, setupStateOf } from './setupRules';
import { useHeldFor, useLagged } from './useSettled';

// A row's content, swapped in with a short fade when it changes.
function Swapped({ token, children }: { token: string; children: ReactNode }) {
  const box = useRef<HTMLSpanElement>(null);
  const first = useRef(true);
  useEffect(() => {
    if (first.current) {
      first.current = false;
      return;
    }
    box.current?.animate?.(
      [
        { opacity: 0, transform: 'translateY(-2px)' },
        { opacity: 1, transform: 'none' },
      ],
      { duration: 160, easing: 'ease-out' },
    );
  }, [token]);
  return (
    <span ref={box} className="flex items-center gap-2">
      {children}
    </span>
  );
}

function PermissionRow({ permission, primary }: { permission: PermissionStatus; primary: boolean }) {
  const t = useT();
  const status = useLagged(permission.status);
  const texts = permissionTexts(permission.id);
  const title = texts ? t(texts.name) : permission.id;
  return (
    <li className="py-3" data-permission={permission.id}>
      <div className="flex items-center gap-3">
        <StatusIcon status={status === 'ok' ? 'ok' : status === 'checking' ? 'checking' : 'actionNeeded'} />
        <span className="flex-1 text-sm font-medium">{title}</span>
        <Swapped token={status}>
          {status === 'ok' ? (
            <Button size="sm" disabled aria-label={t('{{title}}: {{status}}', { title, status: t('Allowed') })}>
              {t('Allowed')}
            </Button>
          ) : (
            <Button
              size="sm"
              variant={primary ? 'primary' : 'secondary'}
              aria-label={t('Allow {{permission}}', { permission: title })}
              onClick={() =>
                void callCommand('request_permission', { id: permission.id }).catch((error) =>
                  logFailure('Could not ask for the permission', error),
                )
              }
            >
              {t('Allow')}
            </Button>
          )}
        </Swapped>
      </div>
      {status !== 'ok' && texts && <p className="mt-1 pl-8 text-xs text-muted">{t(texts.stale)}</p>}
    </li>
  );
}

function SiteLine({
  detection,
  accounts,
  primary,
  onLocate,
}: {
  detection: SiteDetection;
  accounts: readonly string[];
  primary: boolean;
  onLocate: (what: 'client' | 'handHistory') => void;
}) {
  const t = useT();
  const status = useLagged(detection.status);
  const history = useLagged(detection.handHistory);
  const shown = { ...detection, status, handHistory: history };
  const stepsOpen = useHeldFor(historiesMissing(detection));
  const name = siteName(detection.site);
  const line = handHistoryLine(shown, accounts);
  return (
    <li className="py-3" data-setup-site={detection.site} data-status={status} data-hand-history={history}>
      <div className="flex items-center gap-3">
        <span className="flex-1 text-sm font-medium">{name}</span>
        <Swapped token={status}>
          {status === 'checking' ? (
            <>
              <Spinner size={14} className="text-muted" />
              <span className="text-sm text-muted">{t('Checking…')}</span>
            </>
          ) : status === 'ok' ? (
            <span className="text-sm text-emerald-600 dark:text-emerald-400">{t('Found')}</span>
          ) : (
            <>
              <span className="text-sm text-muted">{t('Not found')}</span>
              <Button
                size="sm"
                variant={primary ? 'primary' : 'secondary'}
                aria-label={t('Locate {{site}}', { site: name })}
                onClick={() => onLocate('client')}
              >
                {t('Locate')}
              </Button>
            </>
          )}
        </Swapped>
      </div>
      {status === 'ok' && (
        <p className="mt-1 text-sm text-muted" data-history-line="">
          <Trans
            text={line.text}
            values={line.names !== undefined ? { names: line.names } : undefined}
            tags={{ more: (c) => <span>{c}</span>, name: (c) => <strong className="text-ink">{c}</strong> }}
          />
        </p>
      )}
      {stepsOpen && (
        <div className="mt-2 space-y-2 rounded-lg border border-line bg-surface p-3" data-setup-steps="">
          <ol className="list-decimal space-y-1 pl-5 text-sm">
            {handHistorySteps(detection).map((step) => (
              <li key={step}>{t(step)}</li>
            ))}
          </ol>
          <LinkButton className="text-sm" onClick={() => onLocate('handHistory')}>
            {t('Saved somewhere else? Choose the folder')}
          </LinkButton>
        </div>
      )}
    </li>
  );
}

function ErrorReportRow({ settings, onSettings }: { settings: Settings; onSettings: (settings: Settings) => void }) {
  const t = useT();
  const [on, setOn] = useState(settings.errorReports);
  const [contents, setContents] = useState(false);
  const change = (next: boolean) => {
    setOn(next);
    void saveSettingsSection('errorReports', next, 'Could not save the error reports setting').then((saved) => {
      if (saved) {
        onSettings(saved);
        return;
      }
      callCommand('get_settings').then(
        (read) => setOn(withDefaults(read).errorReports),
        () => setOn(!next),
      );
    });
  };
  return (
    <div className="flex items-start gap-4 py-3" data-error-reports="">
      <div className="min-w-0 flex-1">
        <h4 className="text-sm font-semibold">{t('Send anonymous error reports')}</h4>
        <p className="text-sm text-muted">
          {t('Helps us fix crashes and hand histories we cannot read yet. Never your hands, names or cards.')}{' '}
          <LinkButton onClick={() => setContents(true)}>{t('See what is sent')}</LinkButton>
        </p>
      </div>
      <Switch label={t('Send anonymous error reports')} checked={on} onChange={change} />
      {contents && <ReportContentsDialog onClose={() => setContents(false)} />}
    </div>
  );
}

export function SetupCheckStep({
  permissions,
  detections,
  accounts,
  settings,
  step,
  headerAction,
  onSettings,
  onLocate,
  onNext,
}: {
  permissions: readonly PermissionStatus[];
  detections: readonly SiteDetection[];
  accounts: Readonly<Record<string, readonly string[]>>;
  settings: Settings;
  step: { current: number; total: number };
  headerAction: ReactNode;
  onSettings: (settings: Settings) => void;
  onLocate: (site: string, what: 'client' | 'handHistory') => void;
  onNext: () => void;
}) {
  const t = useT();
  const state = setupStateOf(permissions, detections);
  const primary = primaryAction(permissions, detections);
  const sites = setupSitesOf(detections);
  return (
    <Dialog title={t("Let's check your setup")} width="lg" step={step} headerAction={headerAction}>
      <div className="space-y-5" data-setup-step="setup" data-setup-state={state}>
        {permissions.length > 0 && (
          <section>
            <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Permissions')}</h3>
            <ul className="divide-y divide-line">
              {permissions.map((permission) => (
                <PermissionRow
                  key={permission.id}
                  permission={permission}
                  primary={primary?.kind === 'permission' && primary.id === permission.id}
                />
              ))}
            </ul>
          </section>
        )}
        {sites.length > 0 && (
          <section>
            <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Poker sites')}</h3>
            <ul className="divide-y divide-line">
              {sites.map((detection) => (
                <SiteLine
                  key={detection.site}
                  detection={detection}
                  accounts={accounts[detection.site] ?? []}
                  primary={primary?.kind === 'locate' && primary.site === detection.site}
                  onLocate={(what) => onLocate(detection.site, what)}
                />
              ))}
            </ul>
          </section>
        )}
        <section className="border-t border-line">
          <ErrorReportRow settings={settings} onSettings={onSettings} />
        </section>
        <div className="flex justify-end gap-2">
          {state !== 'ready' && (
            <Button variant="ghost" onClick={onNext}>
              {t('Skip for now')}
            </Button>
          )}
          <Button variant="primary" disabled={state !== 'ready'} onClick={onNext}>
            {t('Next')}
          </Button>
        </div>
      </div>
    </Dialog>
  );
}
