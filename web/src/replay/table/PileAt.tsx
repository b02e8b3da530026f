// A chip pile centred at a point of the table, with its amount under it (or, for winnings,
// over it); a ghost is the invisible old picture that only its move shows.
import { HTMLAttributes, ReactNode, Ref } from 'react';
import type { Point } from '../../table';
import { ChipPile } from './ChipPile';
import { chipPile } from './seats';

export const PILE_H = 36;

export interface PileAtProps extends Omit<HTMLAttributes<HTMLDivElement>, 'style' | 'className'> {
  at: Point;
  amount: number;
  bigBlind: number;
  caption?: ReactNode;
  captionAbove?: boolean;
  ghost?: boolean;
  elementRef?: Ref<HTMLDivElement>;
}

export function PileAt({ at, amount, bigBlind, caption, captionAbove = false, ghost = false, elementRef, ...rest }: PileAtProps) {
  return (
    <div
      ref={elementRef}
      className={`absolute flex flex-col items-center ${ghost ? 'pointer-events-none' : ''}`}
      style={{
        left: at.x,
        top: at.y - PILE_H / 2 - (captionAbove ? 20 : 0),
        transform: 'translateX(-50%)',
        opacity: ghost ? 0 : undefined,
      }}
      aria-hidden={ghost || undefined}
      {...rest}
    >
      {captionAbove && caption}
      <ChipPile pile={chipPile(amount, bigBlind)} height={PILE_H} />
      {!captionAbove && caption}
    </div>
  );
}
