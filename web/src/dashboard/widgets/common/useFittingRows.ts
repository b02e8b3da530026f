// Fitting rows to a list widget's height: the list box grows into the room the card is given and
// is measured; rows from `shown` on are kept in place but invisible (`fittedRowProps`). The
// list box must be drawn from the first drawing of the component that calls this.
import { useRef, type CSSProperties, type RefObject } from 'react';
import { useBoxSize } from '../../../table/useBoxSize';
import { minimumListPx, shownRows } from './fittingRows';

export interface FittedRows<T extends HTMLElement> {
  // Put `ref={box}` and `style` on the list box.
  box: RefObject<T | null>;
  style: CSSProperties;
  shown: number;
}

// `extraPx`: room in the list box that holds no rows (column heads).
export function useFittingRows<T extends HTMLElement = HTMLDivElement>(
  total: number,
  min: number,
  rowPx: number,
  extraPx = 0,
): FittedRows<T> {
  const box = useRef<T>(null);
  const size = useBoxSize(box);
  const own = minimumListPx(total, min, rowPx) + extraPx;
  return {
    box,
    style: { flex: '1 1 auto', height: own, minHeight: own, overflow: 'hidden' },
    shown: shownRows({ total, min, rowPx, availablePx: Math.max(0, (size?.height ?? 0) - extraPx) }),
  };
}

// Rows past the shown ones keep their place but are neither seen nor read out.
export function fittedRowProps(index: number, shown: number): { 'aria-hidden'?: true; style?: CSSProperties } {
  return index < shown ? {} : { 'aria-hidden': true, style: { visibility: 'hidden' } };
}
