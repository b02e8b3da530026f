// The around-the-seat format at one table: how each panel is drawn (the plate's size, mirrored
// on the right of the table, beside or below the plate, the layout step) and the step from wide
// to narrow to bare once the drawn windows are seen to fail. The step starts again from wide
// whenever what sizes the panels, the look, the table or the picture changes (`resetKey`).
import { useState } from 'react';
import { plateSize, seatPlates, tableLayout } from '../hud/geometry';
import type { Rect, Size, TableLook } from '../hud/geometry';
import type { PanelMeasure } from './Measured';
import { nextSeatStep, plateRect, SeatStep, seatBeside, seatLayoutFails, windowRects } from './seatLayout';

// A seat whose plate lies right of this share of the picture's width is on the right of the
// table: its panel's windows extend to the left.
const RIGHT_SIDE = 0.55;

export interface SeatDrawing {
  plate: Size; // the plate's size divided by the scale
  sideLeft: boolean;
  narrow: boolean;
  bare: boolean;
  beside: boolean;
}

export interface SeatLayoutInput {
  on: boolean;
  resetKey: string;
  seats: readonly number[];
  tableSize: number;
  look: TableLook;
  picture: Size;
  scale: number;
  measures: ReadonlyMap<number, PanelMeasure>;
  rects: ReadonlyMap<number, Rect>;
  keptSeats: ReadonlySet<number>;
}

export interface SeatLayout {
  step: SeatStep;
  drawingOf: (seat: number) => SeatDrawing | undefined;
  // The panel's measure is of its drawing as it is now.
  drawn: (seat: number) => boolean;
  // The windows of a drawn panel in picture pixels.
  windowsOf: (seat: number) => Rect[] | null;
}

export function useSeatLayout(input: SeatLayoutInput): SeatLayout {
  const [state, setState] = useState<{ key: string; step: SeatStep }>({ key: input.resetKey, step: 'wide' });
  const step = state.key === input.resetKey ? state.step : 'wide';
  const plates = seatPlates(input.tableSize, input.look);
  const controls = input.on ? tableLayout(input.tableSize, input.look, input.picture).controls : [];
  const scale = input.scale > 0 ? input.scale : 1;
  const unscaledPlate = plateSize(input.picture);

  const drawingOf = (seat: number): SeatDrawing | undefined => {
    if (!input.on) return undefined;
    const plate = plates[seat] ?? { x: 0.5, y: 0.5 };
    const measured = input.measures.get(seat)?.seat;
    const heights = measured && {
      top: measured.windows.top.height,
      bottom: measured.windows.bottom.height,
      side: measured.windows.side.height,
    };
    // The side window's height is of the layout it was measured in.
    const beside =
      heights !== undefined &&
      measured?.step === step &&
      seatBeside(plateRect(plate, input.picture), heights, step, scale, controls, input.picture);
    return {
      plate: { width: unscaledPlate.width / scale, height: unscaledPlate.height / scale },
      sideLeft: plate.x > RIGHT_SIDE,
      narrow: step !== 'wide',
      bare: step === 'bare',
      beside,
    };
  };
  const drawn = (seat: number): boolean => {
    const drawing = drawingOf(seat);
    const measured = input.measures.get(seat)?.seat;
    return drawing === undefined || (measured !== undefined && measured.step === step && measured.beside === drawing.beside);
  };
  const windowsOf = (seat: number): Rect[] | null => {
    const measured = input.measures.get(seat)?.seat;
    const rect = input.rects.get(seat);
    return measured && rect && drawn(seat) ? windowRects(rect, measured, scale) : null;
  };

  // Once every panel is drawn as it should be, a failing layout steps on (at most to bare).
  const participating = input.seats.filter((seat) => !input.keptSeats.has(seat));
  const windows = participating.map(windowsOf);
  const ready = input.on && step !== 'bare' && input.seats.every(drawn) && windows.every((w) => w !== null);
  const fails = ready && seatLayoutFails(windows as Rect[][], controls, input.picture);
  if (fails) setState({ key: input.resetKey, step: nextSeatStep(step) });

  return { step, drawingOf, drawn, windowsOf };
}
