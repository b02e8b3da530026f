// The Import hands page: the report of the last import, the choice of files or folders, the
// imports done so far, and one site's data tools.
import { Upload } from 'lucide-react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { Settings, withDefaults } from '../query/settings';
import { confirmImportedName } from './confirmName';
import type { ImportRun, ImportState } from './importRun';
import { ImportReportPanel } from './ImportReportPanel';
import { ImportsList } from './ImportsList';
import { readImportRows, readSiteCounts } from './importsList';
import { SiteDataTools } from './SiteDataTools';
import { useCommandAnswer } from './useCommandAnswer';

export function ImportPage({
  run,
  state,
  settings,
  onSettings,
  onShowImported,
  dataChanges,
  onDataChanged,
}: {
  run: ImportRun;
  state: ImportState;
  settings: Settings;
  onSettings: (settings: Settings) => void;
  onShowImported: (importId: number) => void;
  // Raised after an import is removed, a site deleted or read again.
  dataChanges: number;
  onDataChanged: () => void;
}) {
  const t = useT();
  const refresh = `${state.finished}|${dataChanges}|${settings.screenNames.join('\n')}`;
  const rowsAnswer = useCommandAnswer<unknown>('list_imports', refresh, 'Could not list the imports');
  const countsAnswer = useCommandAnswer<unknown>('hands_by_site', refresh, 'Could not count the hands of each site');
  const rows = rowsAnswer === undefined ? undefined : readImportRows(rowsAnswer);
  const counts = countsAnswer === undefined ? undefined : readSiteCounts(countsAnswer);
  const changed = onDataChanged;

  const pick = (folders: boolean) => {
    callCommand<string[] | null>('pick_hand_histories', { folders }).then(
      (paths) => {
        if (paths && paths.length > 0) void run.start(paths);
      },
      (error) => logFailure('Could not open the file picker', error),
    );
  };
  const confirmName = async (name: string) => {
    const saved = await confirmImportedName((command, args) => callCommand(command, args), name, state.report?.notYoursSites[name]);
    onSettings(withDefaults(saved));
    await run.again();
  };

  return (
    <div className="space-y-6">
      {state.report && (
        <ImportReportPanel
          report={state.report}
          onConfirmName={confirmName}
          onShowImported={(id) => {
            run.clearReport();
            onShowImported(id);
          }}
          onDone={() => run.clearReport()}
        />
      )}
      <div className="grid gap-6 lg:grid-cols-5">
        <section className="rounded-xl border border-line bg-raised p-5 lg:col-span-2">
          <Upload size={28} className="text-accent" aria-hidden />
          <h2 className="mt-3 text-lg font-semibold">{t('Bring in your hand histories')}</h2>
          <p className="mt-2 text-sm text-muted">
            {t(
              'PokerStars .txt files, .zip archives or whole folders of them. Choose them here, or drop them anywhere on this window. Only your own hands are kept.',
            )}
          </p>
          <div className="mt-4 flex flex-wrap gap-2">
            <Button variant="primary" disabled={state.running} onClick={() => pick(false)}>
              {t('Choose files')}
            </Button>
            <Button variant="secondary" disabled={state.running} onClick={() => pick(true)}>
              {t('Choose a folder')}
            </Button>
          </div>
        </section>
        <div className="space-y-6 lg:col-span-3">
          <section className="rounded-xl border border-line bg-raised p-5">
            <h2 className="mb-2 text-base font-semibold">{t('Imported hands')}</h2>
            <ImportsList rows={rows} timeZone={settings.timeZone} onRemoved={changed} />
          </section>
          <section className="rounded-xl border border-line bg-raised p-5">
            <h2 className="mb-2 text-base font-semibold">{t('A poker site’s data')}</h2>
            <SiteDataTools
              counts={counts}
              unreadSites={settings.unreadSites}
              onSettings={(next) => {
                onSettings(withDefaults(next));
                changed();
              }}
            />
          </section>
        </div>
      </div>
    </div>
  );
}
