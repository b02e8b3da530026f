// The card picture draws the same face as the drawn card: the same symbols in the same boxes,
// the colours of the deck, and every symbol it uses defined in the picture itself.
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { Card, DeckContext } from './Card';
import { suitOf } from './cardFace';
import { cardPictureMarkup, cardPictureSource } from './cardPicture';
import type { DeckName } from './settings';

// Each symbol used, with its box and turn, in the order drawn.
const uses = (markup: string) =>
  [...markup.matchAll(/<use href="#([^"]+)" x="([^"]+)" y="([^"]+)" width="([^"]+)" height="([^"]+)"(?: transform="([^"]+)")?/g)].map((m) =>
    m.slice(1).join(' '),
  );

const drawn = (card: string | null, width: number, deck: DeckName) =>
  renderToStaticMarkup(createElement(DeckContext.Provider, { value: deck }, createElement(Card, { card, size: width })));

describe('a card picture', () => {
  beforeAll(englishForTests);

  it.each<[string | null, number, DeckName]>([
    ['As', 24, 'classic'],
    ['Td', 24, 'standard'],
    ['Kc', 40, 'classic'],
    ['Qh', 80, 'solid'],
    ['7s', 80, 'balatro'],
    [null, 24, 'classic'],
  ])('of %s, %i wide, in the %s deck, has the drawn face', (card, width, deck) => {
    const picture = cardPictureMarkup(card ?? '', suitOf(card), deck, width);
    const face = drawn(card, width, deck);
    expect(uses(picture)).toEqual(uses(face));
    expect(uses(picture).length).toBeGreaterThan(0);
    for (const use of uses(picture)) expect(picture).toContain(`<symbol id="${use.split(' ')[0]}"`);
    const fill = face.match(/<rect x="0" y="0" width="100" height="140" fill="([^"]+)"/)?.[1];
    if (fill) expect(picture).toContain(`fill="${fill}"`);
  });

  it('keeps one address for a face, another for another deck or layout', () => {
    const source = (card: string, deck: DeckName, width: number) => cardPictureSource(card, suitOf(card), deck, width);
    expect(source('As', 'classic', 24)).toBe(source('As', 'classic', 26));
    expect(source('As', 'classic', 24)).not.toBe(source('As', 'standard', 24));
    expect(source('As', 'classic', 24)).not.toBe(source('As', 'classic', 40));
    expect(source('As', 'classic', 24).startsWith('data:image/svg+xml,')).toBe(true);
  });
});
