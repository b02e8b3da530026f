// The Players page's filter row: the poker site, the table size (with the user's hands at each
// once the first page is read), the minimum of hands, "Has a note", one round button per label
// (while labels are shown) and "Clear filters"; at the far right the count of players listed.
import { StickyNote } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { LabelDot, labelName, type PlayerLabels } from '../hud/labels';
import { tableSize } from '../format/money';
import { whole } from '../format/numbers';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { LinkButton } from '../kit/Button';
import { LabelledField, Select } from '../kit/Fields';
import { Segmented } from '../kit/Segmented';
import { ToggleButton } from '../kit/ToggleButton';
import { Tooltip } from '../kit/Tooltip';
import { seatOptions, TABLE_SIZES } from '../stats/seatOptions';
import { SiteSelect } from '../stats/SiteSelect';
import type { PlayersPageAnswer } from './playerRecords';
import { OPPONENT_SITES, type PlayersChoices } from './playersQuery';

export const MIN_HANDS = [0, 10, 50, 100, 500] as const;

export function PlayersFilters({
  choices,
  onChange,
  seats,
  onSeats,
  first,
  userSites,
  labels,
  labelsShown,
  clientOpen,
  filtersOn,
  onClear,
}: {
  choices: PlayersChoices;
  onChange: (patch: Partial<PlayersChoices>) => void;
  seats: number | null;
  onSeats: (seats: number | null) => void;
  // The first page of the list shown, for the counts.
  first: PlayersPageAnswer | null;
  userSites: readonly string[];
  labels: PlayerLabels | null;
  labelsShown: boolean;
  clientOpen: boolean;
  filtersOn: boolean;
  onClear: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const sizes = first ? seatOptions(first.handsBySeats, locale, t) : null;
  const everyone = first?.shelves.everyone ?? 0;
  return (
    <div className="flex flex-wrap items-end gap-4" data-players-filters="">
      <LabelledField label={t('Poker site')}>
        <SiteSelect
          sites={userSites.filter((site) => OPPONENT_SITES.includes(site))}
          value={choices.site}
          onChange={(site) => onChange({ site })}
        />
      </LabelledField>
      <LabelledField label={t('Table size')}>
        <Select
          label={t('Table size')}
          size="sm"
          value={seats === null ? 'all' : String(seats)}
          onChange={(event) => onSeats(event.target.value === 'all' ? null : Number(event.target.value))}
          data-seats-filter=""
        >
          <option value="all">{sizes ? sizes.all : t('All tables')}</option>
          {(sizes?.sizes ?? TABLE_SIZES.map((n) => ({ seats: n, label: null }))).map((size) => (
            <option key={size.seats} value={size.seats}>
              {size.label ?? tableSize(size.seats, t)}
            </option>
          ))}
        </Select>
      </LabelledField>
      <LabelledField label={t('Hands at least')}>
        <Segmented<string>
          label={t('Hands at least')}
          size="sm"
          value={String(choices.minHands)}
          options={MIN_HANDS.map((n) => ({ value: String(n), label: n === 0 ? t('Any') : `${whole(n, locale)}+` }))}
          onChange={(value) => onChange({ minHands: Number(value) })}
        />
      </LabelledField>
      <ToggleButton
        size="sm"
        pressed={choices.withNote}
        onChange={(withNote) => onChange({ withNote })}
        icon={<StickyNote size={14} aria-hidden />}
      >
        {t('Has a note')}
      </ToggleButton>
      {clientOpen ? (
        <p className="self-center text-xs text-muted">{t('Labels are hidden while a poker client is open.')}</p>
      ) : (
        labelsShown &&
        labels &&
        labels.colors.length > 0 && (
          <div className="flex items-center gap-1 self-center" role="group" aria-label={t('Label')} data-label-filter="">
            {labels.colors.map((label) => {
              const chosen = choices.label === label.id;
              const name = labelName(label, t);
              return (
                <Tooltip key={label.id} content={t('Only {{label}}', { label: name })}>
                  <button
                    type="button"
                    aria-label={t('Only {{label}}', { label: name })}
                    aria-pressed={chosen}
                    className={`flex h-7 w-7 items-center justify-center rounded-full border ${chosen ? 'border-accent' : 'border-line'} ${
                      choices.label !== null && !chosen ? 'opacity-40' : ''
                    }`}
                    onClick={() => onChange({ label: chosen ? null : label.id })}
                    data-label-button={label.id}
                  >
                    <LabelDot label={label} size="medium" />
                  </button>
                </Tooltip>
              );
            })}
          </div>
        )
      )}
      {filtersOn && (
        <LinkButton className="self-center text-sm" onClick={onClear} data-clear-filters="">
          {t('Clear filters')}
        </LinkButton>
      )}
      {first && (
        <span className="ml-auto self-center text-sm tabular-nums text-muted" data-players-count="">
          {first.total === everyone
            ? t('{{count}} players', { count: first.total })
            : t('{{shown}} of {{all}}', { shown: whole(first.total, locale), all: whole(everyone, locale) })}
        </span>
      )}
    </div>
  );
}
