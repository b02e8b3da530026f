// The matrix's panel of the chosen hand: its numbers and the way to its hands, "Never dealt
// here." for a hand not in the answer, or how to choose one.
import { useTranslation } from 'react-i18next';
import { percent, signed, whole } from '../../format/numbers';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { MatrixResults, wonShare } from './matrixResults';

function Row({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex justify-between border-b border-line/60 py-1.5 text-sm last:border-0">
      <span className="text-muted">{label}</span>
      <span className="font-semibold tabular-nums">{value}</span>
    </div>
  );
}

export function HandDetail({ results, chosen, onShowHands }: { results: MatrixResults; chosen: string | null; onShowHands: () => void }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const result = chosen ? results.get(chosen) : undefined;
  return (
    <section className="flex flex-col gap-3 rounded-lg border border-line bg-raised p-4" data-hand-detail={chosen ?? ''}>
      <h2 className="text-lg font-semibold">{chosen ?? t('Pick a starting hand')}</h2>
      {chosen === null ? (
        <p className="text-sm text-muted">{t('Click a hand in the matrix for its numbers and its hands.')}</p>
      ) : !result ? (
        <p className="text-sm text-muted">{t('Never dealt here.')}</p>
      ) : (
        <>
          <div className="flex flex-col">
            <Row label={t('Times dealt')} value={whole(result.dealt, locale)} />
            <Row label={t('Won')} value={percent(wonShare(result), locale)} />
            <Row label={t('Net')} value={`${signed(result.netBb, locale, 1)} bb`} />
            <Row label={t('Per hand')} value={`${signed(result.netBb / result.dealt, locale, 1)} bb`} />
          </div>
          <Button variant="primary" onClick={onShowHands}>
            {t('Show these hands')}
          </Button>
        </>
      )}
    </section>
  );
}
