// The Poker sites page's alert while the system still lacks the permission that lets the HUD
// read the titles of the table windows (macOS's Accessibility; Linux and Windows ask none).
import { ShieldAlert } from 'lucide-react';
import { WINDOW_TITLES_PERMISSION } from '../../hud/sites';
import { useT } from '../../i18n';
import { Trans } from '../../i18n/Trans';
import { Button } from '../../kit/Button';
import type { PermissionStatus } from '../../shell/dashboardInputs';

// The banner shows while the list holds Accessibility lacking.
export function permissionBannerShown(permissions: readonly PermissionStatus[] | null): boolean {
  return permissions?.some((p) => p.id === 'accessibility' && p.status === 'actionNeeded') ?? false;
}

export function PermissionBanner({ onOpenSettings }: { onOpenSettings: () => void }) {
  const t = useT();
  return (
    <div role="alert" className="flex gap-3 rounded-xl border border-amber-500/40 bg-amber-500/10 p-4 text-sm">
      <ShieldAlert size={20} className="mt-0.5 shrink-0 text-amber-600 dark:text-amber-400" aria-hidden />
      <div className="min-w-0 flex-1 space-y-1">
        <p className="font-semibold">{t('Allow {{permission}}', { permission: t(WINDOW_TITLES_PERMISSION.name) })}</p>
        <p>{t('The HUD needs it to find your tables.')}</p>
        <p className="text-muted">
          <Trans
            text="<b>Already on in System Settings?</b> Select Tarvo HUD there, remove it with −, then add it again with +."
            tags={{ b: (c) => <strong>{c}</strong> }}
          />
        </p>
        <p className="text-muted">{t('After an update macOS may keep the old version’s switch.')}</p>
      </div>
      <Button size="sm" variant="primary" onClick={onOpenSettings}>
        {t('Open System Settings')}
      </Button>
    </div>
  );
}
