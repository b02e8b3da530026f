import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { ChevronsLeft, ChevronsRight, Joystick } from 'lucide-react';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Switch } from '../kit/Fields';
import { Popover } from '../kit/Popover';
import { PulsingDot } from '../kit/PulsingDot';
import type { OverlaySettings } from '../query/settings';
import { UpdateButton } from '../updates/UpdateButton';
import type { UpdateState } from '../updates/updateState';
import { hudIsOn, hudLine, OverlayStatus } from './hudStatus';
import { DEPTH_TONES, readLiveTables, tableTexts, type LiveTable } from './openTables';
import { markedItem, NAV_FOOT, NAV_SECTIONS, NavItem, PageId } from './pages';
import { simulatorButtonTexts, useSimulator } from './simulatorControl';

export const NAV_WIDTH = 240;
export const NAV_COLLAPSED_WIDTH = 56;

function Item({
  item,
  current,
  collapsed,
  onNavigate,
  badge,
}: {
  item: NavItem;
  current: boolean;
  collapsed: boolean;
  onNavigate: (id: PageId) => void;
  badge?: number;
}) {
  const t = useT();
  const Icon = item.icon;
  const label = t(item.label);
  return (
    <button
      type="button"
      aria-current={current ? 'page' : undefined}
      title={collapsed ? label : undefined}
      data-nav={item.id}
      className={`flex h-9 w-full items-center gap-3 rounded-md px-3 text-sm ${current ? 'bg-accent/15 text-accent' : 'text-muted hover:bg-raised hover:text-ink'}`}
      onClick={() => onNavigate(item.id)}
    >
      <Icon size={18} className="shrink-0" />
      {!collapsed && <span className="flex-1 truncate text-left">{label}</span>}
      {!collapsed && badge !== undefined && badge > 0 && <span className="rounded-full bg-accent px-1.5 text-xs text-white">{badge}</span>}
    </button>
  );
}

function TableLine({ table }: { table: LiveTable }) {
  const t = useT();
  const { i18n } = useTranslation();
  const texts = tableTexts(table, numberLocale(i18n.language), t);
  const tournament = table.tournamentId !== null;
  const details = tournament ? [texts.site, texts.table, table.buyIn, texts.blinds, texts.seats] : [texts.site, texts.blinds, texts.seats];
  return (
    <li className="flex items-start gap-2 py-1.5">
      <div className="min-w-0 flex-1">
        <p className="truncate text-sm">{texts.title}</p>
        <p className="truncate text-xs text-muted">{details.filter(Boolean).join(' · ')}</p>
      </div>
      {texts.stack && (
        <span className={`text-xs ${texts.depth ? DEPTH_TONES[texts.depth] : ''}`} title={t('Your stack')}>
          {texts.stack}
        </span>
      )}
    </li>
  );
}

// Starts and stops the table simulator; only in the desktop application.
function SimulatorButton({ collapsed }: { collapsed: boolean }) {
  const t = useT();
  const { available, state, press } = useSimulator();
  if (!available) return null;
  const { label, hint } = simulatorButtonTexts(state);
  return (
    <button
      type="button"
      data-nav-simulator={state.running ? 'running' : state.starting ? 'starting' : 'idle'}
      aria-pressed={state.running}
      aria-busy={state.starting}
      disabled={state.starting}
      title={t(hint)}
      className={`flex h-9 w-full items-center gap-3 rounded-md px-3 text-sm disabled:pointer-events-none disabled:opacity-50 ${state.running ? 'bg-accent/15 text-accent' : 'text-muted hover:bg-raised hover:text-ink'}`}
      onClick={press}
    >
      <Joystick size={18} className="shrink-0" />
      {!collapsed && <span className="flex-1 truncate text-left">{t(label)}</span>}
    </button>
  );
}

function HudStatusLine({ overlay, status }: { overlay: OverlaySettings; status: OverlayStatus }) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const line = hudLine(overlay, status);
  const text = line.live ? t('HUD over {{count}} tables', { count: line.count }) : t(line.text);
  const body = (
    <span className="flex items-center gap-2 text-xs text-muted">
      {line.live ? <PulsingDot className="h-2 w-2 rounded-full bg-green-500" /> : <span className="h-2 w-2 rounded-full bg-line" />}
      {text}
    </span>
  );
  const tables = readLiveTables(status.open);
  if (tables.length < 2) return body;
  const tournaments = tables.filter((table) => table.tournamentId !== null);
  const cash = tables.filter((table) => table.tournamentId === null);
  return (
    <>
      <button ref={anchor} type="button" title={t('Show the tables open')} onClick={() => setOpen((o) => !o)}>
        {body}
      </button>
      <Popover anchor={anchor} open={open} onClose={() => setOpen(false)} width={320} label={t('Tables open')}>
        <h3 className="px-1 text-sm font-semibold">{t('Tables open')}</h3>
        {tournaments.length > 0 && (
          <section className="mt-2 px-1">
            <h4 className="text-xs text-muted">{t('Tournaments now · {{n}}', { n: tournaments.length })}</h4>
            <ul>
              {tournaments.map((table, i) => (
                <TableLine key={`t${i}`} table={table} />
              ))}
            </ul>
          </section>
        )}
        {cash.length > 0 && (
          <section className="mt-2 px-1">
            <h4 className="text-xs text-muted">{t('Cash tables · {{n}}', { n: cash.length })}</h4>
            <ul>
              {cash.map((table, i) => (
                <TableLine key={`c${i}`} table={table} />
              ))}
            </ul>
          </section>
        )}
      </Popover>
    </>
  );
}

export function Navigation({
  page,
  onNavigate,
  overlay,
  status,
  onHudSwitch,
  update,
  onInstallUpdate,
}: {
  page: string;
  onNavigate: (id: PageId) => void;
  overlay: OverlaySettings;
  status: OverlayStatus;
  onHudSwitch: (on: boolean) => void;
  update: UpdateState;
  onInstallUpdate: () => void;
}) {
  const t = useT();
  const [collapsed, setCollapsed] = useState(false);
  const marked = markedItem(page);
  return (
    <nav
      aria-label={t('Navigation')}
      className="flex h-full shrink-0 flex-col border-r border-line bg-surface px-2 py-3"
      style={{ width: collapsed ? NAV_COLLAPSED_WIDTH : NAV_WIDTH }}
    >
      <div className="mb-4 flex items-center gap-2 px-2" aria-label="Tarvo HUD">
        <img src="/favicon.svg" alt="Tarvo HUD" className="h-7 w-7" />
        {!collapsed && <span className="font-semibold">Tarvo HUD</span>}
      </div>
      <div className="flex-1 space-y-3 overflow-y-auto">
        {NAV_SECTIONS.map((section, index) => (
          <div key={index} className="space-y-0.5">
            {section.title &&
              (collapsed ? (
                <hr className="mx-2 border-line" />
              ) : (
                <p className="px-3 pb-1 text-xs font-semibold uppercase tracking-wide text-muted">{t(section.title)}</p>
              ))}
            {section.items.map((item) => (
              <Item key={item.id} item={item} current={marked === item.id} collapsed={collapsed} onNavigate={onNavigate} />
            ))}
          </div>
        ))}
      </div>
      <div className="space-y-0.5 border-t border-line pt-2">
        <SimulatorButton collapsed={collapsed} />
        <UpdateButton state={update} collapsed={collapsed} onInstall={onInstallUpdate} />
        {NAV_FOOT.map((item) => (
          <Item key={item.id} item={item} current={marked === item.id} collapsed={collapsed} onNavigate={onNavigate} />
        ))}
        <div className={`flex items-center gap-2 px-3 py-2 ${collapsed ? 'justify-center' : 'justify-between'}`}>
          {!collapsed && <HudStatusLine overlay={overlay} status={status} />}
          <Switch label={t('Show the HUD over your tables')} checked={hudIsOn(overlay, status)} onChange={onHudSwitch} />
        </div>
        <button
          type="button"
          className="flex h-9 w-full items-center gap-3 rounded-md px-3 text-sm text-muted hover:bg-raised hover:text-ink"
          title={collapsed ? t('Expand sidebar') : undefined}
          onClick={() => setCollapsed((c) => !c)}
        >
          {collapsed ? <ChevronsRight size={18} /> : <ChevronsLeft size={18} />}
          {!collapsed && t('Collapse')}
        </button>
      </div>
    </nav>
  );
}
