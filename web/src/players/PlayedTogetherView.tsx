// "Where you played together": the table sizes of each format where the player has hands (as
// chips), and the tournaments, five at first. "Hands with this player" and each tournament open
// the Hands page filtered, except while a poker client is open.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { shortDay } from '../format/dates';
import { tableSize } from '../format/money';
import { whole } from '../format/numbers';
import { tournamentName } from '../format/tournamentName';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button, LinkButton } from '../kit/Button';
import type { PlayedTogether, TogetherTournament } from './playerRecords';

const FIRST_TOURNAMENTS = 5;
const FORMATS = [
  ['cash', 'Cash'],
  ['tournament', 'Tournaments'],
] as const;

function TournamentLine({ tournament, zone, onOpen }: { tournament: TogetherTournament; zone: string; onOpen?: () => void }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const started = tournament.startedAt ? Date.parse(tournament.startedAt) : NaN;
  const name = tournamentName(tournament.title, tournament.tournamentId, t);
  const body = (
    <>
      <span
        className="min-w-0 flex-1 truncate font-medium"
        title={tournament.title ? t('Tournament #{{id}}', { id: String(tournament.tournamentId) }) : undefined}
      >
        {name}
      </span>
      {tournament.buyIn && <span className="shrink-0 text-muted">{tournament.buyIn}</span>}
      <span className="shrink-0 tabular-nums text-muted">{t('{{count}} hands', { count: tournament.hands })}</span>
      <span className="w-14 shrink-0 text-right tabular-nums text-muted">
        {Number.isFinite(started) ? shortDay(started, locale, zone) : '–'}
      </span>
    </>
  );
  const className = 'flex w-full items-center gap-2 rounded px-2 py-1 text-left text-xs';
  return onOpen ? (
    <button
      type="button"
      className={`${className} hover:bg-raised`}
      title={t('Its hands on the Hands page')}
      onClick={onOpen}
      data-together-tournament={tournament.tournamentId}
    >
      {body}
    </button>
  ) : (
    <div className={className} data-together-tournament={tournament.tournamentId}>
      {body}
    </div>
  );
}

export function PlayedTogetherView({
  together,
  clientOpen,
  zone,
  onHands,
  onTournament,
}: {
  together: PlayedTogether | null;
  clientOpen: boolean;
  zone: string;
  onHands?: () => void;
  onTournament?: (id: number) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [all, setAll] = useState(false);
  const tables = together?.tables ?? [];
  const tournaments = together?.tournaments ?? [];
  const listed = all ? tournaments : tournaments.slice(0, FIRST_TOURNAMENTS);
  return (
    <section className="flex flex-col gap-2" data-played-together="">
      <header className="flex items-center justify-between gap-2">
        <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Where you played together')}</h3>
        {together && tables.length > 0 && !clientOpen && onHands && (
          <Button size="sm" variant="ghost" onClick={onHands} data-hands-with-player="">
            {t('Hands with this player')}
          </Button>
        )}
      </header>
      {together === null ? (
        <p className="text-sm text-muted">{t('Looking through the hands…')}</p>
      ) : (
        <>
          {clientOpen && tables.length > 0 && (
            <p className="text-xs text-muted">{t('Hands with this player are hidden while a poker client is open.')}</p>
          )}
          {tables.length === 0 ? (
            <p className="text-sm text-muted">{t('No hands together yet.')}</p>
          ) : (
            FORMATS.map(([format, title]) => {
              const chips = tables.filter((table) => table.format === format);
              if (chips.length === 0) return null;
              return (
                <div key={format} className="flex flex-wrap items-center gap-1.5" data-together-format={format}>
                  <span className="w-24 text-xs text-muted">{t(title)}</span>
                  {chips.map((table) => (
                    <span key={table.seats} className="rounded-full border border-line px-2 py-0.5 text-xs tabular-nums">
                      {t('{{size}} · {{n}} hands', { size: tableSize(table.seats, t), n: whole(table.hands, locale) })}
                    </span>
                  ))}
                </div>
              );
            })
          )}
          {tournaments.length > 0 && (
            <div className="flex flex-col">
              {listed.map((tournament) => (
                <TournamentLine
                  key={tournament.tournamentId}
                  tournament={tournament}
                  zone={zone}
                  onOpen={onTournament && !clientOpen ? () => onTournament(tournament.tournamentId) : undefined}
                />
              ))}
              {tournaments.length > FIRST_TOURNAMENTS && (
                <LinkButton className="self-start px-2 text-xs" onClick={() => setAll((a) => !a)}>
                  {all ? t('Show fewer') : t('Show all ({{n}})', { n: tournaments.length })}
                </LinkButton>
              )}
            </div>
          )}
        </>
      )}
    </section>
  );
}
