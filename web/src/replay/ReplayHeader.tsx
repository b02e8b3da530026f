// The replayer's header: the hand's details in a pop-up, the stakes, the hero's result and
// all-in EV, the equity notices, and on the right the cards menu, the settings and sharing.
import { memo, useRef, useState } from 'react';
import { Copy, Info, Layers, Settings as SettingsIcon, Share2 } from 'lucide-react';
import type { ParsedHand } from '../format/parsedHand';
import { playedAtText } from '../format/dates';
import { stakes, tableSize } from '../format/money';
import { playedAtInstant } from '../format/zones';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { MenuButton } from '../kit/MenuButton';
import { Popover } from '../kit/Popover';
import { useCopied } from '../platform/useCopied';
import { canShareHand } from '../shell/sharing';
import type { CardsMode } from '../table';
import { CARDS_MODE_CHOICES } from './cardsModes';
import { SETTINGS_TOGGLE_MARK } from './settingsPress';

export interface ReplayHeaderProps {
  hand: ParsedHand;
  locale: string;
  zone: string;
  // The hero's result in the current unit, signed, and its sign; none without a hero.
  result: { text: string; sign: number } | null;
  allInEv: { text: string; equity: number } | null;
  equityNotice: 'winamax' | 'hidden' | null;
  cards: CardsMode;
  onCards: (mode: CardsMode) => void;
  onSettings?: () => void;
  settingsOpen: boolean;
  onShare?: () => void;
}

function HandInfo({ hand, locale, zone }: { hand: ParsedHand; locale: string; zone: string }) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const { copied, copy } = useCopied();
  const number = hand.siteNumber ?? String(hand.id);
  const rows: [string, string][] = [
    ...(hand.tournament
      ? ([
          [t('Tournament'), `#${hand.tournament.id}`],
          [t('Buy-in'), hand.tournament.buyIn],
        ] as [string, string][])
      : ([[t('Table'), hand.table]] as [string, string][])),
    [t('Blinds'), stakes(hand, locale, t)],
    [t('Table size'), tableSize(hand.maxSeats, t)],
    [t('Played'), playedAtText(playedAtInstant(hand.playedAt), locale, zone)],
    [t('Hand'), `#${number}`],
  ];
  return (
    <>
      <Button
        ref={anchor}
        size="sm"
        variant="ghost"
        icon={<Info size={16} />}
        aria-expanded={open}
        title={t('Where and when the hand was played, and its number')}
        onClick={() => setOpen(!open)}
      >
        {t('Hand info')}
      </Button>
      <Popover anchor={anchor} open={open} onClose={() => setOpen(false)} width={300} label={t('Hand info')}>
        <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 p-2 text-sm">
          {rows.map(([name, value]) => (
            <div key={name} className="contents">
              <dt className="text-muted">{name}</dt>
              <dd className="min-w-0 break-words text-ink">{value}</dd>
            </div>
          ))}
        </dl>
        {canShareHand(hand.site) && (
          <div className="px-2 pb-2">
            <Button size="sm" icon={<Copy size={14} />} onClick={() => copy(number)}>
              {copied ? t('Copied') : t('Copy the hand number')}
            </Button>
          </div>
        )}
      </Popover>
    </>
  );
}

function CardsMenu({ mode, onPick }: { mode: CardsMode; onPick: (mode: CardsMode) => void }) {
  const t = useT();
  return (
    <MenuButton label={t('Cards')} icon={<Layers size={16} />} width={320} title={t('Whose cards show, in this hand and the next')}>
      {(close) => (
        <div role="menu" className="flex flex-col gap-1">
          {CARDS_MODE_CHOICES.map((choice) => (
            <button
              key={choice.value}
              type="button"
              role="menuitemradio"
              aria-checked={choice.value === mode}
              onClick={() => {
                onPick(choice.value);
                close();
              }}
              className={`rounded-md px-3 py-2 text-left ${choice.value === mode ? 'bg-accent/15' : 'hover:bg-surface'}`}
            >
              <span className="block text-sm text-ink">{t(choice.label)}</span>
              <span className="block text-xs text-muted">{t(choice.description)}</span>
            </button>
          ))}
        </div>
      )}
    </MenuButton>
  );
}

// Drawn again only when what it shows changes, not at every step.
export const ReplayHeader = memo(function ReplayHeader(props: ReplayHeaderProps) {
  const t = useT();
  const { hand, locale, result, allInEv, equityNotice } = props;
  return (
    <header className="flex flex-wrap items-center gap-3 border-b border-line/60 px-3 py-2">
      <HandInfo hand={hand} locale={locale} zone={props.zone} />
      <span className="text-sm font-semibold text-ink" data-stakes>
        {stakes(hand, locale, t)}
      </span>
      {result && (
        <span
          data-hero-result
          className={`text-sm font-semibold tabular-nums ${result.sign > 0 ? 'text-emerald-500' : result.sign < 0 ? 'text-negative' : 'text-muted'}`}
        >
          {result.text}
        </span>
      )}
      {allInEv && (
        <span
          data-all-in-ev
          className="rounded bg-raised px-2 py-0.5 text-sm tabular-nums text-ink"
          title={t('All-in EV: your {{equity}}% equity when the money went in, times the pot after the rake, less what you put in.', {
            equity: allInEv.equity,
          })}
        >
          <span className="mr-1 text-xs font-semibold text-muted">EV</span>
          {allInEv.text}
        </span>
      )}
      {equityNotice === 'winamax' && (
        <span
          data-equity-notice="winamax"
          className="text-xs text-muted"
          title={t(
            'Winamax’s rules allow no equity calculator, even with its client closed: no equity, EV or luck is worked out for its hands.',
          )}
        >
          {t('No equity on Winamax hands')}
        </span>
      )}
      {equityNotice === 'hidden' && (
        <span
          data-equity-notice="hidden"
          className="text-xs text-muted"
          title={t(
            'Hidden while Winamax, Party Poker or another client banning it is open: their rules allow no equity calculator beside their tables. Close the client to use it.',
          )}
        >
          {t('Equity hidden while a client banning it is open')}
        </span>
      )}
      <span className="flex-1" />
      <CardsMenu mode={props.cards} onPick={props.onCards} />
      {props.onSettings && (
        <Button
          size="sm"
          icon={<SettingsIcon size={16} />}
          aria-pressed={props.settingsOpen}
          onClick={props.onSettings}
          {...{ [SETTINGS_TOGGLE_MARK]: '' }}
        >
          {t('Settings')}
        </Button>
      )}
      {props.onShare && (
        <Button size="sm" icon={<Share2 size={16} />} onClick={props.onShare} data-replay-share>
          {t('Share')}
        </Button>
      )}
    </header>
  );
});
