// The "Last showdowns" part of a player's HUD pop-up: the five newest hands in which the player
// showed cards (`get_shown_hands`, or the hands its caller gives), with their time, the shown
// cards, the board and the result. The usual layout shows each hand's cards as a button that
// opens its details; the layout with the note on top shows one button that slides a panel over
// the pop-up.
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { playedAtText } from '../../format/dates';
import { amount } from '../../format/money';
import type { ParsedHand } from '../../format/parsedHand';
import { effectiveZone, playedAtInstant } from '../../format/zones';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { callCommand } from '../../platform/commands';
import { isDesktop } from '../../platform/desktop';
import { logFailure } from '../../platform/logging';
import { Card } from '../../table';
import { POPUP_BACKGROUNDS } from '../colors';
import type { Look } from '../settings';

export interface ShownHand {
  key: string;
  at: string;
  cards: string[];
  board: string[];
  won: string | null;
}

// The player's hands as the part lists them, newest first as the core answers them (or as the
// caller gives them).
export function shownHandsOf(hands: readonly ParsedHand[], player: string, locale: string, zone: string): ShownHand[] {
  return hands.flatMap((hand) => {
    const shown = hand.shown.find((s) => s.player === player);
    if (!shown) return [];
    const collected = hand.collected.filter((c) => c.player === player).reduce((sum, c) => sum + c.amount, 0);
    return [
      {
        key: `${hand.site}/${hand.id}`,
        at: playedAtText(playedAtInstant(hand.playedAt), locale, zone),
        cards: shown.cards,
        board: hand.board,
        won: collected > 0 ? amount(collected, locale, hand.currency) : null,
      },
    ];
  });
}

// The hands read while `enabled`: undefined while reading.
export function useShownHands(site: string, player: string, enabled: boolean): readonly ParsedHand[] | undefined {
  const [hands, setHands] = useState<{ of: string; list: ParsedHand[] } | null>(null);
  const of = `${site}/${player}`;
  // Outside the desktop application there are no stored hands to look through.
  const desktop = isDesktop();
  useEffect(() => {
    if (!enabled || !desktop) return;
    let live = true;
    callCommand<ParsedHand[]>('get_shown_hands', { site, player }).then(
      (list) => live && setHands({ of, list: Array.isArray(list) ? list : [] }),
      (error) => {
        logFailure('Could not look for the hands a player showed', error);
        if (live) setHands({ of, list: [] });
      },
    );
    return () => {
      live = false;
    };
  }, [site, player, of, enabled, desktop]);
  if (!desktop) return [];
  return hands && hands.of === of ? hands.list : undefined;
}

const Cards = ({ cards, size }: { cards: readonly string[]; size: number }) => (
  <span className="inline-flex gap-0.5">
    {cards.map((card) => (
      <Card key={card} card={card} size={size} />
    ))}
  </span>
);

function Details({ hand }: { hand: ShownHand }) {
  const t = useT();
  return (
    <div className="mt-1 flex flex-wrap items-center gap-x-2 gap-y-1" data-shown-details={hand.key}>
      {hand.board.length > 0 && <Cards cards={hand.board} size={20} />}
      <span className={hand.won ? 'font-semibold text-emerald-400' : 'opacity-70'}>
        {hand.won ? t('Won {{amount}}', { amount: hand.won }) : t('Did not win')}
      </span>
      <span className="opacity-60">{hand.at}</span>
    </div>
  );
}

export interface LastShowdownsProps {
  site: string;
  player: string;
  template: 'dense' | 'noteOnTop';
  // The pop-up's look, for the panel that slides over it.
  look: Look;
  timeZone?: string | null;
  // Hands given by the caller (the editor's sample ones), looked through in place of the stored.
  hands?: readonly ParsedHand[];
}

export function LastShowdowns({ site, player, template, look, timeZone, hands: given }: LastShowdownsProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const stored = useShownHands(site, player, given === undefined);
  const hands = given ?? stored;
  const [open, setOpen] = useState<string | null>(null);
  const [panel, setPanel] = useState(false);
  const list = hands && shownHandsOf(hands, player, numberLocale(i18n.language), effectiveZone(timeZone));
  const state =
    list === undefined ? (
      <p className="opacity-70">{t('Looking through the hands…')}</p>
    ) : list.length === 0 ? (
      <p className="opacity-70">{t('{{player}} has not shown their cards in your hands yet.', { player })}</p>
    ) : null;

  if (template === 'noteOnTop') {
    return (
      <div className="mt-1.5" data-showdowns="noteOnTop">
        <button type="button" className="flex w-full items-center gap-2 text-left font-semibold" onClick={() => setPanel(true)}>
          {t('Last showdowns')}
          {list?.[0] && <Cards cards={list[0].cards} size={16} />}
        </button>
        {panel && (
          <div
            className="absolute inset-0 z-10 overflow-auto rounded-lg p-2"
            style={{ background: POPUP_BACKGROUNDS[look] }}
            data-showdowns-panel=""
          >
            <button type="button" className="mb-1 underline" onClick={() => setPanel(false)}>
              {t('Back')}
            </button>
            <div className="font-semibold">{player}</div>
            <p className="mb-1 opacity-70">{t('Newest first: their cards, the board, and how it went.')}</p>
            {state}
            {list?.map((hand) => (
              <div key={hand.key} className="mb-1.5">
                <Cards cards={hand.cards} size={20} />
                <Details hand={hand} />
              </div>
            ))}
          </div>
        )}
      </div>
    );
  }

  const chosen = list?.find((hand) => hand.key === open);
  return (
    <div className="mt-1.5" data-showdowns="dense">
      <div className="font-semibold">{t('Last showdowns')}</div>
      {state ?? (
        <>
          <div className="mt-1 flex flex-wrap gap-1">
            {list!.map((hand) => (
              <button
                key={hand.key}
                type="button"
                aria-pressed={open === hand.key}
                className={`rounded p-0.5 ${open === hand.key ? 'ring-2 ring-amber-400' : ''}`}
                onClick={() => setOpen(open === hand.key ? null : hand.key)}
              >
                <Cards cards={hand.cards} size={18} />
              </button>
            ))}
          </div>
          {chosen ? (
            <Details hand={chosen} />
          ) : (
            <p className="mt-1 opacity-70">{t('Newest first. Click one for its board and how it went.')}</p>
          )}
        </>
      )}
    </div>
  );
}
