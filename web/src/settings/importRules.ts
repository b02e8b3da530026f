// Rules of the main window's imports: which dropped paths can be imported, what the drop zone
// says, the progress line, and the time of an import as the imports list shows it.
import { dateFormat } from '../format/formatters';
import { whole } from '../format/numbers';

type Translate = (key: string, values?: Record<string, unknown>) => string;

// Paths whose last name has no extension (folders among them), or ".txt" or ".zip" in any case.
export function importableCount(paths: readonly string[]): number {
  return paths.filter((path) => {
    const name = path.split(/[/\\]/).pop() ?? '';
    const dot = name.lastIndexOf('.');
    if (dot <= 0) return true;
    const extension = name.slice(dot + 1).toLowerCase();
    return extension === 'txt' || extension === 'zip';
  }).length;
}

export interface DropZoneText {
  title: string;
  detail: string;
  muted: boolean;
}

// `importable`: the count of importable paths, or null when the paths are not known yet.
export function dropZoneText(busy: boolean, importable: number | null, t: Translate): DropZoneText {
  const detail = busy
    ? t('Wait for it to finish, then drop them again.')
    : t('PokerStars .txt files, .zip archives or whole folders of them. Only your own hands are kept.');
  if (busy) return { title: t('An import is already running'), detail, muted: true };
  if (importable === 0) return { title: t('Only hand history .txt files, or .zip archives of them, can be imported'), detail, muted: true };
  if (importable === null) return { title: t('Drop to import'), detail, muted: false };
  return { title: t('Drop to import {{count}} items', { count: importable }), detail, muted: false };
}

export interface ImportProgress {
  filesDone: number;
  filesTotal: number;
  imported: number;
}

export function progressLine(progress: ImportProgress | null, locale: string, t: Translate): string {
  if (!progress) return t('Looking for hand histories…');
  const files = t('Reading {{done}} of {{n}} files', {
    count: progress.filesTotal,
    done: whole(progress.filesDone, locale),
    n: whole(progress.filesTotal, locale),
  });
  return `${files} · ${t('{{n}} hands', { count: progress.imported, n: whole(progress.imported, locale) })}`;
}

// The share of files done, as a whole percentage (0 when no file was collected).
export function progressPercent(progress: ImportProgress | null): number {
  if (!progress || progress.filesTotal <= 0) return 0;
  return Math.round((Math.min(progress.filesDone, progress.filesTotal) / progress.filesTotal) * 100);
}

// `importedAt` is SQLite's UTC "2026-03-07 09:05:00"; shown in the user's zone, month short;
// a text that is not such a time is shown as it is.
export function importedAtText(importedAt: string, locale: string, zone: string): string {
  const match = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?/.exec(importedAt);
  if (!match) return importedAt;
  const [, y, mo, d, h, mi, s] = match;
  const ms = Date.UTC(Number(y), Number(mo) - 1, Number(d), Number(h), Number(mi), Number(s ?? 0));
  if (Number.isNaN(ms)) return importedAt;
  return dateFormat(locale, zone, { month: 'short', day: 'numeric', year: 'numeric', hour: 'numeric', minute: '2-digit' }).format(ms);
}
