// The imports done so far as `list_imports` answers them; malformed rows are left out.
export interface ImportRow {
  id: number;
  importedAt: string;
  files: string[];
  hands: number;
}

export function readImportRows(value: unknown): ImportRow[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((row) => {
    if (!row || typeof row !== 'object') return [];
    const { id, importedAt, files, hands } = row as Record<string, unknown>;
    if (typeof id !== 'number') return [];
    return [
      {
        id,
        importedAt: typeof importedAt === 'string' ? importedAt : '',
        files: Array.isArray(files) ? files.filter((f): f is string => typeof f === 'string') : [],
        hands: typeof hands === 'number' ? hands : 0,
      },
    ];
  });
}

export interface SiteCount {
  site: string;
  hands: number;
}

export function readSiteCounts(value: unknown): SiteCount[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((row) =>
    row && typeof row === 'object' && typeof row.site === 'string' && typeof row.hands === 'number'
      ? [{ site: row.site, hands: row.hands }]
      : [],
  );
}
