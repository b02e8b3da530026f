// The felt of a design inside its rail, in a box of the table (pixels or percentages).
import { CSSProperties } from 'react';
import { feltLook } from './designs';
import { neonTable } from './NeonTable';
import type { FeltColor, TableDesign, TableShape } from './settings';
import type { TableTheme } from './theme';

export interface TableFeltProps {
  design: TableDesign;
  felt: FeltColor;
  shape: TableShape;
  theme: TableTheme;
  // The felt's outer box, rail included, in pixels; with `fill`, the box fills its parent and
  // the pixel size only sizes the neon drawing.
  box: { left: number; top: number; width: number; height: number };
  fill?: boolean;
}

export function TableFelt({ design, felt, shape, theme, box, fill = false }: TableFeltProps) {
  const look = feltLook(design, felt, shape, theme);
  // The felt gets a layer of its own: what moves over it does not paint it again.
  const place: CSSProperties = fill
    ? { position: 'absolute', inset: 0, willChange: 'transform' }
    : { position: 'absolute', left: box.left, top: box.top, width: box.width, height: box.height, willChange: 'transform' };
  if (look.neon) {
    return (
      <div style={place} data-felt={design}>
        <div style={{ position: 'absolute', inset: 0 }}>{neonTable(theme, shape, box.width, box.height)}</div>
      </div>
    );
  }
  return (
    <div style={{ ...place, ...look.rail }} data-felt={design}>
      <div style={{ position: 'absolute', inset: look.railWidth, ...look.felt }} />
    </div>
  );
}
