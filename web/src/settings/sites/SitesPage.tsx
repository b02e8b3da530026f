// The Poker sites page ("sites"): for each site the program reads, what was found on this
// computer and what is missing, its accounts and its HUD switch; then what the supported and
// the other sites' rules allow. Everything it shows comes from the main window's polls and
// settings; the page keeps only which rows are open and its dialogs.
import { useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { siteRules } from '../../hud/siteRules';
import { siteAccounts, siteEntry, type SiteDetection } from '../../hud/sites';
import { useLongTexts, useT } from '../../i18n';
import { languageOfTag } from '../../i18n/languages';
import { callCommand } from '../../platform/commands';
import { logFailure } from '../../platform/logging';
import { withDefaults, type Settings } from '../../query/settings';
import type { PermissionStatus } from '../../shell/dashboardInputs';
import type { PageOptions } from '../../shell/navigationTargets';
import { countryName } from '../countries';
import { useReadSiteAgain } from '../useReadSiteAgain';
import { msg } from '../../i18n/msg';
import { otherEntries, planLabel, PLAN_COLUMN, supportedEntries, USE_COLUMN, type CatalogueColumn } from './catalogueRules';
import { PermissionBanner, permissionBannerShown } from './PermissionBanner';
import { SiteCatalogue, type CatalogueRow } from './SiteCatalogue';
import { rowOpen, siteRow, type SitesInputs } from './siteRowRules';
import { SiteRowView } from './SiteRowView';
import { TestingDialog } from './TestingDialog';

export type LocateWhat = 'client' | 'handHistory';

export interface SitesPageProps {
  detections: readonly SiteDetection[];
  permissions: readonly PermissionStatus[] | null;
  settings: Settings;
  suggestions: Readonly<Record<string, readonly string[]>>;
  // Followed tables, none until the overlay status answered.
  tables: number | null;
  // Winamax runs, showing its Playground.
  winamaxPlayground: boolean;
  // The chosen or detected country.
  country: string | null;
  // Takes settings a command answered whole; `onOverlay` only their overlay section.
  onSettings: (settings: Settings) => void;
  onOverlay: (settings: Settings) => void;
  onDataChanged: () => void;
  onLocate: (site: string, what: LocateWhat) => void;
  onHudSwitchFailed: () => void;
  onNavigate: (target: string, options?: PageOptions) => void;
}

export function SitesPage(props: SitesPageProps) {
  const { detections, settings } = props;
  const t = useT();
  const { i18n } = useTranslation();
  const rulesReady = useLongTexts('site-rules');
  const [clicked, setClicked] = useState<Readonly<Record<string, boolean>>>({});
  const [testing, setTesting] = useState<string | null>(null);
  const language = languageOfTag(i18n.language);
  const shownCountry = useMemo(
    () => (props.country ? countryName(props.country, new Intl.DisplayNames([language], { type: 'region' })) : null),
    [props.country, language],
  );

  const accounts = useMemo(
    () => Object.fromEntries(detections.map((d) => [d.site, siteAccounts(settings.screenNames, settings.accountSites, d.site)])),
    [detections, settings.screenNames, settings.accountSites],
  );
  const inputs: SitesInputs = {
    detections,
    unreadSites: settings.unreadSites,
    accounts,
    suggestions: props.suggestions,
    overlay: settings.overlay,
    tables: props.tables,
    winamaxPlayground: props.winamaxPlayground,
    country: props.country,
    countryName: shownCountry,
  };
  const rows = detections.flatMap((d) => siteRow(d, inputs) ?? []);

  const {
    reading,
    failed: readFailed,
    readAgain,
  } = useReadSiteAgain((saved) => {
    props.onSettings({ ...settings, unreadSites: saved.unreadSites });
    props.onDataChanged();
  });

  const sendHud = (site: string, on: boolean, warned: boolean) => {
    callCommand('set_site_hud', { site, on, warned }).then(
      (answer) => props.onOverlay(withDefaults(answer)),
      (error) => {
        logFailure('Could not switch the HUD over tables', error);
        props.onHudSwitchFailed();
      },
    );
  };
  const switchHud = (site: string, on: boolean) => {
    if (on && siteEntry(site)?.hudTesting) setTesting(site);
    else sendHud(site, on, false);
  };

  const detected = detections.map((d) => d.site);
  // The catalogues' texts are long texts: translated once they are in.
  const supported: CatalogueRow[] = (rulesReady ? supportedEntries(detected) : []).map((use) => ({
    key: use.key,
    name: use.name,
    markets: t(use.markets),
    facts: use.facts,
    note: t(use.note),
    status: t(use.status),
    last: t(use.use),
  }));
  const others: CatalogueRow[] = (rulesReady ? otherEntries(detected, siteRules) : []).map((rule) => ({
    key: rule.name.text,
    name: rule.name.translated ? t(rule.name.text) : rule.name.text,
    markets: rule.markets.translated ? t(rule.markets.text) : rule.markets.text,
    facts: rule.facts,
    note: t(rule.note),
    status: rule.status ? t(rule.status) : null,
    last: t(planLabel(rule.plan)),
  }));

  return (
    <div className="mx-auto max-w-5xl space-y-6" data-sites-page="">
      <div>
        <h1 className="text-2xl font-semibold">{t('Poker sites')}</h1>
        <p className="mt-1 text-sm text-muted">
          {t('Tarvo HUD reads the hand histories your poker client saves. Here is what it found on this computer.')}
        </p>
      </div>
      {permissionBannerShown(props.permissions) && (
        <PermissionBanner
          onOpenSettings={() =>
            void callCommand('request_permission', { id: 'accessibility' }).catch((error) =>
              logFailure('Could not ask for the permission', error),
            )
          }
        />
      )}
      <div className="space-y-3">
        {rows.map((row) => (
          <SiteRowView
            key={row.site}
            row={row}
            open={rowOpen(row, clicked[row.site])}
            accounts={accounts[row.site] ?? []}
            suggestions={props.suggestions[row.site] ?? []}
            countryName={shownCountry}
            rulesReady={rulesReady}
            reading={reading === row.site}
            readFailed={readFailed === row.site}
            actions={{
              onToggle: () => setClicked((c) => ({ ...c, [row.site]: !rowOpen(row, c[row.site]) })),
              onHud: (on) => switchHud(row.site, on),
              onLocate: (what) => props.onLocate(row.site, what),
              onReadAgain: () => readAgain(row.site),
              onChangeCountry: () => props.onNavigate('settings', { focus: 'country' }),
              onTableLayout: () => props.onNavigate('hud-layout'),
              onSettings: props.onSettings,
            }}
          />
        ))}
      </div>
      {rulesReady && (
        <>
          <CatalogueSection
            id="supported"
            title={msg('Supported sites')}
            lead={msg('The poker sites Tarvo HUD supports, or that are in their approval process, and what their rules allow.')}
            rows={supported}
            lastColumn={USE_COLUMN}
          />
          <CatalogueSection
            id="other"
            title={msg('Other sites')}
            lead={msg('The poker sites Tarvo HUD does not read yet, and what their rules allow, as checked in October 2026.')}
            rows={others}
            lastColumn={PLAN_COLUMN}
          />
        </>
      )}
      {testing && (
        <TestingDialog
          onKeepOff={() => setTesting(null)}
          onProceed={() => {
            sendHud(testing, true, true);
            setTesting(null);
          }}
        />
      )}
    </div>
  );
}

// One table of the catalogue under its heading and the sentence that says what it lists.
function CatalogueSection(props: { id: string; title: string; lead: string; rows: readonly CatalogueRow[]; lastColumn: CatalogueColumn }) {
  const t = useT();
  return (
    <section className="space-y-2">
      <h2 className="text-base font-semibold">{t(props.title)}</h2>
      <p className="text-sm text-muted">{t(props.lead)}</p>
      <SiteCatalogue id={props.id} rows={props.rows} lastColumn={props.lastColumn} />
    </section>
  );
}
