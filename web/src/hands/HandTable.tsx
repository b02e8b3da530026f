// The hand table of the Hands page and of an open session: one row per hand summary, the
// optional columns fitted into the table's box, sortable headers, and rows that open their
// hand on a click, Enter or Space (a right-click asks for it full screen).
import { KeyboardEvent, memo, MouseEvent, ReactNode, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { Eye } from 'lucide-react';
import { cardText, sortCards } from '../format/cards';
import type { Currency } from '../format/money';
import type { Translate } from '../format/translate';
import { siteName } from '../hud/sites';
import { usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { SortHead } from '../kit/SortHead';
import { useBoxSize } from '../table/useBoxSize';
import { COLUMN_LABELS, COLUMN_WIDTHS, fitColumns, type ChosenColumn, type FittedColumn } from './handColumns';
import { finalHandCell, preflopCell, resultCell, seatCell, streetCell, tableCell, whenCell, type BoardStreet } from './handCells';
import type { HandOrder, HandRow } from './handRows';
import { arrowOf, flopNote, nextOrder, showsBigBlinds, SORT_TITLES, type SortGroup } from './sortGroups';

export type OpenHow = 'beside' | 'fullScreen';

// The fixed columns but Table, which takes what is left of their width and more.
const WHEN_WIDTH = 100;
const CARDS_WIDTH = 96;
const RESULT_WIDTH = 84;

export interface HandTableProps {
  rows: readonly HandRow[];
  order: HandOrder;
  // None: the heads name the columns without sorting them.
  onOrder?: (order: HandOrder) => void;
  columns: readonly ChosenColumn[];
  shownCurrency: Currency | null;
  zone: string;
  // The hand shown beside the list, highlighted.
  openHand?: { site: string | null; id: number } | null;
  onOpen: (row: HandRow, how: OpenHow) => void;
}

const RED_SUITS = new Set(['h', 'd']);

export function CardFaces({ cards, faded = false }: { cards: readonly string[]; faded?: boolean }) {
  return (
    <span className={`inline-flex gap-1 font-semibold tabular-nums ${faded ? 'opacity-40' : ''}`}>
      {cards.map((card) => (
        <span key={card} className={RED_SUITS.has(card[1]) ? 'text-negative' : ''}>
          {cardText(card)}
        </span>
      ))}
    </span>
  );
}

export function HandTable(props: HandTableProps) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const box = useRef<HTMLDivElement>(null);
  const table = useRef<HTMLTableElement>(null);
  const size = useBoxSize(box);
  const available = size?.width ?? 0;
  // The rows wait for the first measure, so that they are laid out once, with their columns.
  // Columns dropped beyond the fitting when the table still measured wider than its box.
  const [dropped, setDropped] = useState({ available: 0, columns: '', count: 0 });
  const chosenKey = props.columns.join(',');
  const count = dropped.available === available && dropped.columns === chosenKey ? dropped.count : 0;
  const shown = useMemo(() => fitColumns(available, props.columns, count), [available, props.columns, count]);
  useLayoutEffect(() => {
    const t = table.current;
    const b = box.current;
    if (!t || !b || available === 0 || props.rows.length === 0) return;
    if (t.scrollWidth > b.clientWidth + 1 && count < props.columns.length + 1)
      setDropped({ available, columns: chosenKey, count: count + 1 });
  }, [available, chosenKey, count, props.rows, props.columns.length]);

  const { onOrder } = props;
  const head = (group: SortGroup, label: string, note: string | null = null) => (
    <span data-sort-group={group}>
      {onOrder ? (
        <SortHead
          column={note ? `${label} · ${t(note)}` : label}
          about={t(SORT_TITLES[group])}
          direction={arrowOf(group, props.order)}
          onSort={() => onOrder(nextOrder(group, props.order))}
        />
      ) : (
        <span className="font-medium">{label}</span>
      )}
    </span>
  );
  const has = (column: FittedColumn) => shown.has(column);
  const bigBlinds = showsBigBlinds(props.order);

  return (
    <div ref={box} className="w-full overflow-hidden" data-hand-table data-columns={[...shown].join(' ')}>
      <table ref={table} className="w-full table-fixed border-collapse text-sm">
        <thead>
          <tr className="border-b border-line text-left text-xs text-muted">
            <Th width={WHEN_WIDTH}>{head('when', t('When'))}</Th>
            {has('site') && <Th width={COLUMN_WIDTHS.site}>{head('site', t('Site'))}</Th>}
            <Th>{head('table', t('Table'))}</Th>
            <Th width={CARDS_WIDTH}>{head('cards', t('Cards'))}</Th>
            {has('seat') && <Th width={COLUMN_WIDTHS.seat}>{head('seat', t('Seat'))}</Th>}
            {has('preflop') && <Th width={COLUMN_WIDTHS.preflop}>{head('preflop', t(COLUMN_LABELS.preflop))}</Th>}
            {has('finalHand') && (
              <Th width={COLUMN_WIDTHS.finalHand}>
                <span className="font-medium">{t(COLUMN_LABELS.finalHand)}</span>
              </Th>
            )}
            {has('flop') && <Th width={COLUMN_WIDTHS.flop}>{head('flop', t(COLUMN_LABELS.flop), flopNote(props.order))}</Th>}
            {has('turn') && <Th width={COLUMN_WIDTHS.turn}>{head('turn', t(COLUMN_LABELS.turn))}</Th>}
            {has('river') && <Th width={COLUMN_WIDTHS.river}>{head('river', t(COLUMN_LABELS.river))}</Th>}
            <Th width={RESULT_WIDTH} align="right">
              {head('result', t('Result'))}
            </Th>
          </tr>
        </thead>
        <tbody>
          {(available > 0 ? props.rows : []).map((row) => (
            <Row
              key={`${row.site}:${row.id}`}
              row={row}
              shown={shown}
              locale={locale}
              zone={props.zone}
              currency={props.shownCurrency}
              bigBlinds={bigBlinds}
              open={props.openHand?.id === row.id && (props.openHand.site === null || props.openHand.site === row.site)}
              onOpen={props.onOpen}
              t={t}
            />
          ))}
        </tbody>
      </table>
    </div>
  );
}

export function Th({ children, width, align = 'left' }: { children: ReactNode; width?: number; align?: 'left' | 'right' }) {
  return (
    <th scope="col" className={`px-2 py-2 font-normal ${align === 'right' ? 'text-right' : ''}`} style={width ? { width } : undefined}>
      {children}
    </th>
  );
}

const Row = memo(function Row({
  row,
  shown,
  locale,
  zone,
  currency,
  bigBlinds,
  open,
  onOpen,
  t,
}: {
  row: HandRow;
  shown: Set<FittedColumn>;
  locale: string;
  zone: string;
  currency: Currency | null;
  bigBlinds: boolean;
  open: boolean;
  onOpen: (row: HandRow, how: OpenHow) => void;
  t: Translate;
}) {
  const when = whenCell(row, locale, zone);
  const place = tableCell(row, locale, t);
  const result = resultCell(row, currency, locale, bigBlinds);
  const onKeyDown = (event: KeyboardEvent<HTMLTableRowElement>) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    onOpen(row, 'beside');
  };
  const onContextMenu = (event: MouseEvent<HTMLTableRowElement>) => {
    event.preventDefault();
    onOpen(row, 'fullScreen');
  };
  const street = (s: BoardStreet) => {
    const cell = streetCell(row, s, t);
    return (
      <td className="px-2 py-2 align-top">
        <CardFaces cards={cell.cards} faded={cell.faded} />
        {cell.moves && <div className="truncate text-xs text-muted">{cell.moves}</div>}
      </td>
    );
  };
  const preflop = shown.has('preflop') ? preflopCell(row, t) : null;
  const made = shown.has('finalHand') ? finalHandCell(row, t) : null;
  return (
    <tr
      tabIndex={0}
      aria-selected={open}
      onClick={() => onOpen(row, 'beside')}
      onKeyDown={onKeyDown}
      onContextMenu={onContextMenu}
      className={`cursor-pointer border-b border-line/60 outline-none hover:bg-raised focus-visible:bg-raised ${open ? 'bg-accent/10' : ''}`}
      data-hand-row={row.id}
      data-site={row.site}
    >
      <td className="whitespace-nowrap px-2 py-2 align-top tabular-nums">
        <div>{when.time}</div>
        <div className="text-xs text-muted">{when.day}</div>
      </td>
      {shown.has('site') && <td className="truncate px-2 py-2 align-top">{siteName(row.site)}</td>}
      <td className="max-w-0 px-2 py-2 align-top">
        <div className="truncate">{place.name}</div>
        <div className="truncate text-xs text-muted">{place.details}</div>
      </td>
      <td className="whitespace-nowrap px-2 py-2 align-top">{row.hero && <CardFaces cards={sortCards(row.hero.cards)} />}</td>
      {shown.has('seat') && <td className="px-2 py-2 align-top">{seatCell(row)}</td>}
      {shown.has('preflop') && (
        <td className="max-w-0 px-2 py-2 align-top">
          <div className="truncate">{preflop?.line}</div>
          <div className="truncate text-xs text-muted">{preflop?.spot}</div>
        </td>
      )}
      {shown.has('finalHand') && (
        <td className={`max-w-0 px-2 py-2 align-top ${made?.quiet ? 'text-muted' : ''}`}>
          <div className="truncate">{made?.text}</div>
          {made?.note && <div className="truncate text-xs text-muted">{made.note}</div>}
        </td>
      )}
      {shown.has('flop') && street('flop')}
      {shown.has('turn') && street('turn')}
      {shown.has('river') && street('river')}
      <td className="whitespace-nowrap px-2 py-2 text-right align-top tabular-nums">
        {result && (
          <>
            <div className="inline-flex items-center gap-1">
              {result.showdown && (
                <span title={t('Went to showdown')} role="img" aria-label={t('Went to showdown')} data-showdown-mark>
                  <Eye size={12} className="text-muted" aria-hidden />
                </span>
              )}
              <span
                className={
                  result.sign > 0
                    ? 'font-medium text-emerald-600 dark:text-emerald-400'
                    : result.sign < 0
                      ? 'font-medium text-negative'
                      : ''
                }
              >
                {result.text}
              </span>
            </div>
            {result.bigBlinds && <div className="text-xs text-muted">{result.bigBlinds}</div>}
          </>
        )}
      </td>
    </tr>
  );
});
