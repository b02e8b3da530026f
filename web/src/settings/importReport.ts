// What an import did, as the Import hands page tells it: the report's title and its lines, each
// with a tone and an optional explanation. The report is the core's answer of `import_hands`;
// anything missing or malformed in it reads as nothing.
import { whole } from '../format/numbers';
import { msg } from '../i18n/msg';

type Translate = (key: string, values?: Record<string, unknown>) => string;

export type SkipReason = 'notHandHistory' | 'otherLanguage' | 'tooBig' | 'clientOpen' | 'unreadable';

export interface ImportReport {
  filesRead: number;
  imported: number;
  duplicates: number;
  notYours: number;
  notYoursPlayedBy: string[];
  notYoursSites: Record<string, string[]>;
  refused: { file: string; line: string; reason: string }[];
  summaries: number;
  summariesSkipped: number;
  skipped: { file: string; why: string }[];
  importId: number | null;
  cancelled: boolean;
  tooManyFiles: boolean;
}

const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0);
const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);
// A string, or a number written out; anything else (an object, whatever it holds) reads as empty.
const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');
const records = (value: unknown): Record<string, unknown>[] =>
  Array.isArray(value) ? value.filter((v): v is Record<string, unknown> => !!v && typeof v === 'object') : [];

export function readImportReport(value: unknown): ImportReport {
  const v = value && typeof value === 'object' ? (value as Record<string, unknown>) : {};
  const sites: Record<string, string[]> = {};
  if (v.notYoursSites && typeof v.notYoursSites === 'object' && !Array.isArray(v.notYoursSites))
    for (const [name, list] of Object.entries(v.notYoursSites)) sites[name] = texts(list);
  return {
    filesRead: count(v.filesRead),
    imported: count(v.imported),
    duplicates: count(v.duplicates),
    notYours: count(v.notYours),
    notYoursPlayedBy: texts(v.notYoursPlayedBy),
    notYoursSites: sites,
    refused: records(v.refused).map((r) => ({ file: text(r.file), line: text(r.line), reason: text(r.reason) })),
    summaries: count(v.summaries),
    summariesSkipped: count(v.summariesSkipped),
    skipped: records(v.skipped).map((s) => ({ file: text(s.file), why: text(s.why) })),
    importId: typeof v.importId === 'number' && Number.isSafeInteger(v.importId) ? v.importId : null,
    cancelled: v.cancelled === true,
    tooManyFiles: v.tooManyFiles === true,
  };
}

export function reportTitle(report: ImportReport, t: Translate): string {
  if (report.cancelled) return t('Import stopped');
  if (report.imported > 0 || report.summaries > 0) return t('Import finished');
  if (report.notYours > 0 && report.duplicates === 0) return t('No hands of yours found');
  return t('Nothing new imported');
}

// The first `shown` names joined by ", ", then "{{files}} and {{n}} more" for the rest.
export function shortList(names: readonly string[], t: Translate, shown = 3): string {
  const first = names.slice(0, shown).join(', ');
  const rest = names.length - shown;
  return rest > 0 ? t('{{files}} and {{n}} more', { files: first, n: rest, count: rest }) : first;
}

export type LineTone = 'done' | 'note' | 'warning';

export interface ReportLine {
  tone: LineTone;
  text: string;
  why?: string;
}

const NOT_YOURS_WHY = msg(
  'Tarvo HUD keeps only hands played by your own accounts, as PokerStars requires, and none of the ones you watched. If one of these accounts is yours, say so below and the files are imported again.',
);

export function reportLines(report: ImportReport, locale: string, t: Translate): ReportLine[] {
  const n = (value: number) => ({ count: value, n: whole(value, locale) });
  const lines: ReportLine[] = [];
  if (report.imported > 0) lines.push({ tone: 'done', text: t('{{n}} hands imported', n(report.imported)) });
  if (report.duplicates > 0)
    lines.push({
      tone: 'note',
      text:
        report.imported === 0
          ? t('All {{n}} hands were already in your library', n(report.duplicates))
          : t('{{n}} were already in your library (skipped)', n(report.duplicates)),
    });
  if (report.notYours > 0)
    lines.push({
      tone: 'warning',
      text:
        report.notYoursPlayedBy.length > 0
          ? t('{{n}} hands were played by {{players}}, not one of your accounts (not kept)', {
              ...n(report.notYours),
              players: shortList(report.notYoursPlayedBy, t),
            })
          : t('{{n}} hands were not played by one of your accounts (not kept)', n(report.notYours)),
      why: t(NOT_YOURS_WHY),
    });
  if (report.summaries > 0)
    lines.push({ tone: 'done', text: t('{{n}} tournament summaries read: names, places and prizes', n(report.summaries)) });
  if (report.summariesSkipped > 0)
    lines.push({
      tone: 'note',
      text: t('{{n}} tournament summaries left out', n(report.summariesSkipped)),
      why: t(
        'Tarvo HUD reads tournament summaries written in English, of tournaments that are over, played by your own accounts. Other summaries are left as they are; your hands still come in.',
      ),
    });
  if (report.refused.length > 0)
    lines.push({
      tone: 'warning',
      text: t('{{n}} hands could not be read yet', n(report.refused.length)),
      why: t(
        'Tarvo HUD only keeps hands it understands completely, so a stat is never wrong. These hands hold something it has not seen before; a later version will read them. In: {{files}}.',
        { files: shortList([...new Set(report.refused.map((r) => r.file))], t) },
      ),
    });
  const skipped = (why: SkipReason) => report.skipped.filter((s) => s.why === why).map((s) => s.file);
  const skipLine = (why: SkipReason, tone: LineTone, key: string, explanation?: string) => {
    const files = skipped(why);
    if (files.length === 0) return;
    lines.push({ tone, text: t(key, { ...n(files.length), files: shortList(files, t) }), ...(explanation ? { why: t(explanation) } : {}) });
  };
  skipLine('notHandHistory', 'note', msg('{{n}} files were not PokerStars hand histories: {{files}}'));
  skipLine(
    'otherLanguage',
    'warning',
    msg('{{n}} files were PokerStars hand histories in another language: {{files}}'),
    msg(
      'Tarvo HUD reads PokerStars hand histories written in English only. In PokerStars, open Settings, then Playing History, then Hand History, and have them saved in English (or switch PokerStars itself to English): the hands saved from then on come in.',
    ),
  );
  skipLine('tooBig', 'note', msg('{{n}} files were too big (over 50 MB): {{files}}'));
  skipLine(
    'clientOpen',
    'warning',
    msg('{{n}} files were passed over while Party Poker was open: {{files}}'),
    msg('Its rules leave your hands to study after play: close Party Poker, then import these files again.'),
  );
  skipLine('unreadable', 'note', msg('{{n}} files could not be opened: {{files}}'));
  if (report.tooManyFiles) lines.push({ tone: 'warning', text: t('Only the first 20,000 files were read. Import the rest on their own.') });
  if (report.cancelled) lines.push({ tone: 'note', text: t('Stopped before the end. Hands imported by then are kept.') });
  if (lines.length === 0) lines.push({ tone: 'note', text: t('No hand history files were found there.') });
  return lines;
}
