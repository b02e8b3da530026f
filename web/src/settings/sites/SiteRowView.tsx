// One poker site on the Poker sites page: a button with the site's name, badge and summary,
// and its HUD switch (or why there is none); once open, the country box, the box of a site
// not read since its data was deleted, and the checklist of what was found, with the
// accounts editor.
import { AlertTriangle, Check, ChevronDown, ChevronRight, CircleDashed } from 'lucide-react';
import { ReactNode } from 'react';
import { useT } from '../../i18n';
import { Trans } from '../../i18n/Trans';
import { Button, LinkButton } from '../../kit/Button';
import { Switch } from '../../kit/Fields';
import { Spinner } from '../../kit/Spinner';
import { Tooltip } from '../../kit/Tooltip';
import type { Settings } from '../../query/settings';
import { SiteBadge } from '../SiteBadge';
import { AccountsEditor } from './AccountsEditor';
import {
  BADGE_LABELS,
  COUNTRY_WARNING,
  PLAYGROUND_TITLE,
  type ChecklistItem,
  type ItemStatus,
  type SiteRow,
  type Text,
} from './siteRowRules';

const WARM = 'text-amber-600 dark:text-amber-400';

export function StatusIcon({ status }: { status: ItemStatus }) {
  if (status === 'checking') return <Spinner size={18} className="text-muted" />;
  if (status === 'ok') return <Check size={18} className="shrink-0 text-emerald-600 dark:text-emerald-400" aria-hidden />;
  if (status === 'actionNeeded') return <AlertTriangle size={18} className={`shrink-0 ${WARM}`} aria-hidden />;
  return <CircleDashed size={18} className="shrink-0 text-muted" aria-hidden />;
}

// A folder in a fixed-width font that may break after every "/".
function PathText({ path }: { path: string }) {
  const parts = path.split('/');
  return (
    <code className="font-mono text-xs">
      {parts.map((part, i) => (
        <span key={i}>
          {part}
          {i < parts.length - 1 && (
            <>
              /<wbr />
            </>
          )}
        </span>
      ))}
    </code>
  );
}

function Said({ text }: { text: Text }) {
  const t = useT();
  if (text.text.includes('<path>'))
    return <Trans text={text.text} values={text.values} tags={{ path: () => <PathText path={String(text.values?.path ?? '')} /> }} />;
  return <>{t(text.text, text.values)}</>;
}

function Item({
  item,
  onAction,
  children,
}: {
  item: ChecklistItem;
  onAction: (id: NonNullable<ChecklistItem['action']>['id']) => void;
  children?: ReactNode;
}) {
  const t = useT();
  return (
    <li className="flex gap-3 py-3" data-item={item.id} data-status={item.status}>
      <span className="mt-0.5">
        <StatusIcon status={item.status} />
      </span>
      <div className="min-w-0 flex-1 space-y-2">
        <div className="flex flex-wrap items-start gap-3">
          <div className="min-w-0 flex-1">
            <h4 className="text-sm font-semibold">{t(item.title)}</h4>
            {item.summary.map((line, i) => (
              <p key={i} className="text-sm text-muted">
                <Said text={line} />
              </p>
            ))}
          </div>
          {item.action && (
            <Button size="sm" onClick={() => onAction(item.action!.id)}>
              {t(item.action.label)}
            </Button>
          )}
        </div>
        {item.steps && item.steps.length > 0 && (
          <ol className="list-decimal space-y-1 pl-5 text-sm">
            {item.steps.map((step) => (
              <li key={step}>{t(step)}</li>
            ))}
          </ol>
        )}
        {children}
      </div>
    </li>
  );
}

export interface SiteRowActions {
  onToggle: () => void;
  onHud: (on: boolean) => void;
  onLocate: (what: 'client' | 'handHistory') => void;
  onReadAgain: () => void;
  onChangeCountry: () => void;
  onTableLayout: () => void;
  onSettings: (settings: Settings) => void;
}

export function SiteRowView({
  row,
  open,
  accounts,
  suggestions,
  countryName,
  rulesReady,
  reading,
  readFailed,
  actions,
}: {
  row: SiteRow;
  open: boolean;
  accounts: readonly string[];
  suggestions: readonly string[];
  countryName: string | null;
  // The long texts of the site rules are loaded: the country rules' reasons, "Review only".
  rulesReady: boolean;
  reading: boolean;
  readFailed: boolean;
  actions: SiteRowActions;
}) {
  const t = useT();
  const hud = row.hud;
  const badgeTone =
    row.badge === 'ready'
      ? 'bg-accent/15 text-accent'
      : row.badge === 'looking'
        ? 'bg-raised text-muted'
        : row.badge === 'notRead'
          ? 'bg-raised text-ink'
          : `bg-amber-500/15 ${WARM}`;
  const onAction = (id: NonNullable<ChecklistItem['action']>['id']) => {
    if (id === 'locateClient') actions.onLocate('client');
    else if (id === 'locateHandHistory') actions.onLocate('handHistory');
    else actions.onTableLayout();
  };
  return (
    <section className="rounded-xl border border-line bg-raised" data-site-row={row.site} data-open={open}>
      <div className="flex items-center gap-3 px-4 py-3">
        <button type="button" aria-expanded={open} className="flex min-w-0 flex-1 items-center gap-3 text-left" onClick={actions.onToggle}>
          {open ? (
            <ChevronDown size={16} className="shrink-0 text-muted" aria-hidden />
          ) : (
            <ChevronRight size={16} className="shrink-0 text-muted" aria-hidden />
          )}
          <SiteBadge site={row.site} />
          <span className="min-w-0">
            <span className="flex flex-wrap items-center gap-2">
              <span className="font-semibold">{row.name}</span>
              <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${badgeTone}`} data-badge={row.badge}>
                {t(BADGE_LABELS[row.badge])}
              </span>
            </span>
            {row.summary && (
              <span className="block truncate text-sm text-muted" data-summary="">
                {t(row.summary.text, row.summary.values)}
              </span>
            )}
          </span>
        </button>
        {hud?.kind === 'switch' && (
          <div className="flex items-center gap-2">
            {hud.warnings.map((warning) => (
              <Tooltip key={warning.text} content={t(warning.text, warning.values)}>
                <span role="img" tabIndex={0} aria-label={t(warning.text, warning.values)} className={WARM} data-warning={warning.text}>
                  <AlertTriangle size={16} aria-hidden />
                </span>
              </Tooltip>
            ))}
            <span className="text-xs font-semibold text-muted">HUD</span>
            <Tooltip content={hud.tooltip ? t(hud.tooltip.text, hud.tooltip.values) : null}>
              <Switch
                label={t('HUD over {{site}} tables', { site: row.name })}
                checked={hud.on}
                disabled={hud.disabled}
                onChange={actions.onHud}
              />
            </Tooltip>
          </div>
        )}
        {hud?.kind === 'label' && rulesReady && <span className="text-xs text-muted">{t(hud.text)}</span>}
      </div>
      {row.playground && (
        <div role="status" className="mx-4 mb-3 rounded-lg border border-amber-500/40 bg-amber-500/10 p-3 text-sm">
          <p className="font-semibold">{t(PLAYGROUND_TITLE)}</p>
          <p>
            {t(
              'Winamax shows every table in one Playground window, where the HUD cannot show. Turn off the Playground switch at the top right of Winamax’s window to see the HUD again.',
            )}
          </p>
        </div>
      )}
      {open && (
        <div className="space-y-3 border-t border-line px-4 py-3" data-site-details={row.site}>
          {row.countryWarning && countryName && (
            <div role="note" className="rounded-lg border border-amber-500/40 bg-amber-500/10 p-3 text-sm" data-country-box="">
              <p className="font-semibold">{t(COUNTRY_WARNING, { site: row.name, country: countryName })}</p>
              {rulesReady && <p className="mt-1">{t(row.countryWarning.reason)}</p>}
              <LinkButton className="mt-1 text-sm" onClick={actions.onChangeCountry}>
                {t('Not {{country}}? Change your country', { country: countryName })}
              </LinkButton>
            </div>
          )}
          {row.unread && (
            <div className="rounded-lg border border-line bg-surface p-3 text-sm" data-unread-box="">
              <p className="font-semibold">{t('Not read since its data was deleted')}</p>
              <p className="mt-1 text-muted">
                {t(
                  'Its hand histories are not read, and no HUD shows over its tables. Read it again to bring back every hand its folder holds.',
                )}
              </p>
              <Button size="sm" className="mt-2" disabled={reading} onClick={actions.onReadAgain}>
                {reading ? t('Reading…') : t('Read again')}
              </Button>
              {readFailed && (
                <p role="alert" className="mt-2 text-negative">
                  {t('The site could not be read again. Try again.')}
                </p>
              )}
            </div>
          )}
          <ul className="divide-y divide-line">
            {row.checklist.map((item) => (
              <Item key={item.id} item={item} onAction={onAction}>
                {item.id === 'accounts' && (
                  <AccountsEditor site={row.site} accounts={accounts} suggestions={suggestions} onSettings={actions.onSettings} />
                )}
              </Item>
            ))}
          </ul>
        </div>
      )}
    </section>
  );
}
