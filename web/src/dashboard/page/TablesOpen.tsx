// "Tables open": with two or more tables followed, a tile per table with the site, title and
// table number, the user's stack in big blinds in the colour of its depth, the level and the
// blinds, and a footer of seat dots with the seats taken and the footer line.
import { useTranslation } from 'react-i18next';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Tooltip } from '../../kit/Tooltip';
import { SiteBadge } from '../../settings/SiteBadge';
import { DEPTH_TONES, tableTexts, type LiveTable } from '../../shell/openTables';

function TableTile({ table }: { table: LiveTable }) {
  const t = useT();
  const { i18n } = useTranslation();
  const texts = tableTexts(table, numberLocale(i18n.language), t);
  return (
    <li className="flex flex-col gap-3 rounded-lg border border-line bg-surface p-3" data-table-tile={table.site}>
      <div className="flex items-start gap-2">
        <SiteBadge site={table.site} />
        <div className="min-w-0 flex-1">
          <p className="truncate text-sm font-semibold" title={texts.site}>
            {texts.title}
          </p>
          {texts.table && <p className="truncate text-xs text-muted">{texts.table}</p>}
        </div>
        <p className="shrink-0 text-right text-xs text-muted">{texts.blinds}</p>
      </div>
      <Tooltip content={t('Your stack')}>
        <div>
          <p
            className={`text-lg font-semibold tabular-nums ${texts.depth ? DEPTH_TONES[texts.depth] : ''}`}
            data-stack-depth={texts.depth ?? ''}
          >
            {texts.stack ?? '–'}
          </p>
          {texts.chips && <p className="text-xs text-muted">{texts.chips}</p>}
        </div>
      </Tooltip>
      <div className="flex items-center justify-between gap-2 border-t border-line pt-2 text-xs text-muted">
        <span className="flex items-center gap-1" role="img" aria-label={texts.seats} title={texts.seats}>
          {Array.from({ length: table.seats }, (_, seat) => (
            <span key={seat} aria-hidden className={`h-2 w-2 rounded-full ${seat < table.players ? 'bg-accent' : 'border border-line'}`} />
          ))}
        </span>
        <span className="truncate">{texts.footer}</span>
      </div>
    </li>
  );
}

export function TablesOpen({ tables }: { tables: readonly LiveTable[] }) {
  const t = useT();
  if (tables.length < 2) return null;
  return (
    <section className="rounded-xl border border-line bg-raised p-4" aria-label={t('Tables open')} data-tables-open={tables.length}>
      <h2 className="mb-3 text-sm font-semibold">{t('Tables open')}</h2>
      <ul className="grid gap-3 [grid-template-columns:repeat(auto-fill,minmax(19rem,1fr))]">
        {tables.map((table, index) => (
          <TableTile key={index} table={table} />
        ))}
      </ul>
    </section>
  );
}
