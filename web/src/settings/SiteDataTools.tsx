// One poker site's data: deleting it (its folders then go unread) and reading a site again.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { whole } from '../format/numbers';
import { siteEntry, siteName } from '../hud/sites';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import type { Settings } from '../query/settings';
import type { SiteCount } from './importsList';
import { SiteBadge } from './SiteBadge';
import { useReadSiteAgain } from './useReadSiteAgain';

function DeleteSiteDialog({
  counts,
  onClose,
  onDeleted,
}: {
  counts: SiteCount[] | undefined;
  onClose: () => void;
  onDeleted: (settings: Settings) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [chosen, setChosen] = useState<string | null>(null);
  const [deleting, setDeleting] = useState(false);
  const [failed, setFailed] = useState(false);
  const known = counts?.filter((count) => siteEntry(count.site));
  const remove = () => {
    if (!chosen) return;
    setDeleting(true);
    setFailed(false);
    callCommand<Settings>('delete_site_data', { site: chosen }).then(
      (settings) => {
        setDeleting(false);
        onDeleted(settings);
      },
      (error) => {
        logFailure("Could not delete the site's data", error);
        setDeleting(false);
        setFailed(true);
      },
    );
  };
  return (
    <Dialog title={t('Delete a poker site’s data?')} width="sm" onDismiss={deleting ? undefined : onClose}>
      <div role="radiogroup" aria-label={t('Choose the site')} className="space-y-2">
        {known === undefined ? (
          <p className="text-sm text-muted">{t('Counting the hands…')}</p>
        ) : (
          known.map((count) => (
            <label key={count.site} className="flex cursor-pointer items-center gap-3 rounded-lg border border-line p-2 text-sm">
              <input type="radio" name="site" checked={chosen === count.site} disabled={deleting} onChange={() => setChosen(count.site)} />
              <SiteBadge site={count.site} />
              <span className="flex-1 font-medium">{siteName(count.site)}</span>
              <span className="text-muted">{t('{{n}} hands', { count: count.hands, n: whole(count.hands, locale) })}</span>
            </label>
          ))
        )}
      </div>
      <p className="mt-4 text-sm">
        {t(
          'This deletes its hands, the stats counted from them, its tournament summaries and imports. Tarvo HUD then stops reading its hand histories, and shows no HUD over its tables, until you read it again. It cannot be undone: back up first if you might want them again.',
        )}
      </p>
      <p className="mt-2 text-sm text-muted">
        {t('Stays: the other sites’ data, your notes and labels, and your poker client’s hand history files.')}
      </p>
      {failed && (
        <p role="alert" className="mt-2 text-sm text-negative">
          {t('The site’s data could not be deleted. Try again.')}
        </p>
      )}
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="secondary" disabled={deleting} onClick={onClose}>
          {t('Cancel')}
        </Button>
        <Button variant="danger" disabled={deleting || !chosen} onClick={remove}>
          {deleting ? t('Deleting…') : chosen ? t('Delete {{site}} data', { site: siteName(chosen) }) : t('Delete')}
        </Button>
      </div>
    </Dialog>
  );
}

export function SiteDataTools({
  counts,
  unreadSites,
  onSettings,
}: {
  counts: SiteCount[] | undefined;
  unreadSites: readonly string[];
  onSettings: (settings: Settings) => void;
}) {
  const t = useT();
  const [dialog, setDialog] = useState(false);
  const { reading, failed, readAgain } = useReadSiteAgain(onSettings);
  const readFailed = failed !== null;
  const unread = unreadSites.filter((site) => siteEntry(site));
  return (
    <div className="space-y-3">
      <p className="text-sm text-muted">
        {t(
          'Delete one poker site’s hands and stats, and keep the other sites’ as they are. Your poker client’s hand histories are not touched.',
        )}
      </p>
      <Button variant="danger" size="sm" onClick={() => setDialog(true)}>
        {t('Delete a site’s data…')}
      </Button>
      {unread.length > 0 && (
        <ul className="space-y-2">
          {unread.map((site) => (
            <li key={site} className="flex items-center gap-3 text-sm">
              <SiteBadge site={site} />
              <span className="flex-1">
                {siteName(site)} · {t('Not read since its data was deleted')}
              </span>
              <Button variant="secondary" size="sm" disabled={reading !== null} onClick={() => readAgain(site)}>
                {reading === site ? t('Reading…') : t('Read again')}
              </Button>
            </li>
          ))}
        </ul>
      )}
      {readFailed && (
        <p role="alert" className="text-sm text-negative">
          {t('The site could not be read again. Try again.')}
        </p>
      )}
      {dialog && (
        <DeleteSiteDialog
          counts={counts}
          onClose={() => setDialog(false)}
          onDeleted={(settings) => {
            setDialog(false);
            onSettings(settings);
          }}
        />
      )}
    </div>
  );
}
