// Measures the width stops of the format in use on hidden copies of a panel drawn with the
// standing sample player at the default font size; the stops change only when the measured
// sizes do.
import { ReactNode, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { LUCKYDUCK } from './players';
import { DEFAULT_FONT_SIZE, FormatKey, HudSettings, isWidthAdjustable } from './settings';
import { statOrderOf } from './stats';
import { compactStops, gridStops, LineMeasure, rowFormatColumns, rowFormatStops, WidthStop } from './widthStops';

// What the copies measured: widths by number of columns (extended, tiles) or one line's items.
type Measured = { kind: 'columns'; widths: [number, number][] } | { kind: 'line'; line: LineMeasure };

export interface MeasuringCopy {
  settings: HudSettings;
  // Extended and tiles: a copy per number of columns; the others: one copy on one line.
  columns: number[] | null;
}

// Layout widths (offsetWidth), which the scale a page puts on its panels leaves alone.
function lineOf(root: HTMLElement): LineMeasure | null {
  const items = [...root.querySelectorAll<HTMLElement>('[data-item]')];
  if (items.length === 0 || !items[0].parentElement) return null;
  const widths = items.map((item) => item.offsetWidth);
  const gap = parseFloat(getComputedStyle(items[0].parentElement).columnGap) || 0;
  const rest = Math.max(0, root.offsetWidth - widths.reduce((a, b) => a + b, 0) - gap * (widths.length - 1));
  return { items: widths, gap, rest };
}

export function stopsOf(format: FormatKey, n: number, measured: Measured | null): WidthStop[] {
  if (!measured) return [];
  if (measured.kind === 'columns') return rowFormatStops(n, new Map(measured.widths));
  return format === 'compact' ? compactStops(measured.line) : gridStops(measured.line);
}

// The stops of the settings' format and the hidden copies to draw for them (the caller puts
// `measuring` anywhere on the page). `draw` draws one copy: the fitted drawing of the format.
// With `enabled` false nothing is drawn or measured (the stops come from elsewhere).
export function useWidthStops(
  settings: HudSettings,
  draw: (copy: { settings: HudSettings; columns?: number; oneLine: boolean }) => ReactNode,
  enabled = true,
): { stops: WidthStop[]; measuring: ReactNode } {
  const format = settings.format;
  const adjustable = enabled && isWidthAdjustable(format) && format !== 'seatTarvo';
  const n = statOrderOf(settings.visibleStats, settings.customStats).length;
  // The copies' settings by value: pages make new settings objects on every change of state.
  const copyKey = JSON.stringify({ ...settings, fontSize: DEFAULT_FONT_SIZE, widths: undefined });
  const copySettings = useMemo<HudSettings>(() => JSON.parse(copyKey) as HudSettings, [copyKey]);
  const byColumns = format === 'extended' || format === 'tiles';
  const columns = useMemo(() => (byColumns ? rowFormatColumns(n) : null), [byColumns, n]);
  const root = useRef<HTMLDivElement>(null);
  const [measured, setMeasured] = useState<Measured | null>(null);
  const last = useRef('');

  useLayoutEffect(() => {
    const element = root.current;
    if (!adjustable || !element) return;
    const measure = () => {
      const copies = [...element.children] as HTMLElement[];
      let next: Measured | null = null;
      if (columns) {
        next = { kind: 'columns', widths: copies.map((copy, i) => [columns[i], copy.offsetWidth] as [number, number]) };
      } else if (copies[0]) {
        const line = lineOf(copies[0]);
        next = line ? { kind: 'line', line } : null;
      }
      const text = JSON.stringify(next);
      if (text !== last.current) {
        last.current = text;
        setMeasured(next);
      }
    };
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    for (const copy of element.children) observer.observe(copy);
    return () => observer.disconnect();
  }, [adjustable, columns, copySettings]);

  const stops = useMemo(() => stopsOf(format, n, measured), [format, n, measured]);
  const measuring = adjustable ? (
    <div
      ref={root}
      aria-hidden="true"
      style={{
        position: 'fixed',
        left: -20000,
        top: 0,
        visibility: 'hidden',
        pointerEvents: 'none',
        display: 'flex',
        flexDirection: 'column',
        alignItems: 'flex-start',
      }}
    >
      {columns
        ? columns.map((c) => <div key={c}>{draw({ settings: copySettings, columns: c, oneLine: false })}</div>)
        : [<div key="line">{draw({ settings: copySettings, oneLine: true })}</div>]}
    </div>
  ) : null;
  return { stops, measuring };
}

export const MEASURED_PLAYER = LUCKYDUCK;
