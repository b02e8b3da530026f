// The "Showdowns" tab: the hands in which the player showed cards (`get_shown_hands`), newest
// first, each with its day and time, its stakes, what the player won, the cards shown and the
// board. Asked only while `enabled` (the dialog open and no poker client).
import { useTranslation } from 'react-i18next';
import { cardsText } from '../format/cards';
import { amount, stakes } from '../format/money';
import { playedAtText } from '../format/dates';
import type { ParsedHand } from '../format/parsedHand';
import { playedAtInstant } from '../format/zones';
import { useShownHands } from '../hud/popup/LastShowdowns';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Card } from '../table';

function Cards({ cards, label }: { cards: readonly string[]; label: string }) {
  return (
    <span role="img" aria-label={label} className="inline-flex gap-0.5">
      {cards.map((card) => (
        <Card key={card} card={card} size={22} />
      ))}
    </span>
  );
}

function ShownHand({ hand, player, zone }: { hand: ParsedHand; player: string; zone: string }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const shown = hand.shown.find((s) => s.player === player);
  if (!shown) return null;
  const won = hand.collected.filter((c) => c.player === player).reduce((sum, c) => sum + c.amount, 0);
  return (
    <li
      className="flex flex-wrap items-center gap-x-3 gap-y-1 border-b border-line/60 py-2 text-sm"
      data-shown-hand={`${hand.site}/${hand.id}`}
    >
      <span className="w-32 shrink-0 text-xs text-muted">{playedAtText(playedAtInstant(hand.playedAt), locale, zone)}</span>
      <span className="w-36 shrink-0 text-xs tabular-nums text-muted">{stakes(hand, locale, t)}</span>
      <Cards cards={shown.cards} label={t('Showed {{cards}}', { cards: cardsText(shown.cards) })} />
      {hand.board.length > 0 && <Cards cards={hand.board} label={t('Board {{cards}}', { cards: cardsText(hand.board) })} />}
      <span className={`ml-auto text-xs ${won > 0 ? 'font-semibold text-positive' : 'text-muted'}`}>
        {won > 0 ? t('Won {{amount}}', { amount: amount(won, locale, hand.currency) }) : t('Did not win')}
      </span>
    </li>
  );
}

export function ShownHandsList({ site, player, enabled, zone }: { site: string; player: string; enabled: boolean; zone: string }) {
  const t = useT();
  const hands = useShownHands(site, player, enabled);
  if (hands === undefined) return <p className="text-sm text-muted">{t('Looking through the hands…')}</p>;
  if (hands.length === 0)
    return <p className="text-sm text-muted">{t('{{player}} has not shown their cards in your hands yet.', { player })}</p>;
  return (
    <ul className="flex flex-col" data-shown-hands="">
      {hands.map((hand) => (
        <ShownHand key={`${hand.site}/${hand.id}`} hand={hand} player={player} zone={zone} />
      ))}
    </ul>
  );
}
