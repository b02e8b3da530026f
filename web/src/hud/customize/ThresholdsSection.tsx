// The form's colour thresholds: the table size whose thresholds are edited, the status line when
// choosing it switched the statistics above to its class, and the editor of that size.
import { useT } from '../../i18n';
import { LinkButton } from '../../kit/Button';
import { tableSizeLabel } from '../geometry';
import { hudForTable, setSizeBands } from '../settings';
import { statOrderOf, TABLE_CLASSES, usualBandsFor } from '../stats';
import { FormSection } from './FormSection';
import type { HudSettingsFormProps } from './HudSettingsForm';
import { ThresholdsEditor } from './ThresholdsEditor';

const SIZES = [2, 3, 4, 5, 6, 7, 8, 9, 10];

export function ThresholdsSection(props: HudSettingsFormProps) {
  const t = useT();
  const { settings } = props;
  const ownSizes = SIZES.filter((s) => Object.keys(settings.statBandsBySize[String(s)] ?? {}).length > 0);
  return (
    <FormSection
      title={t('Color thresholds')}
      summary={ownSizes.length === 0 ? t('Usual') : t('Your own at {{sizes}}', { sizes: ownSizes.map(tableSizeLabel).join(', ') })}
    >
      <ThresholdsBody {...props} />
    </FormSection>
  );
}

export function ThresholdsBody(props: HudSettingsFormProps) {
  const t = useT();
  const { settings, onChange, host } = props;
  const size = host.bandsSize;
  const atSize = hudForTable(settings, size);
  const keys = statOrderOf(atSize.visibleStats, atSize.customStats);
  const group = host.forTables === 'all' ? null : TABLE_CLASSES.find(([c]) => c === host.forTables)?.[2];
  const usualName = t('the usual at {{size}} tables', { size: tableSizeLabel(size) });
  return (
    <>
      <div className="flex flex-col gap-1.5">
        <label className="flex items-center gap-2 text-sm">
          <span className="font-medium">{t('Table size')}</span>
          <select
            aria-label={t('Table size')}
            value={size}
            className="h-8 rounded-md border border-line bg-raised px-2"
            onChange={(event) => props.onBandsSize(Number(event.target.value))}
          >
            {SIZES.map((s) => (
              <option key={s} value={s}>
                {tableSizeLabel(s)}
              </option>
            ))}
          </select>
        </label>
        {host.followed && group && (
          <p className="text-sm" data-followed-status="">
            {t('The stats above now change for {{tables}} only.', { tables: t(group) })}{' '}
            <LinkButton onClick={() => props.onForTables('all')}>{t('Back to all tables')}</LinkButton>
          </p>
        )}
      </div>
      <ThresholdsEditor
        size={size}
        keys={keys}
        own={settings.statBandsBySize[String(size)] ?? {}}
        usual={usualBandsFor(size)}
        usualName={usualName}
        settings={settings}
        sampleChoice={props.sampleChoice}
        onChange={(own) => onChange(setSizeBands(settings, size, own))}
      />
    </>
  );
}
