// A player's details in tabs: "Stats" (every statistic), "Showdowns" (the hands the player
// showed; hidden while a poker client is open) and "Notes" (the note form; there only when a
// note can be saved here, labelled "Notes ✎" while a note exists). A starting tab that is not
// there falls back to "Stats".
import { useState } from 'react';
import type { NoteRecord } from '../hud/notes/noteKey';
import type { StatKey } from '../hud/stats';
import { useT } from '../i18n';
import type { StatsRecord } from '../stats/statRecords';
import type { ChosenTones } from '../stats/toneColors';
import type { OwnBands } from '../stats/verdict';
import { NoteForm } from './notes/NoteForm';
import { PlayerStatsView } from './PlayerStatsView';
import { ShownHandsList } from './ShownHandsList';

export type DetailsTab = 'stats' | 'showdowns' | 'notes';

export function detailsTabs(clientOpen: boolean, notesSaved: boolean): DetailsTab[] {
  return ['stats', ...(clientOpen ? [] : ['showdowns' as const]), ...(notesSaved ? ['notes' as const] : [])];
}

export function PlayerDetails({
  site,
  player,
  counters,
  colors,
  ownBands,
  seats,
  clientOpen,
  zone,
  note,
  saveNote,
  startTab = 'stats',
  onExplain,
}: {
  site: string;
  player: string;
  counters: StatsRecord;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  clientOpen: boolean;
  zone: string;
  note: NoteRecord | null;
  saveNote?: (text: string) => Promise<unknown>;
  startTab?: DetailsTab;
  onExplain: (key: StatKey) => void;
}) {
  const t = useT();
  const tabs = detailsTabs(clientOpen, saveNote !== undefined);
  const [chosen, setChosen] = useState<DetailsTab>(startTab);
  const tab = tabs.includes(chosen) ? chosen : 'stats';
  const names: Record<DetailsTab, string> = { stats: t('Stats'), showdowns: t('Showdowns'), notes: note ? `${t('Notes')} ✎` : t('Notes') };
  return (
    <div className="flex flex-col gap-3" data-player-details="">
      <div role="tablist" aria-label={player} className="flex gap-1 border-b border-line">
        {tabs.map((id) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={id === tab}
            className={`-mb-px border-b-2 px-3 py-1.5 text-sm font-medium ${id === tab ? 'border-accent text-ink' : 'border-transparent text-muted hover:text-ink'}`}
            onClick={() => setChosen(id)}
            data-tab={id}
          >
            {names[id]}
          </button>
        ))}
      </div>
      <div role="tabpanel">
        {tab === 'stats' && <PlayerStatsView counters={counters} colors={colors} ownBands={ownBands} seats={seats} onExplain={onExplain} />}
        {tab === 'showdowns' && <ShownHandsList site={site} player={player} enabled={!clientOpen} zone={zone} />}
        {tab === 'notes' && saveNote && <NoteForm player={player} note={note} save={saveNote} zone={zone} />}
      </div>
    </div>
  );
}
