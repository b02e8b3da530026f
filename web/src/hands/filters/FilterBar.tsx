// The filter bar above a hand list (variant "hands": the Hands page, an open session) or the
// Sessions page's list (variant "sessions"). It edits the filter record the page sends as it
// is: the Game switch, the cards box (hands), one chip per filter (those away from their
// defaults in the bar, the others behind "More filters"), the fixed scopes other pages set
// (hands), and "Clear" while the filter is not cleared.
import { useRef, useState } from 'react';
import { SlidersHorizontal, X } from 'lucide-react';
import type { Period } from '../../format/period';
import { usePageI18n, useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { Popover } from '../../kit/Popover';
import { Segmented } from '../../kit/Segmented';
import { CardsBox } from './CardsBox';
import { ChipButton, ChipFrame } from './ChipFrame';
import { choose, handChips, scopeChips, sessionChips, withoutScope, type BarContext, type ChipKey, type FilterChip } from './filterChips';
import {
  emptyHandFilter,
  emptySessionFilter,
  gameSwitchShown,
  HAND_FILTER_DEFAULTS,
  isCleared,
  SESSION_FILTER_DEFAULTS,
  withGame,
  type Game,
  type HandFilter,
  type SessionFilter,
} from './filterRules';
import { OptionList } from './OptionList';
import { PERIOD_POPUP_WIDTH, PeriodPanel } from './PeriodPicker';

type Variant =
  | { variant: 'hands'; filter: HandFilter; onChange: (filter: HandFilter) => void }
  | { variant: 'sessions'; filter: SessionFilter; onChange: (filter: SessionFilter) => void };

export type FilterBarProps = Variant &
  Omit<BarContext, 'locale'> & {
    // The page clock's day: no later day can be picked.
    today: string;
  };

export function FilterBar(props: FilterBarProps) {
  const t = useT();
  const i18n = usePageI18n();
  const [moreOpen, setMoreOpen] = useState(false);
  const context: BarContext = { ...props, locale: numberLocale(i18n.language) };
  // Both variants change their own record; the rules work on either.
  const filter = props.filter as HandFilter & SessionFilter;
  const change = (next: HandFilter | SessionFilter) => (props.onChange as (f: HandFilter | SessionFilter) => void)(next);
  const chips = props.variant === 'hands' ? handChips(props.filter, context, t) : sessionChips(props.filter, context, t);
  const scopes = props.variant === 'hands' ? scopeChips(props.filter, props.tournamentTitle, t) : [];
  const cleared =
    props.variant === 'hands' ? isCleared(props.filter, HAND_FILTER_DEFAULTS) : isCleared(props.filter, SESSION_FILTER_DEFAULTS);
  const set = chips.filter((chip) => chip.value !== null);
  const resting = chips.filter((chip) => chip.value === null);
  const setGame = (game: Game) => change(withGame(filter, game === filter.game ? 'all' : game));
  const chipChange = (key: ChipKey, value: string | Period | null) => change(choose(props.filter, key, value));

  const chip = (c: FilterChip) => <BarChip key={c.key} chip={c} period={filter.period} today={props.today} onChoose={chipChange} />;
  return (
    <div className="flex flex-col gap-2" data-filter-bar={props.variant}>
      <div className="flex flex-wrap items-center gap-2">
        {gameSwitchShown(props.showGame ?? false, filter) && (
          <Segmented
            label={t('Game')}
            size="sm"
            value={filter.game}
            onChange={setGame}
            options={[
              { value: 'cash', label: t('Cash games') },
              { value: 'tournament', label: t('Tournaments') },
            ]}
          />
        )}
        {props.variant === 'hands' && (
          <CardsBox value={props.filter.heroCards} onChange={(heroCards) => props.onChange({ ...props.filter, heroCards })} />
        )}
        {set.map(chip)}
        {props.variant === 'hands' &&
          scopes.map((scope) => (
            <ChipFrame
              key={scope.key}
              chipKey={scope.key}
              name={scope.text}
              removable
              removeTitle={scope.title}
              onRemove={() => props.onChange(withoutScope(props.filter, scope.key))}
            >
              <span className="inline-flex h-8 max-w-[22rem] items-center truncate px-3 text-sm font-medium">{scope.text}</span>
            </ChipFrame>
          ))}
        {resting.length > 0 && (
          <Button
            variant="ghost"
            size="sm"
            aria-expanded={moreOpen}
            icon={<SlidersHorizontal size={14} aria-hidden />}
            onClick={() => setMoreOpen((open) => !open)}
            data-more-filters
          >
            {t('More filters')}
          </Button>
        )}
        {!cleared && (
          <Button
            variant="ghost"
            size="sm"
            icon={<X size={14} aria-hidden />}
            onClick={() => change(props.variant === 'hands' ? emptyHandFilter() : emptySessionFilter())}
            data-clear-filters
          >
            {t('Clear')}
          </Button>
        )}
      </div>
      {moreOpen && resting.length > 0 && (
        <div className="flex flex-wrap items-center gap-2" data-more-filters-row>
          {resting.map(chip)}
        </div>
      )}
    </div>
  );
}

function BarChip({
  chip,
  period,
  today,
  onChoose,
}: {
  chip: FilterChip;
  period: Period;
  today: string;
  onChoose: (key: ChipKey, value: string | Period | null) => void;
}) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const name = t(chip.name);
  const pick = (value: string | Period | null) => {
    setOpen(false);
    onChoose(chip.key, value);
  };
  return (
    <ChipFrame chipKey={chip.key} name={name} removable={chip.value !== null} onRemove={() => pick(null)}>
      <ChipButton ref={anchor} name={name} value={chip.value} open={open} onClick={() => setOpen((was) => !was)} />
      <Popover
        anchor={anchor}
        open={open}
        onClose={() => setOpen(false)}
        width={chip.key === 'period' ? PERIOD_POPUP_WIDTH : 240}
        label={name}
      >
        {chip.key === 'period' ? (
          <PeriodPanel value={period} today={today} onChange={pick} />
        ) : (
          <OptionList options={chip.options} value={chip.chosen} search={chip.search} label={name} onChoose={pick} />
        )}
      </Popover>
    </ChipFrame>
  );
}
