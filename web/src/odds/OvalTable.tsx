// The oval table of the Classic and Casino designs: a felt of the replayer's designs that fills
// the width it is given, the ten seats pushed out around it and the board in its middle; and
// where a seat's chances stand, toward the middle of the felt so that neighbours keep apart.
import { ReactNode, useRef } from 'react';
import { TableFelt, useBoxSize, type TableFeltProps } from '../table';
import type { CalculatorView } from './calculatorView';
import { pushedOut, TEN_SEAT_POSITIONS } from './seatPositions';

export const ROOMY_FELT = 700;

export function OvalTable({
  view,
  design,
  padX,
  padY,
  className,
  seat,
  middle,
  middleClassName = '',
}: {
  view: CalculatorView;
  design: TableFeltProps['design'];
  padX: number;
  padY: number;
  className: string;
  // A seat and the board's middle as the design draws them, at the card width that fits; a
  // felt narrower than ROOMY_FELT gives each seat room for its chances only.
  seat: (seat: number, cardWidth: number, roomy: boolean) => ReactNode;
  middle: (cardWidth: number) => ReactNode;
  middleClassName?: string;
}) {
  const box = useRef<HTMLDivElement>(null);
  const size = useBoxSize(box);
  const feltWidth = Math.max(320, (size?.width ?? 760) - 2 * padX);
  const feltHeight = feltWidth / 2;
  const cardWidth = Math.round(Math.min(46, Math.max(28, feltWidth / 20)));
  return (
    <div ref={box} className={`relative select-none ${className}`} style={{ height: feltHeight + 2 * padY }}>
      <TableFelt
        design={design}
        felt="green"
        shape="ellipse"
        theme={view.theme}
        box={{ left: padX, top: padY, width: feltWidth, height: feltHeight }}
      />
      {TEN_SEAT_POSITIONS.map((point, number) => {
        const at = pushedOut(point, feltWidth, feltHeight, 10);
        return (
          <div key={number} className="absolute -translate-x-1/2 -translate-y-1/2" style={{ left: padX + at.x, top: padY + at.y }}>
            {seat(number, cardWidth, feltWidth >= ROOMY_FELT)}
          </div>
        );
      })}
      <div
        className={`absolute -translate-x-1/2 -translate-y-1/2 ${middleClassName}`}
        style={{ left: padX + feltWidth / 2, top: padY + feltHeight / 2 }}
      >
        {middle(cardWidth)}
      </div>
    </div>
  );
}

// Toward the middle: above the bottom seat, below the top one, beside the others.
const INWARD = ['up', 'right', 'right', 'right', 'right', 'down', 'left', 'left', 'left', 'left'] as const;
const INWARD_PLACE = {
  up: 'bottom-full mb-1 left-1/2 -translate-x-1/2',
  down: 'top-full mt-1 left-1/2 -translate-x-1/2',
  right: 'left-full ml-2 top-1/2 -translate-y-1/2',
  left: 'right-full mr-2 top-1/2 -translate-y-1/2',
};

// A seat's chances beside its cards, on the felt's side; the seat's element is its anchor.
// `under` puts them below the seat instead, off the felt (a bottom seat on a small table).
export function InwardInfo({ seat, under = false, children }: { seat: number; under?: boolean; children: ReactNode }) {
  return <div className={`absolute z-20 w-max max-w-[170px] ${INWARD_PLACE[under ? 'down' : INWARD[seat]]}`}>{children}</div>;
}
