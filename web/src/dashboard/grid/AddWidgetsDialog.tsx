// The "Add widgets" dialog: every widget of the catalogue as a card with a live preview, in
// catalogue order; a click adds the widget to the dashboard or takes it off (saved at once),
// and on closing the last widget added is scrolled into view.
import { ReactNode, useEffect, useState } from 'react';
import { useT } from '../../i18n';
import { Dialog } from '../../kit/Dialog';
import { useElementWidth } from '../../kit/useElementWidth';
import { CATALOGUE, type WidgetEntry, type WidgetId } from '../catalogue';
import { DEFAULT_REM_PX } from '../layout/geometry';
import { addWidget, removeWidget } from '../layout/operations';
import type { DashboardLayout } from '../layout/types';
import { cardSize, dialogColumns, dialogGrid, previewWidthRem } from './addDialogCards';
import { WidgetPreview } from './WidgetPreview';

const GAP_REM = 1;

function rootFontPx(): number {
  const px = parseFloat(getComputedStyle(document.documentElement).fontSize);
  return Number.isFinite(px) && px > 0 ? px : DEFAULT_REM_PX;
}

function WidgetCard({
  entry,
  placed,
  columns,
  previewShown,
  remPx,
  preview,
  onClick,
}: {
  entry: WidgetEntry;
  placed: boolean;
  columns: number;
  previewShown: boolean;
  remPx: number;
  preview: ReactNode;
  onClick: () => void;
}) {
  const t = useT();
  const name = t(entry.title);
  const [span, rows] = cardSize(entry.id);
  return (
    <button
      type="button"
      aria-label={placed ? t('Remove {{name}}', { name }) : t('Add {{name}}', { name })}
      aria-pressed={placed}
      data-widget-card={entry.id}
      className="group relative flex flex-col overflow-hidden rounded-xl border border-line bg-surface text-left outline-none transition-colors hover:border-accent focus-visible:border-accent focus-visible:ring-2 focus-visible:ring-accent"
      style={{ gridColumn: `span ${Math.min(span, columns)}`, gridRow: `span ${rows}` }}
      onClick={onClick}
    >
      <div className="relative min-h-0 flex-1 p-2">
        {previewShown ? (
          <WidgetPreview widthPx={previewWidthRem(entry.id) * remPx} dimmed={placed}>
            {preview}
          </WidgetPreview>
        ) : (
          <div className="h-full w-full animate-pulse rounded-lg bg-line/50" />
        )}
        {placed && (
          <div
            aria-hidden
            className="pointer-events-none absolute inset-0"
            style={{ backgroundImage: 'repeating-linear-gradient(45deg, rgb(var(--line) / 0.35) 0 8px, transparent 8px 16px)' }}
          />
        )}
        {placed && (
          <span className="absolute right-3 top-3 rounded-full bg-accent px-2 py-0.5 text-xs font-semibold text-white shadow">
            {t('On the dashboard')}
          </span>
        )}
      </div>
      <div className="relative border-t border-line px-3 py-2">
        <p className="truncate text-sm font-semibold">{name}</p>
        <p className="line-clamp-2 text-xs text-muted">{t(entry.description)}</p>
        <span
          aria-hidden
          className={`absolute inset-0 flex items-center justify-center bg-surface/95 text-sm font-semibold opacity-0 transition-opacity group-hover:opacity-100 group-focus-visible:opacity-100 ${placed ? 'text-negative' : 'text-accent'}`}
        >
          {placed ? t('Remove from dashboard') : t('Add to dashboard')}
        </span>
      </div>
    </button>
  );
}

export function AddWidgetsDialog({
  layout,
  onLayout,
  renderWidget,
  onClose,
}: {
  layout: DashboardLayout;
  onLayout: (next: DashboardLayout) => void;
  renderWidget: (widget: WidgetId) => ReactNode;
  onClose: () => void;
}) {
  const t = useT();
  const [attach, width] = useElementWidth<HTMLDivElement>();
  const [remPx] = useState(rootFontPx);
  const [previewsShown, setPreviewsShown] = useState(false);
  const [lastAdded, setLastAdded] = useState<WidgetId | null>(null);
  const [previews] = useState(() => new Map(CATALOGUE.map((entry) => [entry.id, renderWidget(entry.id)])));
  useEffect(() => {
    const frame = requestAnimationFrame(() => setPreviewsShown(true));
    return () => cancelAnimationFrame(frame);
  }, []);

  const placed = new Set(layout.places.map((place) => place.widget));
  const widthRem = width / remPx;
  const grid = dialogGrid(widthRem);
  const columns = dialogColumns(widthRem, grid.columnRem, GAP_REM);

  const flip = (widget: WidgetId) => {
    if (placed.has(widget)) {
      onLayout(removeWidget(layout, widget));
      if (lastAdded === widget) setLastAdded(null);
    } else {
      onLayout(addWidget(layout, widget));
      setLastAdded(widget);
    }
  };
  const close = () => {
    onClose();
    if (lastAdded === null) return;
    requestAnimationFrame(() =>
      document.querySelector(`[data-widget="${lastAdded}"]`)?.scrollIntoView({ behavior: 'smooth', block: 'nearest' }),
    );
  };

  return (
    <Dialog title={t('Add widgets')} onDismiss={close} dismissOnOutsideClick closeButton width="full">
      <div
        ref={attach}
        className="grid"
        style={{
          gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))`,
          gridAutoRows: `${grid.rowRem}rem`,
          gridAutoFlow: 'row dense',
          gap: `${GAP_REM}rem`,
        }}
      >
        {width > 0 &&
          CATALOGUE.map((entry) => (
            <WidgetCard
              key={entry.id}
              entry={entry}
              placed={placed.has(entry.id)}
              columns={columns}
              previewShown={previewsShown}
              remPx={remPx}
              preview={previews.get(entry.id)}
              onClick={() => flip(entry.id)}
            />
          ))}
      </div>
    </Dialog>
  );
}
