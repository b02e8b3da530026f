// What an import shows over any page of the main window: the drop zone while files are dragged
// over it, the progress card while an import runs, and the dialog of an import that could not run.
import { FileWarning, Loader2, Upload } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button } from '../kit/Button';
import { Dialog, DialogClose } from '../kit/Dialog';
import { coreSentence } from '../shell/coreSentences';
import type { ImportRun, ImportState } from './importRun';
import { dropZoneText, progressLine, progressPercent } from './importRules';

export function ImportOverlays({ run, state }: { run: ImportRun; state: ImportState }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const zone = state.dragging ? dropZoneText(state.busy, state.dragging.importable, t) : null;
  const percent = progressPercent(state.progress);
  return (
    <>
      {zone && (
        <div
          className="pointer-events-none fixed inset-0 z-50 flex items-center justify-center bg-surface/80 p-8"
          data-drop-zone={zone.muted ? 'muted' : 'ready'}
        >
          <div
            className={`flex max-w-lg flex-col items-center gap-3 rounded-2xl border-2 border-dashed p-10 text-center ${zone.muted ? 'border-line text-muted' : 'border-accent text-ink'}`}
          >
            {zone.muted ? <FileWarning size={40} aria-hidden /> : <Upload size={40} className="text-accent" aria-hidden />}
            <p className="text-lg font-semibold">{zone.title}</p>
            <p className="text-sm text-muted">{zone.detail}</p>
          </div>
        </div>
      )}
      {state.running && (
        <section
          aria-label={t('Import')}
          className="fixed bottom-6 right-6 z-40 w-80 rounded-xl border border-line bg-surface p-4 shadow-xl"
          data-import-card=""
        >
          <div className="flex items-center gap-2">
            <Loader2 size={16} className="animate-spin text-accent" aria-hidden />
            <h2 className="flex-1 text-sm font-semibold">{state.cancelling ? t('Stopping…') : t('Importing')}</h2>
          </div>
          <p className="mt-2 text-sm text-muted" aria-live="polite">
            {progressLine(state.progress, locale, t)}
          </p>
          <div
            role="progressbar"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={percent}
            className="mt-3 h-1.5 overflow-hidden rounded-full bg-line"
          >
            <div className="h-full bg-accent transition-[width]" style={{ width: `${percent}%` }} />
          </div>
          <div className="mt-3 flex justify-end">
            <Button variant="secondary" size="sm" disabled={state.cancelling} onClick={() => run.cancel()}>
              {t('Cancel')}
            </Button>
          </div>
        </section>
      )}
      {state.failure !== null && (
        <Dialog title={t('The import could not run')} width="sm" onDismiss={() => run.clearReport()}>
          <p className="text-sm">{coreSentence(state.failure, t)}</p>
          <DialogClose onClose={() => run.clearReport()} />
        </Dialog>
      )}
    </>
  );
}
