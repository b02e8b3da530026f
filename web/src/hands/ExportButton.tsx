// The Hands page's "Export as text" button (and the Sessions page's saves of hand histories):
// its label and title by the export rules, busy while the hands are read, then "Saved" or
// "Could not save" for 2,500 ms (nothing when the save dialog was closed).
import { useEffect, useState } from 'react';
import { FileDown } from 'lucide-react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { logFailure } from '../platform/logging';
import type { ButtonSentence, ExportButton as ExportLook } from './exportRules';

export const OUTCOME_SHOWN_MS = 2500;

type Outcome = 'saved' | 'failed' | null;

export function ExportButton({ look, onExport }: { look: ExportLook; onExport: () => Promise<boolean> }) {
  const t = useT();
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<{ kind: Outcome; at: number }>({ kind: null, at: 0 });
  useEffect(() => {
    if (outcome.kind === null) return;
    const timer = setTimeout(() => setOutcome({ kind: null, at: 0 }), OUTCOME_SHOWN_MS);
    return () => clearTimeout(timer);
  }, [outcome]);

  const run = () => {
    if (busy) return;
    setBusy(true);
    onExport().then(
      (saved) => {
        setBusy(false);
        if (saved) setOutcome({ kind: 'saved', at: Date.now() });
      },
      (error) => {
        logFailure('Could not save the file', error);
        setBusy(false);
        setOutcome({ kind: 'failed', at: Date.now() });
      },
    );
  };
  const say = ({ key, ...values }: ButtonSentence) => t(key, Object.keys(values).length > 0 ? values : undefined);
  const title = look.title.map(say).join(' ');
  const label = busy
    ? t('Exporting…')
    : outcome.kind === 'saved'
      ? t('Saved')
      : outcome.kind === 'failed'
        ? t('Could not save')
        : say(look.label);
  return (
    <Button
      size="sm"
      icon={<FileDown size={14} aria-hidden />}
      title={title}
      disabled={look.disabled || busy}
      onClick={run}
      className={outcome.kind === 'failed' ? 'text-negative' : ''}
      data-export={outcome.kind ?? (busy ? 'busy' : 'ready')}
    >
      <span role="status">{label}</span>
    </Button>
  );
}
