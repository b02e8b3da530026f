// The Settings page: the cards that lead to the settings-side pages, the general preferences
// (theme, language, time zone, country, currency), the speed check and the privacy block.
import { ChevronRight } from 'lucide-react';
import { ReactNode, useEffect, useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { currencyName, type Currency } from '../format/money';
import { whole } from '../format/numbers';
import { computerZone } from '../format/zones';
import { useT } from '../i18n';
import { languageOfTag, LANGUAGES, numberLocale } from '../i18n/languages';
import { Select, Switch } from '../kit/Fields';
import { Segmented } from '../kit/Segmented';
import { Button, LinkButton } from '../kit/Button';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { saveSettingsSection, saveSectionChange, type Settings, type ThemeMode } from '../query/settings';
import { useAsk } from '../query/useAsk';
import { clockStore } from '../query/useClock';
import { openReplayWindow } from '../shell/replayWindow';
import type { PageOptions } from '../shell/navigationTargets';
import { SETTINGS_CARDS, type CardId } from './cards';
import { countryName, countryOptions, detectCountry, readCountrySection } from './countries';
import { conversionNotice, CURRENCIES, foundInHands, readCurrencyChoice, readPlayedCurrencies, zoneOptions } from './generalRules';
import { chooseLanguage } from './language';
import { ReportContentsDialog } from './ReportContentsDialog';
import { sizeText, type DataSummary } from './sizes';
import { SpeedDialog } from './SpeedDialog';
import { SPEED_LABELS, speedLevel } from './speed';
import { setThemeMode } from './theme';
import { THEME_LABELS } from './ThemeSwitch';
import { reportBugJump } from '../help/reportBug';

function Row({ title, hint, children, id }: { title: string; hint?: ReactNode; children: ReactNode; id?: string }) {
  return (
    <div className="flex flex-wrap items-center gap-4 px-5 py-4" data-row={id}>
      <div className="min-w-0 flex-1">
        <h3 className="text-sm font-semibold">{title}</h3>
        {hint && <div className="mt-1 text-sm text-muted">{hint}</div>}
      </div>
      <div className="shrink-0">{children}</div>
    </div>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="space-y-2">
      <h2 className="text-base font-semibold">{title}</h2>
      <div className="divide-y divide-line rounded-xl border border-line bg-raised">{children}</div>
    </section>
  );
}

export function SettingsHub({
  settings,
  onSettings,
  summary,
  onNavigate,
  focus,
  flushSaves,
  updateSection,
}: {
  settings: Settings;
  onSettings: (change: (settings: Settings) => Settings) => void;
  summary: DataSummary | null;
  onNavigate: (page: string, options?: PageOptions) => void;
  focus?: string | null;
  flushSaves: () => Promise<void>;
  updateSection?: ReactNode;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const language = languageOfTag(i18n.language);
  const locale = numberLocale(i18n.language);
  const [dialog, setDialog] = useState<'speed' | 'report' | null>(null);
  const [errorReports, setErrorReports] = useState(settings.errorReports);
  const countryRow = useRef<HTMLDivElement>(null);

  // Zones and countries are long lists: made once per language.
  const [zones] = useState(() => zoneOptions(Date.now()));
  const countries = useMemo(() => countryOptions(language), [language]);
  const names = useMemo(() => new Intl.DisplayNames([language], { type: 'region' }), [language]);
  const here = computerZone();
  const detected = useMemo(() => detectCountry(here, navigator.languages ?? [], Intl.DateTimeFormat().resolvedOptions().locale), [here]);
  const country = readCountrySection(settings.country);
  const currency = readCurrencyChoice(settings.money);
  const played = readPlayedCurrencies(useAsk('currenciesPlayed', {}));
  const name = (c: Currency) => currencyName(c, t);

  useEffect(() => {
    if (focus !== 'country') return;
    countryRow.current?.scrollIntoView({ block: 'center' });
    countryRow.current?.querySelector('select')?.focus();
  }, [focus]);

  const open = (id: CardId) => {
    if (id === 'replayer') openReplayWindow('example').catch((error) => logFailure('Could not open the replay window', error));
    else onNavigate(id);
  };
  const chooseTheme = (mode: ThemeMode) => {
    setThemeMode(mode);
    onSettings((s) => ({ ...s, themeMode: mode }));
  };
  const chooseZone = (zone: string) => {
    const chosen = zone === '' ? null : zone;
    clockStore.setZone(chosen);
    onSettings((s) => ({ ...s, timeZone: chosen }));
    void saveSettingsSection('timeZone', chosen ?? '', 'Could not save the time zone');
  };
  const chooseCountry = (code: string) => {
    const chosen = code === '' ? null : code;
    onSettings((s) => ({ ...s, country: { ...readCountrySection(s.country), chosen } }));
    void saveSectionChange('country', (stored) => ({ ...readCountrySection(stored), chosen }), 'Could not save the country');
  };
  const chooseCurrency = (code: string) => {
    onSettings((s) => ({ ...s, money: { ...(s.money && typeof s.money === 'object' ? s.money : {}), currency: code } }));
    void saveSectionChange(
      'money',
      (stored) => ({ ...(stored && typeof stored === 'object' ? stored : {}), currency: code }),
      'Could not save the currency',
    );
  };
  const switchReports = (on: boolean) => {
    setErrorReports(on);
    void saveSettingsSection('errorReports', on, 'Could not save the error-report choice').then((saved) => {
      if (saved) onSettings((s) => ({ ...s, errorReports: saved.errorReports }));
      else setErrorReports(!on);
    });
  };

  const level = summary?.hands != null ? speedLevel(summary.hands) : null;
  const notice = conversionNotice(currency, played, name, t);

  return (
    <div className="mx-auto max-w-5xl space-y-8" data-settings="">
      <h1 className="text-2xl font-semibold">{t('Settings')}</h1>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {SETTINGS_CARDS.map((card) => (
          <button
            key={card.id}
            type="button"
            data-card={card.id}
            className="flex items-center gap-3 rounded-xl border border-line bg-raised p-4 text-left transition-colors hover:border-accent"
            onClick={() => open(card.id)}
          >
            <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-accent/10 text-accent">
              <card.icon size={20} aria-hidden />
            </span>
            <span className="min-w-0 flex-1">
              <span className="block text-sm font-semibold">{t(card.title)}</span>
              <span className="block text-xs text-muted">{t(card.detail)}</span>
            </span>
            <ChevronRight size={16} className="text-muted" aria-hidden />
          </button>
        ))}
      </div>

      <Section title={t('General')}>
        <Row title={t('Theme')}>
          <Segmented
            label={t('Theme')}
            value={settings.themeMode}
            onChange={chooseTheme}
            options={(['light', 'dark', 'system'] as const).map((mode) => ({ value: mode, label: t(THEME_LABELS[mode]) }))}
          />
        </Row>
        <Row title={t('Language')}>
          <Select
            label={t('Language')}
            value={language}
            onChange={(event) => void chooseLanguage(event.target.value, language, flushSaves)}
          >
            {LANGUAGES.map(([code, own]) => (
              <option key={code} value={code}>
                {own}
              </option>
            ))}
          </Select>
        </Row>
        <Row title={t('Time zone')}>
          <Select
            label={t('Time zone')}
            className="max-w-xs"
            value={settings.timeZone ?? ''}
            onChange={(event) => chooseZone(event.target.value)}
          >
            <option value="">{t('Automatic: {{zone}}', { zone: here })}</option>
            {zones.map((zone) => (
              <option key={zone.zone} value={zone.zone}>
                {zone.label}
              </option>
            ))}
          </Select>
        </Row>
        <div ref={countryRow}>
          <Row id="country" title={t('Country')} hint={t('Warns you where a poker site doesn’t allow a HUD.')}>
            <Select
              label={t('Country')}
              className="max-w-xs"
              value={country.chosen ?? ''}
              onChange={(event) => chooseCountry(event.target.value)}
            >
              <option value="">
                {detected ? t('Automatic: {{country}}', { country: countryName(detected, names) }) : t('Automatic: not detected')}
              </option>
              {countries.map((c) => (
                <option key={c.code} value={c.code}>
                  {c.name}
                </option>
              ))}
            </Select>
          </Row>
        </div>
        <Row
          title={t('Currency')}
          hint={
            <>
              <p>
                {t('Results in real money, converted at each day’s rate.')}
                {played.length > 0 && <> {foundInHands(played, name, (n) => whole(n, locale), t)}</>}
              </p>
              {notice && (
                <p className="mt-1 text-hot" role="note">
                  {notice}
                </p>
              )}
            </>
          }
        >
          <Select label={t('Currency')} value={currency} onChange={(event) => chooseCurrency(event.target.value)}>
            <option value="auto">
              {played.length > 0
                ? t('Automatic: {{currency}}, the one you play most', { currency: name(played[0].currency) })
                : t('Automatic: the one you play most')}
            </option>
            {CURRENCIES.map((c) => (
              <option key={c} value={c}>
                {played.some((p) => p.currency === c) ? name(c) : t('{{currency}} · not played', { currency: name(c) })}
              </option>
            ))}
          </Select>
        </Row>
      </Section>

      {updateSection}

      <Section title={t('Speed')}>
        <Row
          title={t('Is Tarvo HUD lagging?')}
          hint={
            summary === null || summary.hands === null || level === null ? (
              t('Too many hands can slow some pages down: see how many it holds, and what helps.')
            ) : (
              <span data-speed={level}>
                {level !== 'smooth' && <strong className="mr-1 text-ink">{t(SPEED_LABELS[level])}</strong>}
                {t('{{n}} hands, {{size}} on disk', {
                  count: summary.hands,
                  n: whole(summary.hands, locale),
                  size: sizeText(summary.bytes, locale),
                })}
              </span>
            )
          }
        >
          <Button variant="secondary" size="sm" onClick={() => setDialog('speed')}>
            {t('What helps')}
          </Button>
        </Row>
      </Section>

      <Section title={t('Privacy')}>
        <Row
          title={t('Send anonymous error reports')}
          hint={<LinkButton onClick={() => setDialog('report')}>{t('See what is sent')}</LinkButton>}
        >
          <Switch label={t('Send anonymous error reports')} checked={errorReports} onChange={switchReports} />
        </Row>
        <Row title={t('Log files')}>
          <Button
            variant="secondary"
            size="sm"
            onClick={() => void callCommand('open_log_folder').catch((error) => logFailure('Could not open the log folder', error))}
          >
            {t('Open log folder')}
          </Button>
        </Row>
      </Section>

      {dialog === 'speed' && (
        <SpeedDialog
          summary={summary}
          onClose={() => setDialog(null)}
          onOpenImport={() => {
            setDialog(null);
            onNavigate('import');
          }}
          onReportBug={() => {
            setDialog(null);
            reportBugJump(onNavigate);
          }}
        />
      )}
      {dialog === 'report' && <ReportContentsDialog onClose={() => setDialog(null)} />}
    </div>
  );
}
