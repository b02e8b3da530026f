// Pointing at a poker client's folder (`locate_site`) or a hand-history folder
// (`locate_hand_history`) for a site, from the Poker sites page or the set-up flow: "located"
// runs the site detection again at once; "refused" shows the dialog "That will not do" with
// the problem; "cancelled" does nothing; a failure is logged and its text shown in the same
// dialog.
import { useCallback, useState } from 'react';
import { useT } from '../i18n';
import { Dialog, DialogClose } from '../kit/Dialog';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { coreSentence } from './coreSentences';

export type Locating = 'client' | 'handHistory';

const COMMANDS: Record<Locating, string> = { client: 'locate_site', handHistory: 'locate_hand_history' };
const FAILURES: Record<Locating, string> = {
  client: 'Could not keep where the client is',
  handHistory: 'Could not keep where the hand history folder is',
};

// The problem to show for an answer, or none: `located` is told apart.
export function locateOutcome(answer: unknown): { kind: 'located' } | { kind: 'refused'; problem: string } | { kind: 'cancelled' } {
  const a = answer && typeof answer === 'object' ? (answer as Record<string, unknown>) : {};
  if (a.kind === 'located') return { kind: 'located' };
  if (a.kind === 'refused') return { kind: 'refused', problem: typeof a.problem === 'string' ? a.problem : '' };
  return { kind: 'cancelled' };
}

export function useLocating(onLocated: () => void) {
  const [refusal, setRefusal] = useState<string | null>(null);
  const locate = useCallback(
    (site: string, what: Locating) => {
      callCommand(COMMANDS[what], { site }).then(
        (answer) => {
          const outcome = locateOutcome(answer);
          if (outcome.kind === 'located') onLocated();
          else if (outcome.kind === 'refused') setRefusal(outcome.problem);
        },
        (error) => {
          logFailure(FAILURES[what], error);
          setRefusal(typeof error === 'string' ? error : String(error));
        },
      );
    },
    [onLocated],
  );
  return { locate, refusal, closeRefusal: () => setRefusal(null) };
}

export function RefusalDialog({ text, onClose }: { text: string; onClose: () => void }) {
  const t = useT();
  return (
    <Dialog title={t('That will not do')} width="sm" onDismiss={onClose}>
      <p className="text-sm text-muted" data-refusal="">
        {coreSentence(text, t)}
      </p>
      <DialogClose onClose={onClose} />
    </Dialog>
  );
}
