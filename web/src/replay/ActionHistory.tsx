// The action history beside the table: every step in order, each seeking there on a click,
// Enter or Space; the deal, the streets and the shows as rows with their cards, the other
// steps in tables of actor, action and amount. Later steps are dimmed; the current one is
// kept in view.
import { KeyboardEvent, ReactNode, useEffect, useMemo, useRef } from 'react';
import { ArrowRight } from 'lucide-react';
import type { ReplayStep } from '../format/replaySteps';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Card } from '../table';
import { historyRows, type ActionLine } from './historyRows';
import type { PlayerLook } from './playerLooks';

export interface ActionHistoryProps {
  steps: readonly ReplayStep[];
  current: number;
  looks: Readonly<Record<string, PlayerLook>>;
  amount: (value: number) => string;
  onSeek: (step: number) => void;
}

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

export function ActionHistory({ steps, current, looks, amount, onSeek }: ActionHistoryProps) {
  const t = useT();
  const rows = useMemo(() => historyRows(steps), [steps]);
  const list = useRef<HTMLDivElement>(null);

  useEffect(() => {
    list.current?.querySelector(`[data-step="${current}"]`)?.scrollIntoView({ block: 'nearest' });
  }, [current]);

  // What makes a row seek to its step, and shows where it stands against the current one.
  const seeking = (step: number) => ({
    'data-step': step,
    tabIndex: 0,
    role: 'button',
    'aria-current': step === current ? ('step' as const) : undefined,
    onClick: () => onSeek(step),
    onKeyDown: (event: KeyboardEvent) => {
      if (event.key !== 'Enter' && event.key !== ' ') return;
      event.preventDefault();
      event.stopPropagation();
      onSeek(step);
    },
  });
  const rowLook = (step: number) =>
    `cursor-pointer outline-none focus-visible:ring-2 focus-visible:ring-accent ${step === current ? 'bg-accent/15' : 'hover:bg-raised'} ${
      step > current ? 'opacity-40' : ''
    }`;

  const cardRow = (step: number, label: ReactNode, cards: readonly (string | null)[] | null) => (
    <div key={step} {...seeking(step)} className={`flex items-center gap-2 rounded px-2 py-1 ${rowLook(step)}`}>
      <span className="min-w-0 flex-1 text-sm">{label}</span>
      {cards && <Cards cards={cards} />}
    </div>
  );

  const line = (entry: ActionLine) => {
    const look = looks[entry.actor];
    const shownAmount =
      entry.amount?.kind === 'raise' ? (
        <span className="inline-flex items-center gap-0.5">
          {amount(entry.amount.by)}
          <ArrowRight size={12} aria-hidden />
          {amount(entry.amount.to)}
        </span>
      ) : entry.amount ? (
        amount(entry.amount.value)
      ) : null;
    return (
      <tr key={entry.step} {...seeking(entry.step)} className={rowLook(entry.step)}>
        <td className="w-full max-w-0 truncate py-0.5 pl-2 pr-1">
          <span className="rounded bg-raised px-1.5 py-0.5 text-xs font-semibold" style={{ color: look?.color }} title={entry.actor}>
            {look?.name ?? entry.actor}
          </span>
        </td>
        <td className="whitespace-nowrap px-1 py-0.5">
          <span className="rounded border border-line px-1.5 py-0.5 text-xs text-muted">{t(entry.badge)}</span>
        </td>
        <td className="whitespace-nowrap py-0.5 pl-1 pr-2 text-right text-sm tabular-nums">{shownAmount}</td>
      </tr>
    );
  };

  return (
    <div ref={list} className="flex h-full flex-col gap-1 overflow-y-auto overflow-x-hidden p-2" aria-label={t('Action history')} data-action-history>
      {rows.map((row) => {
        switch (row.kind) {
          case 'deal':
            return cardRow(
              row.step,
              <span>
                {t('Dealt')}
                {row.antes > 0 && (
                  <span className="ml-2 text-muted">{t('antes {{amount}} in the pot', { amount: amount(row.antes) })}</span>
                )}
              </span>,
              row.cards ?? [null, null],
            );
          case 'street':
            return cardRow(row.step, t(row.name), row.cards);
          case 'show': {
            const look = looks[row.actor];
            const label = row.mucked ? (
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
            return cardRow(row.step, label, row.mucked ? null : (row.cards ?? [null, null]));
          }
          case 'actions':
            return (
              <table key={`a${row.lines[0].step}`} className="w-full border-collapse">
                <tbody>{row.lines.map(line)}</tbody>
              </table>
            );
        }
      })}
    </div>
  );
}
