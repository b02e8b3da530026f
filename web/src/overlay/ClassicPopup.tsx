// The "Classic window" pop-up: a box centred on the table picture with the player's statistics
// and, in a tab of its own, the note (read here, written elsewhere).
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { CloseButton } from '../hud/popup/CloseButton';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { POPUP_BACKGROUNDS } from '../hud/colors';
import { NoteRecord } from '../hud/notes/noteKey';
import { PopupHands, PopupHeader } from '../hud/popup/PlayerPopup';
import { HudSettings } from '../hud/settings';
import { chancesText, hasChances, STAT_CATEGORIES, statCatalogue, statDescription, statName, statText, statTipText } from '../hud/stats';
import type { HudPlayer, Pair } from '../hud/types';

const ZERO: Pair = { count: 0, total: 0 };

export function ClassicPopup({
  player,
  hero,
  settings,
  note,
  notes,
  onClose,
}: {
  player: HudPlayer;
  hero: boolean;
  settings: HudSettings;
  note: NoteRecord | null;
  notes: boolean;
  onClose: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [tab, setTab] = useState<'stats' | 'notes'>('stats');
  const look = settings.popupLook;
  const close = <CloseButton onClick={onClose} />;
  return (
    <section
      role="dialog"
      aria-label={player.name}
      data-popup="classic"
      className="flex h-full w-full flex-col rounded-lg border border-white/15 p-2 text-xs shadow-xl"
      style={{ background: POPUP_BACKGROUNDS[look], color: look === 'dark' ? '#e9ebef' : '#1c1f24', colorScheme: look }}
    >
      <PopupHeader player={player} hero={hero} close={close} hands={false} />
      {notes && (
        <div role="tablist" aria-label={t('Details')} className="mb-1 flex gap-1">
          {(['stats', 'notes'] as const).map((which) => (
            <button
              key={which}
              type="button"
              role="tab"
              aria-selected={tab === which}
              className={`rounded px-2 py-0.5 ${tab === which ? 'bg-white/15' : ''}`}
              onClick={() => setTab(which)}
            >
              {which === 'stats' ? t('Stats') : note?.note.trim() ? t('Notes ✎') : t('Notes')}
            </button>
          ))}
        </div>
      )}
      <div className="min-h-0 flex-1 overflow-auto pr-1">
        {tab === 'stats' || !notes ? (
          <>
            <PopupHands player={player} hero={hero} />
            {STAT_CATEGORIES.map(([category, title]) => (
              <div key={category} className="mb-2">
                <h3 className="font-semibold">{t(title)}</h3>
                {statCatalogue
                  .filter((d) => d.category === category)
                  .map((def) => {
                    const pair = player.stats[def.id] ?? ZERO;
                    const [chances, values] = chancesText(def.id, pair, locale);
                    const value = statText(def, pair, locale);
                    return (
                      <div key={def.id} className="border-t border-white/10 py-0.5" data-stat={def.id}>
                        <div className="flex justify-between gap-2">
                          <span>
                            {def.label} · {statName(def, t)}
                          </span>
                          <span>{def.format === 'percent' && hasChances(pair) ? statTipText(def, pair, locale) : value}</span>
                        </div>
                        <div className="opacity-60">{statDescription(def, t)}</div>
                        <div className="opacity-60">{t(chances, values)}</div>
                      </div>
                    );
                  })}
              </div>
            ))}
          </>
        ) : (
          <div>
            <p className="whitespace-pre-wrap break-words">
              {note?.note.trim() ? note.note : t('No note on {{player}} yet.', { player: player.name })}
            </p>
            <p className="mt-2 opacity-60">
              {t("Notes are written in Tarvo HUD: on the player's profile on the Players page, or in the replayer.")}
            </p>
          </div>
        )}
      </div>
    </section>
  );
}
