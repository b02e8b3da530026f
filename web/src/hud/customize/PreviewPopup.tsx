// The sample pop-up the previews show beside a panel: the classic window, or the replayer's
// pop-up with the sample note and the sample showdowns (tagged as the replayer's alone; none
// while a poker client runs or before the first check of the clients).
import { useT } from '../../i18n';
import { ClassicPopup } from '../../overlay/ClassicPopup';
import { useRestrictions } from '../../shell/restrictions';
import { LastShowdowns } from '../popup/LastShowdowns';
import { PlayerPopup } from '../popup/PlayerPopup';
import type { HudSettings } from '../settings';
import type { HudPlayer } from '../types';
import { SAMPLE_NOTE, sampleShowdowns } from './popupPreview';

// The classic window's box, as over a table.
export const CLASSIC_BOX = { width: 340, height: 440 };

export function PreviewPopup({ player, settings, onClose }: { player: HudPlayer; settings: HudSettings; onClose: () => void }) {
  const t = useT();
  const restrictions = useRestrictions();
  if (settings.popupTemplate === 'classic') {
    return (
      <div style={CLASSIC_BOX} data-preview-popup="classic">
        <ClassicPopup player={player} hero={false} settings={settings} note={SAMPLE_NOTE} notes onClose={onClose} />
      </div>
    );
  }
  const showdowns = !restrictions.anyClientOpen && !restrictions.stillChecking;
  const template = settings.popupTemplate === 'noteOnTop' ? 'noteOnTop' : 'dense';
  return (
    <div data-preview-popup={template}>
      <PlayerPopup
        site="pokerstars"
        player={player}
        hero={false}
        settings={settings}
        note={SAMPLE_NOTE}
        notes
        showdownsPart={
          showdowns ? (
            <div data-sample-showdowns="">
              <span
                className={`float-right mt-1.5 rounded bg-amber-400/20 px-1.5 py-0.5 text-[0.85em] font-semibold ${
                  settings.popupLook === 'dark' ? 'text-amber-300' : 'text-amber-700'
                }`}
                title={t('Sample hands. Over a live table there are no showdowns.')}
              >
                {t('In the replayer only')}
              </span>
              <LastShowdowns
                site="pokerstars"
                player={player.name}
                template={template}
                look={settings.popupLook}
                hands={sampleShowdowns(player.name)}
              />
            </div>
          ) : undefined
        }
        onClose={onClose}
      />
    </div>
  );
}
