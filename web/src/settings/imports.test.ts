import fc from 'fast-check';
import i18next from 'i18next';
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { I18nextProvider, initReactI18next } from 'react-i18next';
import { describe, expect, it } from 'vitest';
import englishPlurals from '../i18n/english-plurals.json';
import { translationOptions } from '../i18n';
import { confirmImportedName } from './confirmName';
import { readImportReport, reportLines, reportTitle } from './importReport';
import { ImportReportPanel } from './ImportReportPanel';
import { ImportRun, type ImportPorts } from './importRun';
import { dropZoneText, importableCount, importedAtText, progressLine, progressPercent } from './importRules';

const english = i18next.createInstance();
await english.use(initReactI18next).init(translationOptions('en', {}));
const t = (key: string, values?: Record<string, unknown>) => String(english.t(key, values as never));
void englishPlurals;

describe('importable paths', () => {
  it.each([
    [['/hh/a.txt'], 1],
    [['/hh/notes.docx'], 0],
    [['/hh/PokerStars'], 1],
    [['C:\\hh\\HH20260301.TXT', 'C:\\hh\\all.Zip'], 2],
    [['/hh/.hidden'], 1],
    [['/hh/a.txt', '/hh/b.pdf', '/hh/folder.d/c'], 2],
    [[], 0],
  ])('%j: %d', (paths, count) => {
    expect(importableCount(paths)).toBe(count);
  });
});

describe('the drop zone', () => {
  it.each([
    [false, 3, 'Drop to import 3 items', false],
    [false, 1, 'Drop to import 1 item', false],
    [false, null, 'Drop to import', false],
    [false, 0, 'Only hand history .txt files, or .zip archives of them, can be imported', true],
    [true, 3, 'An import is already running', true],
  ] as const)('busy=%s importable=%s: %s', (busy, importable, title, muted) => {
    const text = dropZoneText(busy, importable, t);
    expect(text.title).toBe(title);
    expect(text.muted).toBe(muted);
    expect(text.detail).toBe(
      busy
        ? 'Wait for it to finish, then drop them again.'
        : 'PokerStars .txt files, .zip archives or whole folders of them. Only your own hands are kept.',
    );
  });
});

describe('the progress card', () => {
  it('says what it reads, with the numbers in the language’s form', () => {
    expect(progressLine(null, 'en-US', t)).toBe('Looking for hand histories…');
    expect(progressLine({ filesDone: 2, filesTotal: 1200, imported: 1 }, 'en-US', t)).toBe('Reading 2 of 1,200 files · 1 hand');
    expect(progressPercent({ filesDone: 1, filesTotal: 3, imported: 0 })).toBe(33);
    expect(progressPercent({ filesDone: 0, filesTotal: 0, imported: 0 })).toBe(0);
  });
});

describe('the time of an import', () => {
  it('reads the stored text as UTC and shows it in the user’s zone', () => {
    expect(importedAtText('2026-03-07 23:30:00', 'en-US', 'Europe/Madrid')).toBe('Mar 8, 2026, 12:30 AM');
    expect(importedAtText('2026-03-07 23:30:00', 'en-US', 'America/New_York')).toBe('Mar 7, 2026, 6:30 PM');
    expect(importedAtText('yesterday', 'en-US', 'UTC')).toBe('yesterday');
  });
});

const EMPTY = readImportReport({});

describe('the report', () => {
  it.each([
    [{ cancelled: true, imported: 4 }, 'Import stopped'],
    [{ imported: 4 }, 'Import finished'],
    [{ summaries: 2 }, 'Import finished'],
    [{ notYours: 3 }, 'No hands of yours found'],
    [{ notYours: 3, duplicates: 1 }, 'Nothing new imported'],
    [{}, 'Nothing new imported'],
  ])('%j is titled %s', (report, title) => {
    expect(reportTitle(readImportReport(report), t)).toBe(title);
  });

  it.each([
    [{}, ['note: No hand history files were found there.']],
    [{ imported: 1200, duplicates: 5 }, ['done: 1,200 hands imported', 'note: 5 were already in your library (skipped)']],
    [{ duplicates: 1 }, ['note: 1 hand was already in your library']],
    [{ duplicates: 3 }, ['note: All 3 hands were already in your library']],
    [
      { notYours: 7, notYoursPlayedBy: ['ann', 'bob', 'cy', 'dee', 'eve'] },
      ['warning: 7 hands were played by ann, bob, cy and 2 more, not one of your accounts (not kept)'],
    ],
    [{ notYours: 1 }, ['warning: 1 hand was not played by one of your accounts (not kept)']],
    [
      {
        refused: [
          { file: 'a.txt', line: 'x', reason: 'y' },
          { file: 'a.txt', line: 'z', reason: 'y' },
        ],
        summariesSkipped: 1,
      },
      ['note: 1 tournament summary left out', 'warning: 2 hands could not be read yet'],
    ],
    [
      {
        skipped: [
          { file: 'a.docx', why: 'notHandHistory' },
          { file: 'b.txt', why: 'otherLanguage' },
          { file: 'c.zip', why: 'tooBig' },
          { file: 'd.txt', why: 'clientOpen' },
          { file: 'e.txt', why: 'unreadable' },
        ],
        tooManyFiles: true,
        cancelled: true,
      },
      [
        'note: 1 file was not a PokerStars hand history: a.docx',
        'warning: 1 file was a PokerStars hand history in another language: b.txt',
        'note: 1 file was too big (over 50 MB): c.zip',
        'warning: 1 file was passed over while Party Poker was open: d.txt',
        'note: 1 file could not be opened: e.txt',
        'warning: Only the first 20,000 files were read. Import the rest on their own.',
        'note: Stopped before the end. Hands imported by then are kept.',
      ],
    ],
  ])('%j has its lines in order', (report, lines) => {
    expect(reportLines(readImportReport(report), 'en-US', t).map((line) => `${line.tone}: ${line.text}`)).toEqual(lines);
  });

  it('explains the refused hands with their distinct files', () => {
    const [line] = reportLines(
      readImportReport({ refused: [1, 2, 3, 4, 5].map((n) => ({ file: `f${n % 4}.txt`, line: '', reason: '' })) }),
      'en-US',
      t,
    );
    expect(line.why).toMatch(/In: f1\.txt, f2\.txt, f3\.txt and 1 more\.$/);
  });

  it('reads a file or reason that is an object, whatever it holds, as empty', () => {
    const report = readImportReport({ skipped: [{ file: { toString: 0 }, why: '' }], refused: [{ file: 7, line: 12, reason: {} }] });
    expect(report.skipped).toEqual([{ file: '', why: '' }]);
    expect(report.refused).toEqual([{ file: '7', line: '12', reason: '' }]);
  });

  it('renders from any answer at all', () => {
    fc.assert(
      fc.property(
        fc.oneof(
          fc.anything(),
          fc.record({
            imported: fc.anything(),
            notYours: fc.integer(),
            notYoursPlayedBy: fc.array(fc.oneof(fc.string(), fc.integer())),
            notYoursSites: fc.anything(),
            refused: fc.array(fc.anything()),
            skipped: fc.array(fc.record({ file: fc.anything(), why: fc.string() })),
            importId: fc.anything(),
            cancelled: fc.anything(),
          }),
        ),
        (answer) => {
          const report = readImportReport(answer);
          const html = renderToStaticMarkup(
            createElement(
              I18nextProvider,
              { i18n: english },
              createElement(ImportReportPanel, { report, onConfirmName: async () => {}, onShowImported: () => {}, onDone: () => {} }),
            ),
          );
          expect(html).toContain(reportTitle(report, t));
        },
      ),
      { numRuns: 100 },
    );
    expect(EMPTY.importId).toBeNull();
    // Drawing a hundred reports takes a few seconds on a busy machine.
  }, 30_000);
});

describe('confirming a name the import did not keep', () => {
  it.each([
    [
      ['pokerstars', 'winamax'],
      ['pokerstars', 'winamax'],
    ],
    [[], [null]],
    [undefined, [null]],
  ])('with the sites %j adds the name for %j in turn', async (sites, asked) => {
    const calls: unknown[] = [];
    const saved = await confirmImportedName(
      async (command, args) => {
        calls.push(args.site);
        return { command, n: calls.length };
      },
      'Hero',
      sites,
    );
    expect(calls).toEqual(asked);
    expect(saved).toEqual({ command: 'add_screen_name', n: asked.length });
  });
});

// A fake core: `import_hands` waits until the test lets it answer.
function fakeImport() {
  const order: string[] = [];
  const handlers: ((payload: unknown) => void)[] = [];
  let answer: (value: unknown) => void = () => {};
  let fail: (error: unknown) => void = () => {};
  const shown: string[] = [];
  const ports: ImportPorts = {
    call: (command, args) => {
      order.push(`${command}${args ? ` ${JSON.stringify(args)}` : ''}`);
      if (command !== 'import_hands') return Promise.resolve(null);
      return new Promise((resolve, reject) => {
        answer = resolve;
        fail = reject;
      });
    },
    listen: async (event, handler) => {
      order.push(`listen ${event}`);
      handlers.push(handler);
      return () => order.push(`unlisten ${event}`);
    },
    log: (what) => order.push(`log ${what}`),
    showImportPage: () => shown.push('import'),
    notImportedText: 'The import could not run.',
  };
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return {
    ports,
    order,
    emit: (p: unknown) => handlers.forEach((h) => h(p)),
    answer: (v: unknown) => answer(v),
    fail: (e: unknown) => fail(e),
    shown,
    settle,
  };
}

describe('the window’s import', () => {
  it('listens before it asks, takes the progress and the report, and stops listening', async () => {
    const core = fakeImport();
    const run = new ImportRun(core.ports);
    const done = run.start(['/a.txt']);
    await core.settle();
    expect(core.order).toEqual(['listen import-progress', 'import_hands {"paths":["/a.txt"]}']);
    expect(run.snapshot()).toMatchObject({ running: true, busy: true, progress: null });
    core.emit({ filesDone: 1, filesTotal: 2, imported: 5 });
    expect(run.snapshot().progress).toEqual({ filesDone: 1, filesTotal: 2, imported: 5 });
    void run.start(['/b.txt']);
    run.cancel();
    core.answer({ imported: 5, importId: 3 });
    await done;
    expect(core.order.slice(2)).toEqual(['cancel_import', 'unlisten import-progress']);
    expect(run.snapshot()).toMatchObject({ running: false, busy: false, finished: 1, lastPaths: ['/a.txt'] });
    expect(run.snapshot().report?.importId).toBe(3);
  });

  it.each([
    ['An import is already running', 'An import is already running'],
    [new Error('channel closed'), 'The import could not run.'],
  ])('shows the failure %s as %s', async (error, shown) => {
    const core = fakeImport();
    const run = new ImportRun(core.ports);
    const done = run.start(['/a.txt']);
    await core.settle();
    core.fail(error);
    await done;
    expect(run.snapshot()).toMatchObject({ failure: shown, report: null, busy: false, finished: 1 });
    expect(core.order).toContain('log Import failed');
    run.clearReport();
    expect(run.snapshot().failure).toBeNull();
  });

  it('counts a drag, and starts on a drop unless busy, showing the Import hands page', async () => {
    const core = fakeImport();
    const run = new ImportRun(core.ports);
    run.drag({ type: 'enter', paths: ['/a.docx', '/folder'] });
    expect(run.snapshot().dragging).toEqual({ importable: 1 });
    run.drag({ type: 'over' });
    run.drag({ type: 'leave' });
    expect(run.snapshot().dragging).toBeNull();
    run.drag({ type: 'drop', paths: ['/a.docx'] });
    await core.settle();
    expect(core.shown).toEqual(['import']);
    run.drag({ type: 'drop', paths: ['/b.txt'] });
    await core.settle();
    expect(core.shown).toEqual(['import']);
    expect(core.order.filter((line) => line.startsWith('import_hands'))).toEqual(['import_hands {"paths":["/a.docx"]}']);
  });
});
