// The odds calculator's eight designs in the order offered, and its settings section
// (`oddsCalculator`: `look`, `deck`) as read and as saved, both keys each time.
import { msg } from '../i18n/msg';
import { DECKS, ODDS_LOOKS, type DeckName, type OddsLookName, type OddsResultStyle } from '../table';
import type { LayoutFamily } from './outsTexts';

export type OddsDesignId = 'default' | 'casino' | OddsLookName;

export interface OddsDesign {
  id: OddsDesignId;
  label: string;
  description: string;
  family: LayoutFamily;
  // The themed designs' way of showing a chance.
  result: OddsResultStyle | null;
}

const look = (name: OddsLookName): OddsDesign => {
  const found = ODDS_LOOKS.find((l) => l.name === name)!;
  return { id: name, label: found.label, description: found.description, family: 'themed', result: found.result };
};

export const ODDS_DESIGNS: readonly OddsDesign[] = [
  look('arctic'),
  {
    id: 'default',
    label: msg('Classic'),
    description: msg('Tarvo HUD’s own: an oval felt, chances and outs by each seat.'),
    family: 'classic',
    result: null,
  },
  {
    id: 'casino',
    label: msg('Casino'),
    description: msg('The replayer’s oak table and green felt, players on name plates.'),
    family: 'casino',
    result: null,
  },
  look('goldNoir'),
  look('emerald'),
  look('violet'),
  look('carbon'),
  look('roseGold'),
];

export function oddsDesign(id: OddsDesignId): OddsDesign {
  return ODDS_DESIGNS.find((design) => design.id === id) ?? ODDS_DESIGNS[0];
}

export interface OddsSettings {
  look: OddsDesignId;
  // A deck of the table renderer, or null for the replayer's deck.
  deck: DeckName | null;
}

// A missing or unknown look reads as "arctic". Without the section the deck is "standard";
// with the section but no known deck, the replayer's (null).
export function readOddsSettings(section: unknown): OddsSettings {
  if (!section || typeof section !== 'object' || Array.isArray(section)) return { look: 'arctic', deck: 'standard' };
  const { look: stored, deck } = section as Record<string, unknown>;
  const known = ODDS_DESIGNS.find((design) => design.id === stored);
  const deckKnown = DECKS.find((choice) => choice.value === deck);
  return { look: known ? known.id : 'arctic', deck: deckKnown ? deckKnown.value : null };
}

// The section saved: both keys, the deck null for the replayer's.
export function oddsSection(settings: OddsSettings): { look: OddsDesignId; deck: DeckName | null } {
  return { look: settings.look, deck: settings.deck };
}
