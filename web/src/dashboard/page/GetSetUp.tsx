// "Get set up": while some set-up step is not done, the steps with a done or open mark, the
// count of those done over a progress bar, and for each open step its text and a button to the
// step's page ("Start" for the first, "Open" for the others).
import { CheckCircle2, Circle } from 'lucide-react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import type { SetupStep } from '../../shell/dashboardInputs';

export function GetSetUp({ steps, onGo }: { steps: readonly SetupStep[]; onGo: (target: string) => void }) {
  const t = useT();
  if (steps.every((step) => step.done)) return null;
  const done = steps.filter((step) => step.done).length;
  const first = steps.find((step) => !step.done);
  return (
    <section className="rounded-xl border border-line bg-raised p-4" aria-labelledby="dashboard-setup" data-get-set-up="">
      <div className="mb-3 flex items-center justify-between gap-3">
        <h2 id="dashboard-setup" className="text-sm font-semibold">
          {t('Get set up')}
        </h2>
        <span className="text-xs text-muted">{t('{{done}} of {{total}} done', { done, total: steps.length })}</span>
      </div>
      <div className="mb-4 h-1.5 overflow-hidden rounded-full bg-line" role="presentation">
        <div className="h-full rounded-full bg-accent" style={{ width: `${(done / steps.length) * 100}%` }} />
      </div>
      <ol className="space-y-3">
        {steps.map((step) => (
          <li key={step.id} className="flex items-start gap-3" data-setup-step={step.id} data-done={step.done}>
            {step.done ? (
              <CheckCircle2 size={18} className="mt-0.5 shrink-0 text-positive" aria-hidden />
            ) : (
              <Circle size={18} className="mt-0.5 shrink-0 text-muted" aria-hidden />
            )}
            <div className="min-w-0 flex-1">
              <p className={`text-sm font-medium ${step.done ? 'text-muted' : ''}`}>
                {t(step.title, step.values)}
                {step.done && <span className="sr-only"> {t('(done)')}</span>}
              </p>
              {!step.done && (
                <p className="text-sm text-muted">{[step.text && t(step.text), step.help && t(step.help)].filter(Boolean).join(' ')}</p>
              )}
            </div>
            {!step.done && (
              <Button size="sm" variant={step === first ? 'primary' : 'secondary'} onClick={() => onGo(step.target)}>
                {step === first ? t('Start') : t('Open')}
              </Button>
            )}
          </li>
        ))}
      </ol>
    </section>
  );
}
