// One card as a picture: the same face as `Card` (not peeking, not turned by a transform), for
// lists that show hundreds of small cards, where a picture costs far less than a drawing.
import { memo, useContext } from 'react';
import { cardWords } from '../format/cards';
import { useT } from '../i18n';
import { DeckContext, type CardProps } from './Card';
import { CARD_ASPECT } from './cardLayout';
import { cardWidths, suitOf } from './cardFace';
import { cardPictureSource } from './cardPicture';

export type CardPictureProps = Pick<CardProps, 'card' | 'size' | 'scale' | 'className' | 'style'>;

export const CardPicture = memo(function CardPicture({ card, size = 'md', scale = 1, className, style }: CardPictureProps) {
  const t = useT();
  const deck = useContext(DeckContext);
  const { width, shownWidth } = cardWidths(size, scale);
  const suit = suitOf(card);
  return (
    <img
      src={cardPictureSource(card ?? '', suit, deck, shownWidth)}
      width={width}
      height={width * CARD_ASPECT}
      alt={card && suit ? cardWords(card, t) : t('Face-down card')}
      data-card={card && suit ? card : ''}
      draggable={false}
      className={className}
      style={{ flexShrink: 0, ...style }}
    />
  );
});
