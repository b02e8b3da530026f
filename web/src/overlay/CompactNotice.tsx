// The notice that a crowded table made the HUD compact, with "Revert" to keep the chosen
// format; it closes itself after 5,000 ms unless the pointer rests on it.
import { useEffect, useState } from 'react';
import { CloseButton } from '../hud/popup/CloseButton';
import { useT } from '../i18n';

export const NOTICE_MS = 5000;

export function CompactNotice({ onRevert, onClose }: { onRevert: () => void; onClose: () => void }) {
  const t = useT();
  const [hovered, setHovered] = useState(false);
  useEffect(() => {
    if (hovered) return;
    const timer = setTimeout(onClose, NOTICE_MS);
    return () => clearTimeout(timer);
  }, [hovered, onClose]);
  return (
    <div
      role="status"
      data-compact-notice=""
      className="flex items-center gap-2 whitespace-nowrap rounded-md border border-white/15 bg-[#1c1d22] px-2 py-1 text-[12px] text-[#e9ebef] shadow-lg"
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
    >
      <span>{t('Not enough room here, so the HUD is compact.')}</span>
      <button type="button" className="rounded px-1.5 py-0.5 font-semibold text-[#59aaf8] hover:bg-white/10" onClick={onRevert}>
        {t('Revert')}
      </button>
      <CloseButton onClick={onClose} />
    </div>
  );
}
