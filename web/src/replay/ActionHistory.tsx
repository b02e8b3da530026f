// The action history beside the table: every step in order, each seeking there on a click,
// Enter or Space; the deal, the streets and the shows as rows with their cards, the other
// steps in tables of actor, action and amount. Later steps are dimmed; the current one is
// kept in view. Each row is drawn again only when its place against the current step changes.
import { KeyboardEvent, memo, ReactNode, useEffect, useMemo, useRef } from 'react';
import { ArrowRight } from 'lucide-react';
import type { ReplayStep } from '../format/replaySteps';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Card, formatAmount, formatRaiseBy, type AmountContext } from '../table';
import { historyRows, type ActionLine, type HistoryRow } from './historyRows';
import type { PlayerLook } from './playerLooks';

export interface ActionHistoryProps {
  steps: readonly ReplayStep[];
  current: number;
  looks: Readonly<Record<string, PlayerLook>>;
  // The table's amounts: unit, big blind, currency and rate.
  amounts: AmountContext;
  onSeek: (step: number) => void;
}

type Place = 'done' | 'current' | 'later';

interface EntryProps {
  step: number;
  place: Place;
  onSeek: (step: number) => void;
}

const placeOf = (step: number, current: number): Place => (step === current ? 'current' : step < current ? 'done' : 'later');

function Cards({ cards }: { cards: readonly (string | null)[] }) {
  return (
    <span className="flex gap-0.5">
      {cards.map((card, i) => (
        <Card key={i} card={card} size="sm" />
      ))}
    </span>
  );
}

function Name({ look, children }: { look: PlayerLook | undefined; children: ReactNode }) {
  return (
    <span className="font-semibold" style={{ color: look?.color }}>
      {children}
    </span>
  );
}

// What makes a row seek to its step, and shows where it stands against the current one.
function seeking({ step, place, onSeek }: EntryProps) {
  return {
    'data-step': step,
    tabIndex: 0,
    role: 'button',
    'aria-current': place === 'current' ? ('step' as const) : undefined,
    onClick: () => onSeek(step),
    onKeyDown: (event: KeyboardEvent) => {
      if (event.key !== 'Enter' && event.key !== ' ') return;
      event.preventDefault();
      event.stopPropagation();
      onSeek(step);
    },
  };
}

const rowLook = (place: Place) =>
  `cursor-pointer outline-none focus-visible:ring-2 focus-visible:ring-accent ${place === 'current' ? 'bg-accent/15' : 'hover:bg-raised'} ${
    place === 'later' ? 'opacity-40' : ''
  }`;

type CardRowProps = EntryProps & {
  row: Exclude<HistoryRow, { kind: 'actions' }>;
  look: PlayerLook | undefined;
  amounts: AmountContext;
};

const CardRow = memo(function CardRow(props: CardRowProps) {
  const t = useT();
  const { row, look } = props;
  let label: ReactNode;
  let cards: readonly (string | null)[] | null;
  if (row.kind === 'deal') {
    label = (
      <span>
        {t('Dealt')}
        {row.antes > 0 && (
          <span className="ml-2 text-muted">{t('antes {{amount}} in the pot', { amount: formatAmount(row.antes, props.amounts) })}</span>
        )}
      </span>
    );
    cards = row.cards ?? [null, null];
  } else if (row.kind === 'street') {
    label = t(row.name);
    cards = row.cards;
  } else {
    label = row.mucked ? (
      t('{{actor}} mucks', { actor: look?.name ?? row.actor })
    ) : look?.hero ? (
      <Trans text="<name>You</name> show" tags={{ name: (children) => <Name look={look}>{children}</Name> }} />
    ) : (
      <Trans
        text="<name>{{name}}</name> shows"
        values={{ name: look?.name ?? row.actor }}
        tags={{ name: (children) => <Name look={look}>{children}</Name> }}
      />
    );
    cards = row.mucked ? null : (row.cards ?? [null, null]);
  }
  return (
    <div {...seeking(props)} className={`flex items-center gap-2 rounded px-2 py-1 ${rowLook(props.place)}`}>
      <span className="min-w-0 flex-1 text-sm">{label}</span>
      {cards && <Cards cards={cards} />}
    </div>
  );
});

type LineProps = EntryProps & { line: ActionLine; look: PlayerLook | undefined; amounts: AmountContext };

const Line = memo(function Line({ line, look, amounts, ...entry }: LineProps) {
  const t = useT();
  const shownAmount =
    line.amount?.kind === 'raise' ? (
      <span className="inline-flex items-center gap-0.5">
        {formatRaiseBy(line.amount.by, line.amount.to, amounts)}
        <ArrowRight size={12} aria-hidden />
        {formatAmount(line.amount.to, amounts)}
      </span>
    ) : line.amount ? (
      formatAmount(line.amount.value, amounts)
    ) : null;
  return (
    <tr {...seeking(entry)} className={rowLook(entry.place)}>
      <td className="w-full max-w-0 truncate py-0.5 pl-2 pr-1">
        <span className="rounded bg-raised px-1.5 py-0.5 text-xs font-semibold" style={{ color: look?.color }} title={line.actor}>
          {look?.name ?? line.actor}
        </span>
      </td>
      <td className="whitespace-nowrap px-1 py-0.5">
        <span className="rounded border border-line px-1.5 py-0.5 text-xs text-muted">{t(line.badge)}</span>
      </td>
      <td className="whitespace-nowrap py-0.5 pl-1 pr-2 text-right text-sm tabular-nums">{shownAmount}</td>
    </tr>
  );
});

export function ActionHistory({ steps, current, looks, amounts, onSeek }: ActionHistoryProps) {
  const t = useT();
  const rows = useMemo(() => historyRows(steps), [steps]);
  const list = useRef<HTMLDivElement>(null);

  // The rows wholly in view, followed by an intersection observer, so that a step scrolls (and
  // lays the page out) only when its row is not.
  const inView = useRef(new Set<string>());
  useEffect(() => {
    const element = list.current;
    if (!element || typeof IntersectionObserver === 'undefined') return;
    const seen = inView.current;
    const observer = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) {
          const step = (entry.target as HTMLElement).dataset.step ?? '';
          if (entry.intersectionRatio >= 0.99) seen.add(step);
          else seen.delete(step);
        }
      },
      { root: element, threshold: [0, 0.99] },
    );
    element.querySelectorAll('[data-step]').forEach((row) => observer.observe(row));
    return () => {
      observer.disconnect();
      seen.clear();
    };
  }, [rows]);
  useEffect(() => {
    if (inView.current.has(String(current))) return;
    const frame = requestAnimationFrame(() =>
      list.current?.querySelector(`[data-step="${current}"]`)?.scrollIntoView({ block: 'nearest' }),
    );
    return () => cancelAnimationFrame(frame);
  }, [current]);

  return (
    <div
      ref={list}
      className="flex h-full flex-col gap-1 overflow-y-auto overflow-x-hidden p-2"
      aria-label={t('Action history')}
      data-action-history
    >
      {rows.map((row) =>
        row.kind === 'actions' ? (
          <table key={`a${row.lines[0].step}`} className="w-full border-collapse">
            <tbody>
              {row.lines.map((line) => (
                <Line
                  key={line.step}
                  step={line.step}
                  place={placeOf(line.step, current)}
                  onSeek={onSeek}
                  line={line}
                  look={looks[line.actor]}
                  amounts={amounts}
                />
              ))}
            </tbody>
          </table>
        ) : (
          <CardRow
            key={row.step}
            step={row.step}
            place={placeOf(row.step, current)}
            onSeek={onSeek}
            row={row}
            look={row.kind === 'show' ? looks[row.actor] : undefined}
            amounts={amounts}
          />
        ),
      )}
    </div>
  );
}
