// The dialogs "Pick your odds calculator" (the eight designs, each with a small picture of its
// table) and "Pick your cards" (the replayer's deck or one of the renderer's decks, each
// previewed with four cards).
import { Check } from 'lucide-react';
import { CSSProperties, ReactNode } from 'react';
import { useT } from '../i18n';
import { Dialog } from '../kit/Dialog';
import { Card, DECKS, DeckContext, feltLook, oddsLook, type DeckName, type TableTheme } from '../table';
import { ODDS_DESIGNS, type OddsDesign, type OddsDesignId } from './oddsSettings';

function Choice({
  active,
  onPick,
  picture,
  label,
  description,
  id,
}: {
  active: boolean;
  onPick: () => void;
  picture: ReactNode;
  label: string;
  description: string;
  id: string;
}) {
  const t = useT();
  return (
    <button
      type="button"
      data-choice={id}
      aria-pressed={active}
      className={`flex items-center gap-3 rounded-lg border p-3 text-left transition-colors hover:border-accent ${active ? 'border-accent bg-accent/5' : 'border-line'}`}
      onClick={onPick}
    >
      {picture}
      <span className="min-w-0 flex-1">
        <span className="flex items-center gap-2 text-sm font-semibold">
          {label}
          {active && (
            <span className="inline-flex items-center gap-1 rounded bg-accent/15 px-1.5 text-xs font-medium text-accent">
              <Check size={12} aria-hidden />
              {t('Active')}
            </span>
          )}
        </span>
        <span className="block text-xs text-muted">{description}</span>
      </span>
    </button>
  );
}

// A small picture of a design's table.
function DesignPicture({ design, theme }: { design: OddsDesign; theme: TableTheme }) {
  let page: string;
  let felt: CSSProperties;
  if (design.family === 'themed') {
    const look = oddsLook(design.id as Parameters<typeof oddsLook>[0])[theme];
    page = look.page;
    felt = {
      background: look.felt,
      border: `${Math.max(1, look.railWidth)}px solid ${look.rail}`,
      boxShadow: look.glow === 'none' ? undefined : look.glow,
    };
  } else {
    const drawn = feltLook(design.family === 'casino' ? 'oak' : 'simple', 'green', 'ellipse', theme);
    page = theme === 'dark' ? '#1f2328' : '#eef0f3';
    felt = { ...drawn.felt, border: `4px solid`, borderColor: design.family === 'casino' ? '#6b4226' : 'rgba(0,0,0,0.35)' };
  }
  return (
    <span className="flex h-14 w-24 shrink-0 items-center justify-center rounded-md" style={{ background: page }} aria-hidden>
      <span className="block h-9 w-20 rounded-full" style={felt} />
    </span>
  );
}

export function DesignDialog({
  current,
  theme,
  onPick,
  onClose,
}: {
  current: OddsDesignId;
  theme: TableTheme;
  onPick: (id: OddsDesignId) => void;
  onClose: () => void;
}) {
  const t = useT();
  return (
    <Dialog title={t('Pick your odds calculator')} width="lg" onDismiss={onClose} dismissOnOutsideClick closeButton>
      <p className="mb-4 text-sm text-muted">{t('The same calculator, a different table. You can change it again at any time.')}</p>
      <div className="grid gap-2 sm:grid-cols-2" data-design-choices="">
        {ODDS_DESIGNS.map((design) => (
          <Choice
            key={design.id}
            id={design.id}
            active={design.id === current}
            onPick={() => onPick(design.id)}
            picture={<DesignPicture design={design} theme={theme} />}
            label={t(design.label)}
            description={t(design.description)}
          />
        ))}
      </div>
    </Dialog>
  );
}

const PREVIEW = ['As', 'Kh', 'Qd', 'Jc'];

function DeckPreview({ deck }: { deck: DeckName }) {
  return (
    <DeckContext.Provider value={deck}>
      <span className="flex shrink-0 gap-0.5" aria-hidden>
        {PREVIEW.map((card) => (
          <Card key={card} card={card} size={24} />
        ))}
      </span>
    </DeckContext.Provider>
  );
}

export function DeckDialog({
  current,
  replayerDeck,
  onPick,
  onClose,
}: {
  current: DeckName | null;
  replayerDeck: DeckName;
  onPick: (deck: DeckName | null) => void;
  onClose: () => void;
}) {
  const t = useT();
  const replayerName = DECKS.find((deck) => deck.value === replayerDeck)?.label ?? replayerDeck;
  return (
    <Dialog title={t('Pick your cards')} width="lg" onDismiss={onClose} dismissOnOutsideClick closeButton>
      <p className="mb-4 text-sm text-muted">{t('The cards of the odds calculator only: the replayer and the other pages keep theirs.')}</p>
      <div className="grid gap-2 sm:grid-cols-2" data-deck-choices="">
        <Choice
          id="replayer"
          active={current === null}
          onPick={() => onPick(null)}
          picture={<DeckPreview deck={replayerDeck} />}
          label={t('Same as the replayer')}
          description={t('The deck the replayer uses: {{deck}}.', { deck: t(replayerName) })}
        />
        {DECKS.map((deck) => (
          <Choice
            key={deck.value}
            id={deck.value}
            active={current === deck.value}
            onPick={() => onPick(deck.value)}
            picture={<DeckPreview deck={deck.value} />}
            label={t(deck.label)}
            description={deck.description ? t(deck.description) : ''}
          />
        ))}
      </div>
    </Dialog>
  );
}
