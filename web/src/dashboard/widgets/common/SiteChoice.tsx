// A widget's choice of poker sites: a button naming the sites picked that opens a popover with
// "All poker sites", one row per offered site, "Reset" and "Done". Each change is handed to the
// scope's `counted.change`, which saves it with the layout; no choice is stored as none.
import { Check, Globe, X } from 'lucide-react';
import { useRef, useState } from 'react';
import { siteName } from '../../../hud/sites';
import { useT } from '../../../i18n';
import { Button, IconButton } from '../../../kit/Button';
import { Popover } from '../../../kit/Popover';
import { widgetEntry, type WidgetId } from '../../catalogue';
import type { WidgetScope } from '../../scope';
import { flippedChoice, offeredSites, siteChoiceShown } from './siteChoice';

function ChoiceRow({ label, checked, onClick }: { label: string; checked: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      role="menuitemcheckbox"
      aria-checked={checked}
      className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-line/40"
      onClick={onClick}
    >
      <span className="inline-flex w-4 justify-center text-accent">{checked && <Check size={14} aria-hidden />}</span>
      {label}
    </button>
  );
}

export function SiteChoice({ id, scope }: { id: WidgetId; scope: WidgetScope }) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const picked = scope.counted.sites;
  const offered = offeredSites(scope.sitesAvailable, picked, widgetEntry(id).sites);
  if (!siteChoiceShown(offered)) return null;
  const names = picked.map(siteName).join(', ');
  const title = t('Poker sites');
  const close = () => setOpen(false);
  return (
    <>
      <Button
        ref={anchor}
        size="sm"
        variant="ghost"
        icon={<Globe size={14} aria-hidden />}
        aria-label={picked.length ? `${title}: ${names}` : title}
        aria-expanded={open}
        title={title}
        onClick={() => setOpen((was) => !was)}
        data-site-choice=""
      >
        {picked.length > 0 && <span className="max-w-40 truncate">{names}</span>}
      </Button>
      <Popover anchor={anchor} open={open} onClose={close} width={240} align="end" label={title}>
        <div className="mb-1 flex items-center justify-between pl-2">
          <span className="text-sm font-semibold">{title}</span>
          <IconButton label={t('Close')} icon={<X size={14} aria-hidden />} onClick={close} />
        </div>
        <div role="menu" aria-label={title}>
          <ChoiceRow label={t('All poker sites')} checked={picked.length === 0} onClick={() => scope.counted.change([])} />
          {offered.map((site) => (
            <ChoiceRow
              key={site}
              label={siteName(site)}
              checked={picked.includes(site)}
              onClick={() => scope.counted.change(flippedChoice(picked, site, offered))}
            />
          ))}
        </div>
        <div className="mt-2 flex justify-end gap-2 border-t border-line pt-2">
          <Button size="sm" variant="ghost" disabled={picked.length === 0} onClick={() => scope.counted.change([])}>
            {t('Reset')}
          </Button>
          <Button size="sm" variant="primary" onClick={close}>
            {t('Done')}
          </Button>
        </div>
      </Popover>
    </>
  );
}
