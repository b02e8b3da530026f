// A player's full profile, the largest dialog, titled with the name: the hands together, when
// last seen, "You" for one of the user's names, the eight key statistics as gauge cards, then
// the player's details (stats, showdowns, the note form).
import { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import type { NoteRecord } from '../hud/notes/noteKey';
import type { StatKey } from '../hud/stats';
import { whole } from '../format/numbers';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Dialog } from '../kit/Dialog';
import { Gauge } from '../stats/Gauge';
import { counterOf } from '../stats/statRecords';
import type { ChosenTones } from '../stats/toneColors';
import { OwnBands, usualRange } from '../stats/verdict';
import { KEY_STAT_DEFS } from './keyStats';
import { PlayerDetails } from './PlayerDetails';
import { YouBadge } from './PlayerName';
import type { PlayerRow } from './playerRecords';
import { lastSeenFull } from './seenTimes';

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-0.5">
      <span className="text-xs text-muted">{label}</span>
      <span className="text-base font-semibold tabular-nums">{children}</span>
    </div>
  );
}

export function FullProfile({
  row,
  you,
  colors,
  ownBands,
  seats,
  clientOpen,
  zone,
  note,
  saveNote,
  onExplain,
  onClose,
  covered = false,
}: {
  row: PlayerRow;
  you: boolean;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  clientOpen: boolean;
  zone: string;
  note: NoteRecord | null;
  saveNote?: (text: string) => Promise<unknown>;
  onExplain: (key: StatKey) => void;
  onClose: () => void;
  // While another dialog stands over it (a statistic's explanation), Escape is that one's.
  covered?: boolean;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  return (
    <Dialog title={row.name} width="full" closeButton dismissOnOutsideClick={!covered} onDismiss={covered ? undefined : onClose}>
      <div className="flex flex-col gap-5" data-full-profile={row.name}>
        <div className="flex flex-wrap items-end gap-8">
          <Fact label={t('Hands together')}>{whole(row.counters.hands, locale)}</Fact>
          <Fact label={t('Last seen')}>{lastSeenFull(row.lastSeen, locale, zone) ?? '–'}</Fact>
          {you && <YouBadge />}
        </div>
        <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
          {KEY_STAT_DEFS.map((def) => (
            <div key={def.id} className="rounded-lg border border-line p-2">
              <Gauge
                def={def}
                pair={counterOf(row.counters, def.id)}
                bands={usualRange(def, ownBands, seats).bands}
                colors={colors}
                onExplain={() => onExplain(def.id)}
              />
            </div>
          ))}
        </div>
        <PlayerDetails
          site={row.site}
          player={row.name}
          counters={row.counters}
          colors={colors}
          ownBands={ownBands}
          seats={seats}
          clientOpen={clientOpen}
          zone={zone}
          note={note}
          saveNote={saveNote}
          onExplain={onExplain}
        />
      </div>
    </Dialog>
  );
}
