// The notice that a crowded table made the HUD compact, with "Revert" to keep the chosen
// format; it closes itself 5,000 ms after it is shown unless the pointer rests on it. The
// time runs from the showing: drawing the notice again (a new state, a new measure) does not
// start it again.
import { useEffect, useRef } from 'react';
import { CloseButton } from '../hud/popup/CloseButton';
import { useT } from '../i18n';
import { NoticeTimer, noticeTimer } from './noticeTimer';

export function CompactNotice({ onRevert, onClose }: { onRevert: () => void; onClose: () => void }) {
  const t = useT();
  const closeNow = useRef(onClose);
  useEffect(() => {
    closeNow.current = onClose;
  }, [onClose]);
  const timer = useRef<NoticeTimer | null>(null);
  useEffect(() => {
    const made = noticeTimer(() => closeNow.current());
    timer.current = made;
    return () => made.dispose();
  }, []);
  return (
    <div
      role="status"
      data-compact-notice=""
      className="flex items-center gap-2 whitespace-nowrap rounded-md border border-white/15 bg-[#1c1d22] px-2 py-1 text-[12px] text-[#e9ebef] shadow-lg"
      onPointerEnter={() => timer.current?.hover(true)}
      onPointerLeave={() => timer.current?.hover(false)}
    >
      <span>{t('Not enough room here, so the HUD is compact.')}</span>
      <button type="button" className="rounded px-1.5 py-0.5 font-semibold text-[#59aaf8] hover:bg-white/10" onClick={onRevert}>
        {t('Revert')}
      </button>
      <CloseButton onClick={onClose} />
    </div>
  );
}
