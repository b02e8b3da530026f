// The Hand matrix page ("hand-matrix"): how the user did with each of the 169 starting hands,
// from `hand_matrix`, as a grid coloured by a metric or as a table, with the chosen hand's
// numbers and the way to its hands. Nothing is saved: every visit starts with the defaults.
import { useMemo, useState } from 'react';
import { ChevronDown } from 'lucide-react';
import { whole } from '../format/numbers';
import { siteName } from '../hud/sites';
import { usePageI18n, useT } from '../i18n';
import { msg } from '../i18n/msg';
import { numberLocale } from '../i18n/languages';
import { Button } from '../kit/Button';
import { Select } from '../kit/Fields';
import { Segmented } from '../kit/Segmented';
import { useAsk } from '../query/useAsk';
import { useUserSites } from '../shell/userSites';
import { HandDetail } from './matrix/HandDetail';
import { HandGrid } from './matrix/HandGrid';
import { MATRIX_METRICS, MatrixMetric, readMatrixRows, totalDealt } from './matrix/matrixResults';
import { MatrixTable } from './matrix/MatrixTable';
import { handsPosition, POSITION_GROUPS, POSITION_NAMES, PositionGroup } from './positions';
import { siteChoices } from './siteChoices';

export type MatrixGame = 'all' | 'cash' | 'tournament';
export type MatrixPosition = 'all' | PositionGroup;

export const MATRIX_POSITIONS: readonly [MatrixPosition, string][] = [
  ['all', msg('Every position')],
  ...POSITION_GROUPS.map((group): [MatrixPosition, string] => [group, POSITION_NAMES[group]]),
];

const GAMES: readonly [MatrixGame, string][] = [
  ['all', msg('All')],
  ['cash', msg('Cash')],
  ['tournament', msg('Tournaments')],
];

const HOW_TO_READ = [
  msg(
    'Each square is one of the 169 starting hands: pairs on the diagonal, suited hands above it (top right), offsuit below it (bottom left).',
  ),
  msg('Green is won and red is lost, in big blinds; the stronger the color, the further from zero. Gray is about even.'),
  msg(
    'Net won adds up every time you held the hand; Per hand divides that by the times dealt; Times dealt colors by how often you held it.',
  ),
  msg('An outlined, empty square: never dealt to you here.'),
  msg('Click a square for its numbers and its hands. A hand dealt only a few times says little: its numbers swing with every pot.'),
];
const HOW_CALCULATED = [
  msg('From your own hands with your two cards known, for the game and position picked at the top.'),
  msg(
    'Each hand counts what you collected less what you put in, after rake, in that hand’s big blinds. Won is the share of hands you came out ahead.',
  ),
  msg('The colors follow your own numbers: the strongest is reached near the top of them, so one big pot doesn’t wash out the rest.'),
];

// The Hands page's filter of a chosen hand: its cards, the game, the position and the site.
export function matrixHandsFilter(hand: string, game: MatrixGame, position: MatrixPosition, site: string | null): Record<string, unknown> {
  return { heroCards: hand, game, position: position === 'all' ? 'any' : handsPosition(position), site };
}

export function HandMatrixPage({ onShowHands }: { onShowHands: (filter: Record<string, unknown>) => void }) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const userSites = useUserSites();
  const [game, setGame] = useState<MatrixGame>('all');
  const [position, setPosition] = useState<MatrixPosition>('all');
  const [site, setSite] = useState<string | null>(null);
  const [metric, setMetric] = useState<MatrixMetric>('net');
  const [view, setView] = useState<'matrix' | 'table'>('matrix');
  const [chosen, setChosen] = useState<string | null>(null);
  const [howOpen, setHowOpen] = useState(false);
  const raw = useAsk('handMatrix', { game, position, site });
  const results = useMemo(() => readMatrixRows(raw), [raw]);

  const siteList = (
    <Select label={t('Poker site')} size="sm" value={site ?? ''} onChange={(event) => setSite(event.target.value || null)}>
      {siteChoices(userSites, site).map((key) => (
        <option key={key} value={key}>
          {siteName(key)}
        </option>
      ))}
      <option value="">{t('All poker sites')}</option>
    </Select>
  );

  return (
    <div className="flex flex-col gap-5" data-hand-matrix-page="">
      <div className="flex flex-wrap items-start gap-4">
        <div className="mr-auto flex flex-col gap-1">
          <h1 className="text-2xl font-semibold">{t('Hand matrix')}</h1>
          <p className="text-sm text-muted">{t('How you did with every starting hand, from your own hands.')}</p>
        </div>
        <Select label={t('Position')} size="sm" value={position} onChange={(event) => setPosition(event.target.value as MatrixPosition)}>
          {MATRIX_POSITIONS.map(([key, label]) => (
            <option key={key} value={key}>
              {t(label)}
            </option>
          ))}
        </Select>
        <Segmented<MatrixGame>
          label={t('Game')}
          size="sm"
          value={game}
          options={GAMES.map(([value, label]) => ({ value, label: t(label) }))}
          onChange={setGame}
        />
      </div>
      <section className="rounded-lg border border-line bg-raised">
        <button
          type="button"
          aria-expanded={howOpen}
          className="flex w-full items-center justify-between px-4 py-3 text-sm font-semibold"
          onClick={() => setHowOpen((open) => !open)}
        >
          {t('How to read it')}
          <ChevronDown size={16} className={howOpen ? 'rotate-180' : ''} />
        </button>
        {howOpen && (
          <div className="grid gap-6 border-t border-line px-4 py-3 text-sm md:grid-cols-2">
            <ul className="flex list-disc flex-col gap-1.5 pl-5">
              {HOW_TO_READ.map((point) => (
                <li key={point}>{t(point)}</li>
              ))}
            </ul>
            <div className="flex flex-col gap-1.5">
              <h3 className="font-semibold">{t('How it’s calculated')}</h3>
              {HOW_CALCULATED.map((point) => (
                <p key={point} className="text-muted">
                  {t(point)}
                </p>
              ))}
            </div>
          </div>
        )}
      </section>
      {raw !== undefined && (
        <div className="flex gap-6 text-sm" data-matrix-status="">
          <span>
            <span className="text-muted">{t('Hands included')}</span>{' '}
            <span className="font-semibold tabular-nums">{whole(totalDealt(results), locale)}</span>
          </span>
          <span className="text-muted">{t('Starting hands dealt: {{n}} of 169', { n: results.size })}</span>
        </div>
      )}
      {raw === undefined ? (
        <p className="text-sm text-muted">{t('Reading your hands…')}</p>
      ) : results.size === 0 ? (
        <div
          className="flex flex-col items-center gap-3 rounded-lg border border-line bg-raised px-6 py-10 text-center"
          data-matrix-empty=""
        >
          <p className="text-sm text-muted">
            {site === null ? t('No hands of yours here yet.') : t('No hands of yours on {{site}} here.', { site: siteName(site) })}
          </p>
          {siteList}
        </div>
      ) : (
        <div className="grid items-start gap-4 xl:grid-cols-[minmax(0,1fr)_18rem]">
          <section className="flex flex-col gap-3 rounded-lg border border-line bg-raised p-4">
            <div className="flex flex-wrap items-center gap-3">
              <h2 className="mr-auto text-sm font-semibold">{t('Starting hands')}</h2>
              {siteList}
              <Button size="sm" onClick={() => setView((v) => (v === 'matrix' ? 'table' : 'matrix'))}>
                {view === 'matrix' ? t('View as table') : t('View as matrix')}
              </Button>
            </div>
            {view === 'matrix' ? (
              <>
                <div className="flex items-center gap-2">
                  <span className="text-xs font-semibold text-muted">{t('Color by')}</span>
                  <Segmented<MatrixMetric>
                    label={t('Color by')}
                    size="sm"
                    value={metric}
                    options={MATRIX_METRICS.map(([value, label]) => ({ value, label: t(label) }))}
                    onChange={setMetric}
                  />
                </div>
                <div className="mx-auto w-full max-w-[44rem]">
                  <HandGrid results={results} metric={metric} chosen={chosen} onChoose={setChosen} />
                </div>
              </>
            ) : (
              <MatrixTable results={results} chosen={chosen} onChoose={setChosen} />
            )}
          </section>
          <HandDetail
            results={results}
            chosen={chosen}
            onShowHands={() => chosen && onShowHands(matrixHandsFilter(chosen, game, position, site))}
          />
        </div>
      )}
    </div>
  );
}
