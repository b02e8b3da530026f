// A catalogue table of poker sites and what their rules allow: a header row with a tooltip on
// every column, one row per entry with its facts as icons, and the entry's markets, note and
// status (with the facts of the columns too narrow to show) in the row once opened. The
// "Review" and "Import" columns show only on a table wide enough for them.
import { Check, ChevronDown, ChevronRight, Minus, MinusCircle } from 'lucide-react';
import { Fragment, useLayoutEffect, useRef, useState } from 'react';
import type { RuleFact, RuleFacts } from '../../hud/siteRules';
import { useT } from '../../i18n';
import { Tooltip } from '../../kit/Tooltip';
import { factColumns, factOf, FACT_WORDS, SITE_COLUMN, type CatalogueColumn } from './catalogueRules';

export interface CatalogueRow {
  key: string;
  name: string;
  markets: string;
  facts: RuleFacts | null;
  note: string;
  status: string | null;
  last: string;
}

function FactIcon({ fact, column }: { fact: RuleFact; column: CatalogueColumn }) {
  const t = useT();
  const word = t(FACT_WORDS[fact]);
  const label = `${t(column.label)}: ${word}`;
  const icon =
    fact === 'yes' ? (
      <Check size={16} className="text-emerald-600 dark:text-emerald-400" />
    ) : fact === 'partly' ? (
      <MinusCircle size={16} className="text-amber-600 dark:text-amber-400" />
    ) : (
      <Minus size={16} className="text-muted" />
    );
  return (
    <Tooltip content={label}>
      <span role="img" aria-label={label} tabIndex={0} data-fact={fact}>
        {icon}
      </span>
    </Tooltip>
  );
}

function remOf(pixels: number): number {
  const root = Number.parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  return pixels / root;
}

export function SiteCatalogue({ id, rows, lastColumn }: { id: string; rows: readonly CatalogueRow[]; lastColumn: CatalogueColumn }) {
  const t = useT();
  const box = useRef<HTMLDivElement>(null);
  const [widthRem, setWidthRem] = useState(64);
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const measure = () => setWidthRem(remOf(element.clientWidth));
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const { shown, hidden } = factColumns(widthRem);
  const columns = [SITE_COLUMN, ...shown, lastColumn];
  const toggle = (key: string) =>
    setOpen((keys) => {
      const next = new Set(keys);
      if (!next.delete(key)) next.add(key);
      return next;
    });

  return (
    <div ref={box} className="overflow-hidden rounded-xl border border-line" data-catalogue={id} data-columns={columns.length}>
      <table className="w-full text-left text-sm">
        <thead className="bg-raised text-xs text-muted">
          <tr>
            {columns.map((column) => (
              <th key={column.id} scope="col" className="px-3 py-2 font-semibold">
                <Tooltip content={t(column.tooltip)}>
                  <span tabIndex={0}>{t(column.label)}</span>
                </Tooltip>
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const isOpen = open.has(row.key);
            return (
              <Fragment key={row.key}>
                <tr className="border-t border-line">
                  <td className="px-3 py-2">
                    <button
                      type="button"
                      aria-expanded={isOpen}
                      className="flex items-center gap-1 text-left font-medium"
                      onClick={() => toggle(row.key)}
                    >
                      {isOpen ? <ChevronDown size={14} aria-hidden /> : <ChevronRight size={14} aria-hidden />}
                      {row.name}
                    </button>
                  </td>
                  {shown.map((column) => {
                    const fact = factOf(row.facts, column);
                    return (
                      <td key={column.id} className="px-3 py-2">
                        {fact ? <FactIcon fact={fact} column={column} /> : '–'}
                      </td>
                    );
                  })}
                  <td className="px-3 py-2 text-muted">{row.last}</td>
                </tr>
                {isOpen && (
                  <tr className="bg-surface" data-catalogue-details={row.key}>
                    <td colSpan={columns.length} className="space-y-1 px-3 pb-3 pt-1 text-sm">
                      <p className="text-muted">{row.markets}</p>
                      <p>{row.note}</p>
                      {row.status && <p className="text-muted">{row.status}</p>}
                      {hidden.map((column) => {
                        const fact = factOf(row.facts, column);
                        return (
                          fact && (
                            <p key={column.id} className="text-xs text-muted">
                              {t(column.label)}: {t(FACT_WORDS[fact])}
                            </p>
                          )
                        );
                      })}
                    </td>
                  </tr>
                )}
              </Fragment>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
