// The pop-up of a player opened from their panel: every statistic of the catalogue by
// category and the note with its editor, as the "Dense" or "Note on top" template, or the note
// alone when opened from the note mark. The classic window is the overlay page's own. Names
// are shown as text, never as markup.
import { ReactElement, ReactNode, useState } from 'react';
import { ChevronDown } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { CloseButton } from './CloseButton';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { POPUP_BACKGROUNDS, popupTones, withOpacity } from '../colors';
import { handCountText } from '../handCount';
import { NoteEditor } from '../notes/NoteEditor';
import { noteKey, NoteRecord } from '../notes/noteKey';
import { HudSettings } from '../settings';
import { bandsIn, STAT_CATEGORIES, StatCategory, statCatalogue, statDescription, statName, statText, statTone, Tone } from '../stats';
import type { HudPlayer, Pair } from '../types';

export interface PlayerPopupProps {
  // The site of the player, where the pop-up knows it.
  site?: string;
  player: HudPlayer;
  hero: boolean;
  settings: HudSettings;
  note: NoteRecord | null;
  onSaveNote?: (text: string) => Promise<unknown>;
  showdownsPart?: ReactNode;
  atNote?: boolean;
  notes?: boolean;
  onClose: () => void;
  onKeyboard?: (take: boolean) => void;
}

const ZERO: Pair = { count: 0, total: 0 };

export function popupKind(
  props: Pick<PlayerPopupProps, 'atNote' | 'onSaveNote' | 'notes' | 'settings'>,
): 'noteOnly' | 'dense' | 'noteOnTop' {
  if (props.atNote && props.onSaveNote && props.notes !== false) return 'noteOnly';
  return props.settings.popupTemplate === 'noteOnTop' ? 'noteOnTop' : 'dense';
}

export function PlayerPopup(props: PlayerPopupProps) {
  const t = useT();
  const kind = popupKind(props);
  const look = props.settings.popupLook;
  // A pop-up given less height than it needs scrolls inside its own border, with scroll bars
  // of its look.
  const style = { background: POPUP_BACKGROUNDS[look], color: look === 'dark' ? '#e9ebef' : '#1c1f24', colorScheme: look };
  const accent = props.settings.popupTemplate === 'noteOnTop' ? 'border-amber-400/60' : 'border-white/15';
  const close = <CloseButton onClick={props.onClose} />;
  const editor = (rows: number, focus: boolean) => noteEditorOf(props, rows, focus);
  if (kind === 'noteOnly') {
    return (
      <section
        role="dialog"
        aria-label={t('Your note on {{player}}', { player: props.player.name })}
        data-popup="note"
        className={`min-h-0 w-64 overflow-y-auto rounded-lg border p-2 shadow-xl ${accent}`}
        style={style}
      >
        <header className="mb-1 flex items-center justify-between gap-2">
          <span className="truncate font-semibold" data-player-name="">
            {props.player.name}
          </span>
          {close}
        </header>
        {editor(3, true)}
      </section>
    );
  }
  const notesShown = props.notes !== false;
  const noteSection = notesShown && (
    <Fold title={t('Your note')} open>
      {editor(kind === 'dense' ? 2 : 3, false)}
    </Fold>
  );
  return (
    <section
      role="dialog"
      aria-label={props.player.name}
      data-popup={kind}
      className={`min-h-0 w-80 overflow-y-auto rounded-lg border p-2 text-xs shadow-xl ${accent}`}
      style={style}
    >
      <PopupHeader player={props.player} hero={props.hero} close={close} />
      {kind === 'dense' && props.showdownsPart}
      {noteSection}
      {STAT_CATEGORIES.map(([category, title]) => (
        <CategorySection
          key={category}
          category={category}
          title={t(title)}
          dense={kind === 'dense'}
          open={kind === 'dense' || category === 'preflop'}
          {...props}
        />
      ))}
      {kind === 'noteOnTop' && props.showdownsPart}
    </section>
  );
}

// The note editor of a pop-up, one per player and site: switching the pop-up to another player
// closes the first one's editor, which saves its words through its own save, and opens a new one.
export function noteEditorOf(props: PlayerPopupProps, rows: number, focus: boolean): ReactElement {
  return (
    <NoteEditor
      key={noteKey(props.site ?? '', props.player.name)}
      player={props.player.name}
      note={props.note}
      save={props.onSaveNote}
      rows={rows}
      focus={focus}
      onKeyboard={props.onKeyboard}
      onEscape={props.onClose}
    />
  );
}

// The pop-up's header: the player's name, how many hands it counts (unless the caller shows
// that elsewhere) and the Close button.
export function PopupHeader({
  player,
  hero,
  close,
  hands = true,
}: {
  player: HudPlayer;
  hero: boolean;
  close: ReactNode;
  hands?: boolean;
}) {
  return (
    <header className="mb-1 flex items-center justify-between gap-2">
      <div className="min-w-0">
        <div className="truncate text-sm font-semibold" data-player-name="">
          {player.name}
        </div>
        {hands && <PopupHands player={player} hero={hero} />}
      </div>
      {close}
    </header>
  );
}

// "{{count}} hands" for the hero, "Over {{n}} hands together" for another player.
export function PopupHands({ player, hero }: { player: HudPlayer; hero: boolean }) {
  const t = useT();
  const { i18n } = useTranslation();
  const hands = handCountText(player.hands, numberLocale(i18n.language));
  return (
    <div className="opacity-70" data-popup-hands="">
      {hero ? t('{{count}} hands', { count: player.hands }) : t('Over {{n}} hands together', { n: hands, count: player.hands })}
    </div>
  );
}

function Fold({ title, open, count, children }: { title: string; open: boolean; count?: number; children: ReactNode }) {
  const [shown, setShown] = useState(open);
  return (
    <div className="mt-1.5">
      <button
        type="button"
        className="flex w-full items-center gap-1 text-left font-semibold"
        aria-expanded={shown}
        onClick={() => setShown(!shown)}
      >
        <ChevronDown size={12} aria-hidden style={{ transform: shown ? undefined : 'rotate(-90deg)' }} />
        {title}
        {count !== undefined && <span className="opacity-60">{count}</span>}
      </button>
      {shown && <div className="mt-1">{children}</div>}
    </div>
  );
}

function CategorySection(props: PlayerPopupProps & { category: StatCategory; title: string; dense: boolean; open: boolean }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const tones = popupTones(props.settings, props.settings.popupLook);
  const toneColor = (tone: Tone) => (tone === 'neutral' ? undefined : tones[tone]);
  const defs = statCatalogue.filter((d) => d.category === props.category);
  return (
    <Fold title={props.title} open={props.open} count={props.dense ? undefined : defs.length}>
      <div className={props.dense ? 'grid grid-cols-3 gap-1' : 'flex flex-col gap-0.5'}>
        {defs.map((def) => {
          const pair = props.player.stats[def.id] ?? ZERO;
          const text = statText(def, pair, locale);
          const color = toneColor(statTone(def, pair, bandsIn(def, props.settings.statBands)));
          const tip = `${statName(def, t)}\n${statDescription(def, t)}`;
          return props.dense ? (
            <div key={def.id} className="flex items-center justify-between gap-1" title={tip} data-stat={def.id}>
              <span className="font-bold">{def.label}</span>
              <span className="rounded px-1" style={{ color, background: color ? withOpacity(color, 15) : undefined }}>
                {text}
              </span>
            </div>
          ) : (
            <div key={def.id} className="flex items-center justify-between gap-2" title={tip} data-stat={def.id}>
              <span className="truncate">
                {def.label} · {statName(def, t)}
              </span>
              <span style={{ color }}>{text}</span>
            </div>
          );
        })}
      </div>
    </Fold>
  );
}
