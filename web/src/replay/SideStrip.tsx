// The strip under the side-by-side replayer: the game, the table, when it was played and the
// pot.
import type { ParsedHand } from '../format/parsedHand';
import { playedAtText } from '../format/dates';
import { amount, tableSize } from '../format/money';
import { fixed } from '../format/numbers';
import { playedAtInstant } from '../format/zones';
import { useT } from '../i18n';

export function SideStrip({ hand, locale, zone }: { hand: ParsedHand; locale: string; zone: string }) {
  const t = useT();
  const dealt = new Set(hand.actions.map((action) => action.player)).size;
  const game = hand.tournament
    ? [t('Tournament'), hand.tournament.buyIn]
    : [t('Cash'), hand.format === 'fastFold' ? t('Zoom') : t('Regular')];
  const potBb = hand.bigBlind > 0 ? `${fixed(hand.totalPot / hand.bigBlind, locale)} bb` : amount(hand.totalPot, locale, hand.currency);
  const cells: [string, string, string][] = [
    ['game', game[0], game[1]],
    [t('Table'), hand.table, `${tableSize(hand.maxSeats, t)} · ${t('{{n}} dealt', { n: dealt })}`],
    [
      t('Played'),
      playedAtText(playedAtInstant(hand.playedAt), locale, zone),
      t('Hand #{{id}}', { id: hand.siteNumber ?? String(hand.id) }),
    ],
    [
      t('Pot'),
      potBb,
      t('{{chips}} · rake {{rake}}', {
        chips: amount(hand.totalPot, locale, hand.currency),
        rake: amount(hand.rake, locale, hand.currency),
      }),
    ],
  ];
  return (
    <dl className="grid grid-cols-4 gap-3 border-t border-line/60 px-3 py-2 text-sm" data-side-strip>
      {cells.map(([label, main, detail], i) => (
        <div key={i} className="min-w-0">
          <dt className="truncate text-xs text-muted">{i === 0 ? main : label}</dt>
          <dd className="truncate text-ink">{i === 0 ? detail : main}</dd>
          {i > 0 && <dd className="truncate text-xs text-muted">{detail}</dd>}
        </div>
      ))}
    </dl>
  );
}
