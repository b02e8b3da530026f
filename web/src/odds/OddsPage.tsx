// The odds calculator page: its header with the status message and the buttons of the
// practice hands, the design, the deck and the expanded mode; the calculator in the design
// chosen; the dialogs; and, while a client banning equity runs, the calculator asleep.
import { Maximize2, Minimize2, MoonStar } from 'lucide-react';
import { ReactNode, useCallback, useContext, useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { effectiveZone } from '../format/zones';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button } from '../kit/Button';
import { saveSectionChange } from '../query/settings';
import { DECKS, DeckContext, useBoxSize, useTableTheme, type DeckName } from '../table';
import { Calculator } from './Calculator';
import { expandedFit, layoutWidth } from './expandedFit';
import { DeckDialog, DesignDialog } from './OddsChoices';
import { oddsDesign, oddsSection, readOddsSettings, type OddsDesignId, type OddsSettings } from './oddsSettings';
import { emptyTable, tableOfSpot, withFirstSelected, type OddsTable } from './oddsTable';
import { PracticeDialog } from './practice/PracticeDialog';
import type { PracticeHand, PracticeSpot } from './practice/practiceRecords';
import { firstName, shownName } from './practice/practiceRules';
import { practiceStore, type PracticeStore } from './practice/practiceStore';
import { SaveHandDialog } from './SaveHandDialog';
import { Tooltip } from '../kit/Tooltip';

type Open = 'practice' | 'design' | 'deck' | 'save' | null;

function Asleep() {
  const t = useT();
  return (
    <div className="mx-auto max-w-6xl space-y-6">
      <h1 className="text-2xl font-semibold">{t('Odds calculator')}</h1>
      <div
        className="flex flex-col items-center gap-3 rounded-xl border-2 border-dashed border-line px-6 py-16 text-center"
        data-equity-hidden=""
      >
        <MoonStar size={56} className="text-muted" aria-hidden />
        <h2 className="text-lg font-semibold">{t('Asleep while you play')}</h2>
        <p className="max-w-xl text-sm text-muted">
          {t(
            'The odds calculator cannot be used while Winamax, Party Poker or another client banning it is open: their rules allow no equity calculator. Close the client and it wakes up.',
          )}
        </p>
      </div>
    </div>
  );
}

// The calculator scaled to fill the window.
function Expanded({ children }: { children: ReactNode }) {
  const space = useRef<HTMLDivElement>(null);
  const inner = useRef<HTMLDivElement>(null);
  const size = useBoxSize(space);
  const [height, setHeight] = useState(0);
  useLayoutEffect(() => {
    const element = inner.current;
    if (!element) return;
    const read = () => setHeight(element.offsetHeight);
    read();
    const observer = new ResizeObserver(read);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const room = size ?? { width: 1280, height: 800 };
  const width = layoutWidth(room);
  const fit = expandedFit(room, { width, height: height || room.height });
  return (
    <div ref={space} className="absolute inset-0 top-16 overflow-hidden">
      <div
        ref={inner}
        className="absolute left-1/2"
        style={{ width, top: fit.top, transform: `translateX(-50%) scale(${fit.scale})`, transformOrigin: 'top center' }}
        data-expanded-scale={fit.scale.toFixed(3)}
      >
        {children}
      </div>
    </div>
  );
}

export function OddsPage({
  section,
  onSection,
  timeZone,
  equityBanned,
  store: givenStore,
  openPractice = false,
}: {
  // The stored `oddsCalculator` section, and the section as changed here (saved at once).
  section: unknown;
  onSection?: (section: unknown) => void;
  timeZone: string | null;
  equityBanned: boolean;
  store?: PracticeStore;
  openPractice?: boolean;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const theme = useTableTheme();
  const replayerDeck = useContext(DeckContext);
  const [settings, setSettings] = useState<OddsSettings>(() => readOddsSettings(section));
  const [store] = useState(() => givenStore ?? practiceStore());
  const hands = useSyncExternalStore(store.subscribe, store.snapshot);
  const [table, setTable] = useState<OddsTable>(emptyTable);
  // Raised to mount the calculator afresh (a practice hand loaded: counted again).
  const [mount, setMount] = useState(0);
  const [open, setOpen] = useState<Open>(openPractice ? 'practice' : null);
  const [expanded, setExpanded] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const [saving, setSaving] = useState<PracticeSpot | null>(null);

  useEffect(() => {
    void store.read();
  }, [store]);
  // Asleep, the cards are dropped.
  const [asleep, setAsleep] = useState(equityBanned);
  if (asleep !== equityBanned) {
    setAsleep(equityBanned);
    if (equityBanned) setTable(emptyTable());
  }
  // Esc shrinks the expanded calculator when no dialog of the page is open.
  useEffect(() => {
    if (!expanded || open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') setExpanded(false);
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [expanded, open]);

  const change = (next: OddsSettings, failure: string) => {
    setSettings(next);
    onSection?.(oddsSection(next));
    void saveSectionChange('oddsCalculator', () => oddsSection(next), failure);
  };
  const pickDesign = (look: OddsDesignId) => {
    setOpen(null);
    setTable(withFirstSelected);
    change({ ...settings, look }, 'Could not save the odds calculator look');
  };
  const pickDeck = (deck: DeckName | null) => {
    setOpen(null);
    change({ ...settings, deck }, 'Could not save the odds calculator cards');
  };
  const startSave = useCallback((spot: PracticeSpot) => {
    setMessage(null);
    setSaving(spot);
    setOpen('save');
  }, []);
  const saved = (hand: PracticeHand) => {
    setOpen(null);
    setSaving(null);
    setMessage(t('Saved “{{name}}” in Practice hands.', { name: shownName(hand, t) }));
  };
  const load = (hand: PracticeHand) => {
    setTable(tableOfSpot(hand.spot));
    setMount((n) => n + 1);
    setOpen(null);
    setMessage(t('Loaded “{{name}}”.', { name: shownName(hand, t) }));
  };

  if (equityBanned) return <Asleep />;

  const design = oddsDesign(settings.look);
  const deck = settings.deck ?? replayerDeck;
  const deckName = DECKS.find((choice) => choice.value === deck)?.label ?? deck;
  const count = hands?.length ?? 0;
  const calculator = (
    <Calculator
      key={mount}
      design={settings.look}
      table={table}
      onTable={setTable}
      onSave={startSave}
      theme={theme}
      locale={locale}
      t={t}
    />
  );
  const header = (
    <div className="flex flex-wrap items-start justify-between gap-4">
      <div className="min-w-0 max-w-2xl">
        <h1 className="text-2xl font-semibold">{t('Odds calculator')}</h1>
        {!expanded && (
          <p className="mt-1 text-sm text-muted">
            {t(
              'Texas Hold’em. Put down two cards for each player in the hand and, if you like, the flop, turn and river: each player’s chance of winning and of tying shows beside their seat.',
            )}
          </p>
        )}
      </div>
      <div className="flex flex-wrap items-center justify-end gap-2">
        <span role="status" className="text-sm text-accent" data-odds-message="">
          {message}
        </span>
        <Button size="sm" aria-pressed={open === 'practice'} onClick={() => setOpen('practice')} data-open="practice">
          {t('Practice hands')}
          {count > 0 && <span className="text-muted">· {count}</span>}
        </Button>
        <Button size="sm" aria-pressed={open === 'design'} onClick={() => setOpen('design')} data-open="design">
          {t('Pick your odds calculator')}
          <span className="text-muted">· {t(design.label)}</span>
        </Button>
        <Button size="sm" aria-pressed={open === 'deck'} onClick={() => setOpen('deck')} data-open="deck">
          {t('Pick your cards')}
          <span className="text-muted">· {t(deckName)}</span>
        </Button>
        <Tooltip content={expanded ? t('Back to the page (Esc)') : t('Fill the whole window')}>
          <Button
            size="sm"
            aria-pressed={expanded}
            icon={expanded ? <Minimize2 size={14} aria-hidden /> : <Maximize2 size={14} aria-hidden />}
            onClick={() => setExpanded((on) => !on)}
            data-open="expand"
          >
            {expanded ? t('Shrink') : t('Expand')}
          </Button>
        </Tooltip>
      </div>
    </div>
  );
  return (
    <DeckContext.Provider value={deck}>
      {expanded ? (
        <div className="fixed inset-0 z-30 bg-surface p-4" data-odds-expanded="">
          {header}
          <Expanded>{calculator}</Expanded>
        </div>
      ) : (
        <div className="mx-auto max-w-[1500px] space-y-6" data-odds-page="">
          {header}
          {calculator}
        </div>
      )}
      {open === 'design' && <DesignDialog current={settings.look} theme={theme} onPick={pickDesign} onClose={() => setOpen(null)} />}
      {open === 'deck' && (
        <DeckDialog current={settings.deck} replayerDeck={replayerDeck} onPick={pickDeck} onClose={() => setOpen(null)} />
      )}
      {open === 'practice' && (
        <PracticeDialog
          store={store}
          hands={hands}
          locale={locale}
          zone={effectiveZone(timeZone)}
          onLoad={load}
          onClose={() => setOpen(null)}
        />
      )}
      {open === 'save' && saving && (
        <SaveHandDialog
          spot={saving}
          firstName={firstName(hands ?? [], t)}
          locale={locale}
          onSave={(name, spot) => store.save(name, spot)}
          onSaved={saved}
          onClose={() => setOpen(null)}
        />
      )}
    </DeckContext.Provider>
  );
}
