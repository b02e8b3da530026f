// The verdict of a value as a chip: a dot and the words, coloured by where the value falls.
import { useT } from '../i18n';
import { Verdict, VERDICT_WORDS, verdictFillClass, verdictTextClass } from './verdict';

export function VerdictChip({ verdict }: { verdict: Verdict }) {
  const t = useT();
  return (
    <span
      className={`inline-flex items-center gap-1.5 rounded-full border border-line px-2.5 py-0.5 text-xs font-medium ${verdictTextClass(verdict, 'mark')}`}
      data-verdict={verdict}
    >
      <span className={`h-2 w-2 rounded-full ${verdictFillClass(verdict)}`} />
      {t(VERDICT_WORDS[verdict])}
    </span>
  );
}
