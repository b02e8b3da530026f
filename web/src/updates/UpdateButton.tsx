// The update button at the foot of the side navigation: shown for a required update at once
// and for an optional one once downloaded; it reads the progress while there is some, and a
// press installs.
import { ArrowDownCircle } from 'lucide-react';
import { useT } from '../i18n';
import { PulsingDot } from '../kit/PulsingDot';
import { Spinner } from '../kit/Spinner';
import { Tooltip } from '../kit/Tooltip';
import { updateButtonParts, type UpdateState } from './updateState';

export function UpdateButton({ state, collapsed, onInstall }: { state: UpdateState; collapsed: boolean; onInstall: () => void }) {
  const t = useT();
  const parts = updateButtonParts(state);
  if (!parts || !state.update) return null;
  const version = state.update.version;
  const label = t(parts.label.text, { version, percent: parts.label.percent });
  const hint = t(parts.hint, { version });
  const tone = parts.required ? 'text-amber-600 dark:text-amber-400' : 'text-accent';
  const dot = parts.required ? 'bg-amber-500' : 'bg-accent';
  return (
    <Tooltip content={collapsed ? `${label}: ${hint}` : hint} className="w-full">
      <button
        type="button"
        data-nav-update={parts.required ? 'required' : 'optional'}
        aria-busy={parts.busy}
        disabled={parts.busy}
        className={`relative flex h-9 w-full items-center gap-3 overflow-hidden rounded-md px-3 text-sm font-medium hover:bg-raised disabled:pointer-events-none ${tone}`}
        onClick={onInstall}
      >
        {state.progress !== null && parts.busy && (
          <span aria-hidden className="absolute inset-y-0 left-0 bg-current opacity-10" style={{ width: `${state.progress * 100}%` }} />
        )}
        <span className="relative shrink-0">
          {parts.busy ? <Spinner size={18} /> : <ArrowDownCircle size={18} aria-hidden />}
          {collapsed && !parts.busy && <span className={`absolute -right-0.5 -top-0.5 h-2 w-2 rounded-full ${dot}`} />}
        </span>
        <span className={collapsed ? 'sr-only' : 'relative flex-1 truncate text-left'}>{label}</span>
        {!collapsed && !parts.busy && <PulsingDot className={`relative h-2 w-2 shrink-0 rounded-full ${dot}`} />}
      </button>
    </Tooltip>
  );
}
