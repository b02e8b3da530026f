// The poker-site list box of the filter rows: "All poker sites" first, then the given sites (the
// chosen one kept even when it is not among them).
import { siteName } from '../hud/sites';
import { useT } from '../i18n';
import { Select } from '../kit/Fields';
import { siteChoices } from './siteChoices';

export function SiteSelect({
  sites,
  value,
  onChange,
}: {
  sites: readonly string[];
  value: string | null;
  onChange: (site: string | null) => void;
}) {
  const t = useT();
  return (
    <Select label={t('Poker site')} size="sm" value={value ?? ''} onChange={(event) => onChange(event.target.value || null)}>
      <option value="">{t('All poker sites')}</option>
      {siteChoices(sites, value).map((site) => (
        <option key={site} value={site}>
          {siteName(site)}
        </option>
      ))}
    </Select>
  );
}
