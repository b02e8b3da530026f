// The notices over the Dashboard: a site whose folder holds hands of accounts not confirmed as
// the user's (so nothing of it is kept yet), and a site whose rules allow no HUD in the user's
// country, each with its way forward and "Hide this notice".
import { AlertTriangle, ShieldAlert, type LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { siteName } from '../../hud/sites';
import { useLongTexts, useT } from '../../i18n';
import { dateFormat } from '../../format/formatters';
import { Button, LinkButton } from '../../kit/Button';
import { countryName } from '../../settings/countries';
import { COUNTRY_WARNING } from '../../settings/sites/siteRowRules';
import type { AccountNotice, CountryNotice } from '../../shell/dashboardInputs';

const NOTICE = 'rounded-xl border border-amber-500/40 bg-amber-500/10 p-4 text-sm';
const ICON = 'mt-0.5 shrink-0 text-amber-600 dark:text-amber-400';
const NAMES_SHOWN = 3;

// A notice: its mark, title and text, and its links with "Hide this notice" last.
function NoticeBox({
  Icon,
  title,
  children,
  actions,
  onHide,
  mark,
}: {
  Icon: LucideIcon;
  title: string;
  children: ReactNode;
  actions: ReactNode;
  onHide: () => void;
  // The data attribute that tells the notices apart.
  mark: Record<string, string>;
}) {
  const t = useT();
  return (
    <section role="note" className={`flex gap-3 ${NOTICE}`} {...mark}>
      <Icon size={18} className={ICON} aria-hidden />
      <div className="min-w-0 flex-1 space-y-1">
        <p className="font-semibold">{title}</p>
        {children}
        <div className="flex flex-wrap items-center gap-3 pt-1">
          {actions}
          <LinkButton tone="muted" onClick={onHide}>
            {t('Hide this notice')}
          </LinkButton>
        </div>
      </div>
    </section>
  );
}

function longDay(day: string, locale: string): string {
  const [year, month, date] = day.split('-').map(Number);
  return dateFormat(locale, 'UTC', { dateStyle: 'long' }).format(Date.UTC(year, month - 1, date));
}

export function AccountNoticeBox({ notice, onOpenSites, onHide }: { notice: AccountNotice; onOpenSites: () => void; onHide: () => void }) {
  const t = useT();
  return (
    <NoticeBox
      Icon={AlertTriangle}
      title={t('{{site}}: setup not finished', { site: siteName(notice.site) })}
      onHide={onHide}
      mark={{ 'data-account-notice': notice.site }}
      actions={
        <Button size="sm" variant="primary" onClick={onOpenSites}>
          {t('Open Poker sites')}
        </Button>
      }
    >
      <p>
        {t(
          'Hands played by {{names}} are in its folder, and no account there is confirmed as yours. Until one is, none of its hands is kept and no HUD shows over its tables.',
          { names: notice.names.slice(0, NAMES_SHOWN).join(', ') },
        )}
      </p>
    </NoticeBox>
  );
}

export function CountryNoticeBox({
  notice,
  onChangeCountry,
  onLearnMore,
  onHide,
}: {
  notice: CountryNotice;
  onChangeCountry: () => void;
  onLearnMore: () => void;
  onHide: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const rulesReady = useLongTexts('site-rules');
  const country = countryName(notice.country, new Intl.DisplayNames([i18n.language], { type: 'region' }));
  return (
    <NoticeBox
      Icon={ShieldAlert}
      title={t(COUNTRY_WARNING, { site: siteName(notice.site), country })}
      onHide={onHide}
      mark={{ 'data-country-notice': notice.site }}
      actions={
        <>
          <LinkButton onClick={onChangeCountry}>{t('Not {{country}}? Change your country', { country })}</LinkButton>
          <LinkButton onClick={onLearnMore}>{t('Learn more')}</LinkButton>
        </>
      }
    >
      {rulesReady && <p>{t(notice.rule.reason)}</p>}
      <p className="text-muted">
        {t('Guidance from the sites’ published rules and the news, checked on {{date}}; not legal advice.', {
          date: longDay(notice.rule.checked, i18n.language),
        })}
      </p>
    </NoticeBox>
  );
}
