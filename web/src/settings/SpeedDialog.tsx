// "Is Tarvo HUD lagging?": how many hands it holds, where that sits on a gauge of three levels,
// and what helps.
import { useTranslation } from 'react-i18next';
import { whole } from '../format/numbers';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { msg } from '../i18n/msg';
import { LinkButton } from '../kit/Button';
import { Dialog, DialogClose } from '../kit/Dialog';
import { sizeText, type DataSummary } from './sizes';
import { markerPosition, SPEED_LABELS, speedLevel, type SpeedLevel } from './speed';

const LEVEL_TEXTS: Record<SpeedLevel, string> = {
  smooth: msg(
    'That is well within what Tarvo HUD handles smoothly: every page opens in a moment, and the HUD over your tables stays quick.',
  ),
  slower: msg(
    'That is a lot of hands: the Hands, Players and Statistics pages can take up to a second or two to open. The HUD over your tables stays quick.',
  ),
  heavy: msg(
    'That is a very big database: the Hands, Players and Statistics pages can take several seconds to open, and reading the whole folder several minutes. The HUD over your tables stays quick.',
  ),
};

export function SpeedDialog({
  summary,
  onClose,
  onOpenImport,
  onReportBug,
}: {
  summary: DataSummary | null;
  onClose: () => void;
  onOpenImport: () => void;
  onReportBug: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const hands = summary?.hands ?? null;
  const level = hands === null ? null : speedLevel(hands);
  const heading =
    summary === null
      ? t('Counting your hands…')
      : hands === null
        ? t('Your hands could not be counted.')
        : t('{{n}} hands in Tarvo HUD, taking {{size}} on disk.', {
            count: hands,
            n: whole(hands, locale),
            size: sizeText(summary.bytes, locale),
          });
  const busy = level === 'slower' || level === 'heavy';
  return (
    <Dialog title={t('Is Tarvo HUD lagging?')} width="md" onDismiss={onClose} closeButton>
      <p className="text-sm font-medium">{heading}</p>
      {hands !== null && (
        <div className="mt-4" data-speed-marker={markerPosition(hands).toFixed(4)}>
          <div className="relative flex h-2 overflow-hidden rounded-full">
            <span className="flex-1 bg-accent/60" />
            <span className="flex-1 bg-hot/60" />
            <span className="flex-1 bg-negative/60" />
          </div>
          <div className="relative h-3">
            <span className="absolute top-0 h-3 w-0.5 -translate-x-1/2 bg-ink" style={{ left: `${markerPosition(hands) * 100}%` }} />
          </div>
          <div className="flex text-xs text-muted">
            {(['smooth', 'slower', 'heavy'] as const).map((l) => (
              <span key={l} className={`flex-1 text-center ${l === level ? 'font-semibold text-ink' : ''}`}>
                {t(SPEED_LABELS[l])}
              </span>
            ))}
          </div>
        </div>
      )}
      {level && <p className="mt-4 text-sm">{t(LEVEL_TEXTS[level])}</p>}
      <h3 className="mt-4 text-sm font-semibold">{t('What helps')}</h3>
      <ul className="mt-2 list-disc space-y-1.5 pl-5 text-sm">
        {busy && (
          <>
            <li>
              {t(
                'Move hand history files you no longer need out of the poker client’s folder into one of your own: your hands stay in Tarvo HUD, and it has fewer files to look through while you play.',
              )}
            </li>
            <li>
              {t('Take out imports you no longer need, in Settings → Import hands: their hands leave Tarvo HUD.')}{' '}
              <LinkButton onClick={onOpenImport}>{t('Open Import hands')}</LinkButton>
            </li>
          </>
        )}
        <li>
          {t('A big import, and the first start after an update, keep Tarvo HUD busy for a few minutes: do them when you are not playing.')}
        </li>
        <li>{t('Keep 10 GB or more free on the disk: the database and its backups need room.')}</li>
        {!busy && (
          <li>
            {t('If it still lags, close other heavy apps, or tell us with Report a bug.')}{' '}
            <LinkButton onClick={onReportBug}>{t('Report a bug')}</LinkButton>
          </li>
        )}
      </ul>
      <DialogClose onClose={onClose} />
    </Dialog>
  );
}
