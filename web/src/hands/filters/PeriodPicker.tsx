// The period picker: the presets down the left and a month grid (Monday first) on which two
// clicks, in either order, choose a range of days; no day after today. `PeriodPanel` is the
// pop-up's content; `PeriodPicker` a button that opens it, for pages without a filter bar.
import { KeyboardEvent, useEffect, useRef, useState } from 'react';
import { CalendarDays, ChevronLeft, ChevronRight } from 'lucide-react';
import { PERIOD_LABELS, type Period } from '../../format/period';
import { usePageI18n, useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { IconButton } from '../../kit/Button';
import { Popover } from '../../kit/Popover';
import {
  addMonths,
  dayDisabled,
  dayText,
  isRange,
  monthAfterDisabled,
  monthGrid,
  monthOf,
  monthTitle,
  movedDay,
  rangeOf,
  WEEKDAYS,
} from './calendar';
import { periodText } from './filterChips';

export const PERIOD_POPUP_WIDTH = 416;

const PRESETS = Object.keys(PERIOD_LABELS) as (keyof typeof PERIOD_LABELS)[];

export function PeriodPanel({ value, today, onChange }: { value: Period; today: string; onChange: (period: Period) => void }) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const [month, setMonth] = useState(() => monthOf(isRange(value) && value.to <= today ? value.to : today));
  const [first, setFirst] = useState<string | null>(null);
  const [focused, setFocused] = useState<string | null>(null);
  const grid = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (focused) grid.current?.querySelector<HTMLButtonElement>(`[data-day="${focused}"]`)?.focus();
  }, [focused, month]);

  const pick = (day: string) => {
    if (first === null) setFirst(day);
    else onChange(rangeOf(first, day));
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const from = (event.target as HTMLElement).dataset.day;
    if (!from) return;
    const to = movedDay(from, event.key);
    if (!to) return;
    event.preventDefault();
    if (dayDisabled(to, today)) return;
    if (monthOf(to) !== month) setMonth(monthOf(to));
    setFocused(to);
  };
  const chosen = isRange(value) ? value : null;
  // The one day of the grid reached by Tab; the arrow keys move from it.
  const tabDay = focused && monthOf(focused) === month ? focused : monthOf(today) === month ? today : `${month}-01`;
  const inRange = (day: string) => (first !== null ? day === first : chosen !== null && day >= chosen.from && day <= chosen.to);

  return (
    <div className="flex gap-3" data-period-picker={today}>
      <div role="radiogroup" aria-label={t('Period')} className="flex w-32 shrink-0 flex-col gap-0.5">
        {PRESETS.map((preset) => (
          <button
            key={preset}
            type="button"
            role="radio"
            aria-checked={value === preset}
            onClick={() => onChange(preset)}
            className={`rounded px-2 py-1.5 text-left text-sm hover:bg-surface ${value === preset ? 'font-semibold text-accent' : ''}`}
          >
            {t(PERIOD_LABELS[preset])}
          </button>
        ))}
      </div>
      <div className="min-w-0 flex-1">
        <div className="mb-1 flex items-center justify-between">
          <IconButton label={t('Month before')} icon={<ChevronLeft size={16} />} onClick={() => setMonth(addMonths(month, -1))} />
          <span className="text-sm font-medium" aria-live="polite">
            {monthTitle(month, locale)}
          </span>
          <IconButton
            label={t('Month after')}
            icon={<ChevronRight size={16} />}
            disabled={monthAfterDisabled(month, today)}
            className="disabled:opacity-40"
            onClick={() => setMonth(addMonths(month, 1))}
          />
        </div>
        <div ref={grid} role="grid" aria-label={monthTitle(month, locale)} onKeyDown={onKeyDown} className="text-center text-sm">
          <div role="row" className="grid grid-cols-7 text-xs text-muted">
            {WEEKDAYS.map((day) => (
              <span key={day} role="columnheader" className="py-1">
                {t(day)}
              </span>
            ))}
          </div>
          {monthGrid(month).map((week, w) => (
            <div key={w} role="row" className="grid grid-cols-7">
              {week.map((day, d) =>
                day === null ? (
                  <span key={d} role="gridcell" />
                ) : (
                  <span key={day} role="gridcell">
                    <button
                      type="button"
                      data-day={day}
                      disabled={dayDisabled(day, today)}
                      tabIndex={day === tabDay ? 0 : -1}
                      aria-pressed={inRange(day)}
                      aria-label={dayText(day, locale)}
                      onClick={() => pick(day)}
                      onFocus={() => setFocused(day)}
                      className={`h-8 w-full rounded text-sm tabular-nums disabled:text-muted/40 ${
                        inRange(day) ? 'bg-accent text-white' : 'hover:bg-surface'
                      } ${day === today ? 'font-semibold' : ''}`}
                    >
                      {Number(day.slice(8))}
                    </button>
                  </span>
                ),
              )}
            </div>
          ))}
        </div>
        <p className="mt-2 text-xs text-muted" role="status">
          {first === null ? t('Pick the first day, then the last') : t('From {{day}}: now the last day', { day: dayText(first, locale) })}
        </p>
      </div>
    </div>
  );
}

// A button showing the period that opens the picker; the choice closes it.
export function PeriodPicker({ value, today, onChange }: { value: Period; today: string; onChange: (period: Period) => void }) {
  const t = useT();
  const i18n = usePageI18n();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const choose = (period: Period) => {
    setOpen(false);
    onChange(period);
  };
  return (
    <>
      <button
        ref={anchor}
        type="button"
        aria-expanded={open}
        aria-haspopup="dialog"
        onClick={() => setOpen((was) => !was)}
        className="inline-flex h-8 items-center gap-2 rounded-md border border-line bg-raised px-3 text-sm"
      >
        <CalendarDays size={14} className="text-muted" aria-hidden />
        {periodText(value, numberLocale(i18n.language), t)}
      </button>
      <Popover anchor={anchor} open={open} onClose={() => setOpen(false)} width={PERIOD_POPUP_WIDTH} label={t('Period')}>
        <PeriodPanel value={value} today={today} onChange={choose} />
      </Popover>
    </>
  );
}
