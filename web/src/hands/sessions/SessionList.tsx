// The sessions list: one row per session of the page, the optional columns by the list's
// width, sortable headers, tick boxes for saving hand histories, and rows that open their
// session on a click, Enter or Space.
import type { KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { ChevronRight } from 'lucide-react';
import { minutesText, timeAndDay } from '../../format/dates';
import { whole } from '../../format/numbers';
import type { Translate } from '../../format/translate';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { msg } from '../../i18n/msg';
import { SortHead } from '../../kit/SortHead';
import { Th } from '../HandTable';
import { sessionColumns } from './sessionColumns';
import {
  bbPer100Text,
  nextSessionOrder,
  resultText,
  sessionPlace,
  sessionStakes,
  type SessionOrder,
  type SessionRow,
  type SessionSort,
} from './sessionRows';
import { isTicked } from './sessionTicks';
import type { SessionTick } from './sessionTicks';

// The width of a column that fits its content, leaving the rest of the row to the Game column.
const FIT = 1;

const SORT_ABOUT: Record<Exclude<SessionSort, 'result'>, string> = {
  when: msg('when they started'),
  stakes: msg('what the game cost: the big blind, or the buy-in'),
  hands: msg('how many hands were played'),
  time: msg('how long it lasted'),
};

export interface SessionListProps {
  rows: readonly SessionRow[];
  // The list's width in pixels, which the optional columns fit into (measured by the page).
  width: number;
  order: SessionOrder;
  onOrder: (order: SessionOrder) => void;
  zone: string;
  // Tick boxes, when the sessions can be saved.
  ticks: readonly SessionTick[] | null;
  onTick: (row: SessionRow) => void;
  onTickPage: () => void;
  openId: number | null;
  onOpen: (row: SessionRow) => void;
}

export function SessionList(props: SessionListProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const shown = sessionColumns(props.width);
  const head = (sort: SessionSort, label: string) => (
    <SortHead
      column={label}
      about={sort === 'result' ? undefined : t(SORT_ABOUT[sort])}
      direction={props.order.sort === sort ? (props.order.descending ? 'desc' : 'asc') : null}
      onSort={() => props.onOrder(nextSessionOrder(props.order, sort))}
    />
  );
  const ticks = props.ticks;
  const pageTicked = ticks !== null && props.rows.length > 0 && props.rows.every((row) => isTicked(ticks, row.id));

  return (
    <div className="w-full overflow-hidden" data-session-list data-columns={[...shown].join(' ')}>
      <table className="w-full border-collapse text-sm">
        <thead>
          <tr className="border-b border-line text-left text-xs text-muted">
            {ticks && (
              <Th width={36}>
                <input
                  type="checkbox"
                  aria-label={t('Select the sessions on this page')}
                  title={t('Select the sessions on this page')}
                  checked={pageTicked}
                  onChange={props.onTickPage}
                  data-tick-page
                />
              </Th>
            )}
            <Th width={FIT}>{head('when', t('When'))}</Th>
            {shown.has('site') && <Th width={FIT}>{t('Site')}</Th>}
            <Th>{head('stakes', t('Game'))}</Th>
            {shown.has('hands') && (
              <Th width={FIT} align="right">
                {head('hands', t('Hands'))}
              </Th>
            )}
            {shown.has('time') && (
              <Th width={FIT} align="right">
                {head('time', t('Time'))}
              </Th>
            )}
            {shown.has('bb100') && (
              <Th width={FIT} align="right">
                bb/100
              </Th>
            )}
            <Th width={FIT} align="right">
              {head('result', t('Result'))}
            </Th>
            <Th width={28}>{null}</Th>
          </tr>
        </thead>
        <tbody>
          {props.rows.map((row) => (
            <Row
              key={row.id}
              row={row}
              shown={shown}
              locale={locale}
              zone={props.zone}
              ticked={ticks ? isTicked(ticks, row.id) : null}
              onTick={props.onTick}
              open={props.openId === row.id}
              onOpen={props.onOpen}
              t={t}
            />
          ))}
        </tbody>
      </table>
    </div>
  );
}

function Row({
  row,
  shown,
  locale,
  zone,
  ticked,
  onTick,
  open,
  onOpen,
  t,
}: {
  row: SessionRow;
  shown: Set<string>;
  locale: string;
  zone: string;
  ticked: boolean | null;
  onTick: (row: SessionRow) => void;
  open: boolean;
  onOpen: (row: SessionRow) => void;
  t: Translate;
}) {
  const when = timeAndDay(row.startedMs, locale, zone);
  const result = resultText(row, locale);
  const onKeyDown = (event: KeyboardEvent<HTMLTableRowElement>) => {
    if (event.target !== event.currentTarget || (event.key !== 'Enter' && event.key !== ' ')) return;
    event.preventDefault();
    onOpen(row);
  };
  return (
    <tr
      tabIndex={0}
      aria-selected={open}
      onClick={() => onOpen(row)}
      onKeyDown={onKeyDown}
      className={`cursor-pointer border-b border-line/60 outline-none hover:bg-raised focus-visible:bg-raised ${open ? 'bg-accent/10' : ''}`}
      data-session-row={row.id}
      data-site={row.site}
    >
      {ticked !== null && (
        <td className="px-2 py-2 align-top" onClick={(event) => event.stopPropagation()}>
          <input
            type="checkbox"
            checked={ticked}
            aria-label={t('Select the session of {{day}}, {{time}}', when)}
            onChange={() => onTick(row)}
            data-tick={row.id}
          />
        </td>
      )}
      <td className="whitespace-nowrap px-2 py-2 align-top tabular-nums">
        <div>{when.time}</div>
        <div className="text-xs text-muted">{when.day}</div>
      </td>
      {shown.has('site') && <td className="whitespace-nowrap px-2 py-2 align-top">{siteName(row.site)}</td>}
      <td className="max-w-0 px-2 py-2 align-top">
        <div className="truncate" data-session-place>
          {sessionPlace(row, t)}
        </div>
        <div className="truncate text-xs text-muted">{sessionStakes(row, locale)}</div>
      </td>
      {shown.has('hands') && <td className="px-2 py-2 text-right align-top tabular-nums">{whole(row.hands, locale)}</td>}
      {shown.has('time') && (
        <td className="whitespace-nowrap px-2 py-2 text-right align-top tabular-nums">{minutesText(row.durationMinutes, t)}</td>
      )}
      {shown.has('bb100') && <td className="px-2 py-2 text-right align-top tabular-nums">{bbPer100Text(row, locale)}</td>}
      <td
        className={`whitespace-nowrap px-2 py-2 text-right align-top font-semibold tabular-nums ${result.sign > 0 ? 'text-emerald-500' : result.sign < 0 ? 'text-negative' : ''}`}
        data-session-result
      >
        {result.text}
      </td>
      <td className="px-1 py-2 align-top text-muted">
        <ChevronRight size={16} aria-hidden />
      </td>
    </tr>
  );
}
