// What the last import did: its title, its lines (each with a "Why?" where it has one), a row
// for each name whose hands were not kept, and the ways on.
import { Check } from 'lucide-react';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { AccountRow } from '../accounts/AccountRow';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button, LinkButton } from '../kit/Button';
import { ImportReport, ReportLine, reportLines, reportTitle } from './importReport';

const TONES = { done: 'font-semibold text-ink', note: 'text-muted', warning: 'text-hot' } as const;

function Line({ line }: { line: ReportLine }) {
  const t = useT();
  const [open, setOpen] = useState(false);
  return (
    <li className={`text-sm ${TONES[line.tone]}`} data-tone={line.tone}>
      <span className="inline-flex items-start gap-1.5">
        {line.tone === 'done' && <Check size={16} className="mt-0.5 shrink-0 text-accent" aria-hidden />}
        <span>
          {line.text}
          {line.why && (
            <>
              {' '}
              <LinkButton className="text-xs" aria-expanded={open} onClick={() => setOpen(!open)}>
                {t('Why?')}
              </LinkButton>
            </>
          )}
        </span>
      </span>
      {open && line.why && <p className="mt-1 text-xs font-normal text-muted">{line.why}</p>}
    </li>
  );
}

export function ImportReportPanel({
  report,
  onConfirmName,
  onShowImported,
  onDone,
}: {
  report: ImportReport;
  onConfirmName: (name: string) => Promise<unknown>;
  onShowImported: (importId: number) => void;
  onDone: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const lines = reportLines(report, numberLocale(i18n.language), t);
  return (
    <section aria-label={t('What the import did')} className="rounded-xl border border-line bg-raised p-5" data-import-report="">
      <h2 className="text-lg font-semibold">{reportTitle(report, t)}</h2>
      <ul className="mt-3 space-y-1.5">
        {lines.map((line, i) => (
          <Line key={i} line={line} />
        ))}
      </ul>
      {report.notYoursPlayedBy.length > 0 && (
        <div className="mt-4 space-y-2 border-t border-line pt-4">
          {report.notYoursPlayedBy.map((name) => (
            <AccountRow key={name} name={name} onConfirm={onConfirmName} />
          ))}
        </div>
      )}
      <div className="mt-4 flex justify-end gap-2">
        {report.importId !== null && (
          <Button variant="secondary" size="sm" onClick={() => onShowImported(report.importId as number)}>
            {t('Show imported hands')}
          </Button>
        )}
        <Button variant="secondary" size="sm" onClick={onDone}>
          {t('Done')}
        </Button>
      </div>
    </section>
  );
}
