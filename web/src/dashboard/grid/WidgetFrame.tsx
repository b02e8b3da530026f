// One widget on the grid: its content box (stretched to the rows it is given, measured by the
// grid, taking no input in edit mode) and, in edit mode, its edge handles, the badge of a
// resize in progress and the glow past a limit.
import { memo, ReactNode } from 'react';
import { useT } from '../../i18n';
import { msg } from '../../i18n/msg';
import { COLUMNS } from '../layout/defaults';
import { bottomEdgeShown, glowOf, sideEdgesShown, type Limit } from '../layout/edges';
import { rowsHeight } from '../layout/geometry';
import type { GridItem } from '../layout/gridItems';
import type { ResizeShown, useEdgeResize } from './useEdgeResize';

const LIMITS: Record<Limit, string> = {
  maxWidth: msg('Max width'),
  minWidth: msg('Min width'),
  maxHeight: msg('Max height'),
  minHeight: msg('Min height'),
};

function Glow({ resize }: { resize: ResizeShown }) {
  if (!resize.beyond) return null;
  const { size, negative } = glowOf(resize.beyond.distance);
  const side = resize.beyond.limit.endsWith('Height') ? 'bottom' : resize.edge === 'left' ? 'left' : 'right';
  const across = side === 'bottom' ? { left: 0, right: 0, bottom: 0, height: size } : { top: 0, bottom: 0, [side]: 0, width: size };
  const towards = side === 'bottom' ? 'to top' : side === 'left' ? 'to right' : 'to left';
  return (
    <>
      <span
        aria-hidden
        className="pointer-events-none absolute rounded-xl"
        style={{ ...across, opacity: 1 - negative, backgroundImage: `linear-gradient(${towards}, rgb(245 158 11 / 0.55), transparent)` }}
      />
      <span
        aria-hidden
        className="pointer-events-none absolute rounded-xl"
        style={{ ...across, opacity: negative, backgroundImage: `linear-gradient(${towards}, rgb(var(--negative) / 0.55), transparent)` }}
      />
    </>
  );
}

function ResizeBadge({ resize }: { resize: ResizeShown }) {
  const t = useT();
  const text = resize.beyond
    ? t(LIMITS[resize.beyond.limit])
    : resize.edge === 'bottom'
      ? null
      : t('{{span}} of {{columns}} columns', { span: resize.span, columns: COLUMNS });
  if (!text) return null;
  return (
    <span
      role="status"
      className={`pointer-events-none absolute left-1/2 top-3 z-10 -translate-x-1/2 rounded-full px-3 py-1 text-xs font-semibold shadow ${resize.beyond ? 'bg-amber-500 text-black' : 'bg-accent text-white'}`}
    >
      {text}
    </span>
  );
}

const HANDLE_SHAPES = {
  left: 'inset-y-2 -left-2 w-4 cursor-ew-resize',
  right: 'inset-y-2 -right-2 w-4 cursor-ew-resize',
  bottom: 'inset-x-2 -bottom-2 h-4 cursor-ns-resize',
} as const;

function Handle({ edge, props }: { edge: keyof typeof HANDLE_SHAPES; props: ReturnType<ReturnType<typeof useEdgeResize>['handleProps']> }) {
  const bar = edge === 'bottom' ? 'h-1 w-10' : 'h-10 w-1';
  return (
    <span className={`group absolute z-10 flex touch-none items-center justify-center ${HANDLE_SHAPES[edge]}`} {...props}>
      <span className={`rounded-full bg-accent/50 group-hover:bg-accent ${bar}`} />
    </span>
  );
}

interface FrameProps {
  content: ReactNode;
  item: GridItem;
  // Set on the one-column view; the grid sizes its own items.
  fixedHeight: boolean;
  // With handles (edit mode on the grid).
  editing: boolean;
  step: number;
  handleProps: ReturnType<typeof useEdgeResize>['handleProps'];
  resize: ResizeShown | null;
  boxRef: (box: HTMLElement | null) => void;
}

const sameItem = (a: GridItem, b: GridItem) =>
  a.x === b.x &&
  a.w === b.w &&
  a.h === b.h &&
  a.minW === b.minW &&
  a.maxW === b.maxW &&
  a.contentRows === b.contentRows &&
  a.maxRows === b.maxRows;

function Frame({ content, item, fixedHeight, editing, step, handleProps, resize, boxRef }: FrameProps) {
  const sides = editing && sideEdgesShown(item);
  const bottom = editing && bottomEdgeShown(item);
  return (
    <div
      className={`relative h-full ${editing ? 'cursor-grab select-none active:cursor-grabbing' : ''}`}
      style={fixedHeight ? { height: rowsHeight(item.h) } : undefined}
    >
      <div className="h-full overflow-hidden rounded-xl">
        <div ref={boxRef} inert={editing} className={editing ? 'pointer-events-none' : undefined} style={{ height: rowsHeight(item.h) }}>
          {content}
        </div>
      </div>
      {editing && <span aria-hidden className="pointer-events-none absolute inset-0 rounded-xl ring-1 ring-accent/40" />}
      {resize && <Glow resize={resize} />}
      {resize && <ResizeBadge resize={resize} />}
      {sides && <Handle edge="left" props={handleProps(item, 'left', step)} />}
      {sides && <Handle edge="right" props={handleProps(item, 'right', step)} />}
      {bottom && <Handle edge="bottom" props={handleProps(item, 'bottom', step)} />}
    </div>
  );
}

// Drawn again only when what it shows changes, not for every move of the others.
export const WidgetFrame = memo(
  Frame,
  (a, b) =>
    a.content === b.content &&
    sameItem(a.item, b.item) &&
    a.fixedHeight === b.fixedHeight &&
    a.editing === b.editing &&
    a.step === b.step &&
    a.handleProps === b.handleProps &&
    a.resize === b.resize &&
    a.boxRef === b.boxRef,
);
