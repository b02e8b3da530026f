// The live status at the right of the Dashboard's header: a pill with a dot and a word, the
// table count and the open sites' names while live; hovering it then lists the first tables.
import { useTranslation } from 'react-i18next';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { PulsingDot } from '../../kit/PulsingDot';
import { Tooltip } from '../../kit/Tooltip';
import { DEPTH_TONES, tableTexts, type LiveTable } from '../../shell/openTables';
import { PILL_WORDS, pillTables, type Pill, type PillTone } from './liveStatus';

const DOT_TONES: Record<PillTone, string> = {
  positive: 'bg-positive',
  warm: 'bg-amber-500',
  accent: 'bg-accent',
  muted: 'bg-muted',
};

function TablesList({ tables }: { tables: readonly LiveTable[] }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const { shown, more } = pillTables(tables);
  return (
    <div className="w-72 space-y-2 text-left" data-pill-tables="">
      {shown.map((table, index) => {
        const texts = tableTexts(table, locale, t);
        return (
          <div key={index} className="space-y-0.5">
            <p className="truncate font-semibold">{[texts.site, texts.title, texts.table].filter(Boolean).join(' · ')}</p>
            <p className="truncate text-muted">{[texts.blinds, texts.seats].join(' · ')}</p>
            {texts.stack && (
              <p>
                <span className={`font-semibold ${texts.depth ? DEPTH_TONES[texts.depth] : ''}`}>{texts.stack}</span>
                {texts.chips && <span className="text-muted"> · {texts.chips}</span>}
              </p>
            )}
            <p className="truncate text-muted">{texts.footer}</p>
          </div>
        );
      })}
      {more > 0 && <p className="text-muted">+{more}</p>}
    </div>
  );
}

export function LivePill({ pill, tables, count }: { pill: Pill; tables: readonly LiveTable[]; count: number }) {
  const t = useT();
  const dot = `inline-block h-2 w-2 shrink-0 rounded-full ${DOT_TONES[pill.tone]}`;
  const after = [pill.word === 'Live' ? t('{{count}} tables', { count }) : null, ...pill.sites.map(siteName)].filter(Boolean).join(' · ');
  const body = (
    <span
      role="status"
      tabIndex={pill.word === 'Live' ? 0 : undefined}
      className="inline-flex h-8 items-center gap-2 rounded-full border border-line bg-raised px-3 text-sm"
      data-live-pill={pill.word}
    >
      {pill.pulse ? <PulsingDot className={dot} /> : <span className={dot} aria-hidden />}
      <span className="font-semibold">{t(PILL_WORDS[pill.word])}</span>
      {after && <span className="text-muted">{after}</span>}
    </span>
  );
  if (pill.word !== 'Live' || tables.length === 0) return body;
  return <Tooltip content={<TablesList tables={tables} />}>{body}</Tooltip>;
}
