// The replayer's settings panel: "Back to the defaults" and four folding sections, each with
// a one-line summary. Every change goes to the owner, which saves it. The panel closes on a
// press outside it (the header's Settings button closes it itself) and on Escape.
import { ReactNode, useEffect, useId, useRef, useState } from 'react';
import { ChevronDown, X } from 'lucide-react';
import { useT } from '../i18n';
import { Button, IconButton } from '../kit/Button';
import { Switch } from '../kit/Fields';
import {
  AMOUNT_UNITS,
  DECKS,
  DEFAULT_REPLAYER_SETTINGS,
  DESIGN_KINDS,
  designKindOf,
  designOfKind,
  FELT_COLORS,
  HOLE_CARD_STYLES,
  isDefaultReplayerSettings,
  isLinesDesign,
  LINES_DESIGNS,
  ownShapeOf,
  SPEEDS,
  TABLE_DESIGNS,
  TABLE_SHAPES,
  TableFelt,
  takesFelt,
  TIMELINES,
  useTableTheme,
  type Choice,
  type ReplayerSettings,
  type TableDesign,
} from '../table';
import { CARDS_MODE_CHOICES, speedLabel } from './cardsModes';
import { SETTINGS_PANEL_MARK } from './replayKeys';
import { pressClosesSettings } from './settingsPress';

export interface SettingsPanelProps {
  settings: ReplayerSettings;
  onChange: (next: ReplayerSettings) => void;
  onClose: () => void;
}

function Section({ title, summary, children }: { title: string; summary: string; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const id = useId();
  return (
    <section className="border-b border-line">
      <button
        type="button"
        aria-expanded={open}
        aria-controls={id}
        onClick={() => setOpen(!open)}
        className="flex w-full items-center gap-2 px-4 py-3 text-left"
      >
        <span className="flex-1">
          <span className="block text-sm font-semibold text-ink">{title}</span>
          <span className="block truncate text-xs text-muted">{summary}</span>
        </span>
        <ChevronDown size={16} className={`shrink-0 text-muted transition-transform ${open ? 'rotate-180' : ''}`} aria-hidden />
      </button>
      {open && (
        <div id={id} className="flex flex-col gap-4 px-4 pb-4">
          {children}
        </div>
      )}
    </section>
  );
}

// A labelled group of choices, each a radio button with an optional description.
function Choices<T extends string>({
  label,
  hint,
  choices,
  value,
  onPick,
  picture,
  plain = false,
}: {
  label: string;
  hint?: string;
  choices: readonly Choice<T>[];
  value: T;
  onPick: (value: T) => void;
  picture?: (value: T) => ReactNode;
  // The labels are notation (the speeds), shown as they stand.
  plain?: boolean;
}) {
  const t = useT();
  return (
    <div role="radiogroup" aria-label={label} className="flex flex-col gap-1">
      <span className="text-xs font-semibold uppercase tracking-wide text-muted">{label}</span>
      {choices.map((choice) => (
        <button
          key={choice.value}
          type="button"
          role="radio"
          aria-checked={choice.value === value}
          onClick={() => onPick(choice.value)}
          className={`flex items-center gap-3 rounded-md border px-2 py-1.5 text-left ${
            choice.value === value ? 'border-accent bg-accent/10' : 'border-line hover:border-muted'
          }`}
        >
          {picture?.(choice.value)}
          <span className="min-w-0 flex-1">
            <span className="block text-sm text-ink">{plain ? choice.label : t(choice.label)}</span>
            {choice.description && <span className="block text-xs text-muted">{t(choice.description)}</span>}
          </span>
        </button>
      ))}
      {hint && <span className="text-xs text-muted">{hint}</span>}
    </div>
  );
}

function DesignPicture({ design, settings }: { design: TableDesign; settings: ReplayerSettings }) {
  const theme = useTableTheme();
  const shape = ownShapeOf(design) ?? settings.shape;
  return (
    <span className="relative block h-9 w-16 shrink-0 overflow-hidden rounded" aria-hidden>
      <TableFelt design={design} felt={settings.felt} shape={shape} theme={theme} box={{ left: 0, top: 0, width: 64, height: 36 }} />
    </span>
  );
}

const label = (choices: readonly Choice<string>[], value: string) => choices.find((c) => c.value === value)?.label ?? value;

export function SettingsPanel({ settings, onChange, onClose }: SettingsPanelProps) {
  const t = useT();
  const panel = useRef<HTMLDivElement>(null);
  const set = (change: Partial<ReplayerSettings>) => onChange({ ...settings, ...change });
  const pickDesign = (table: TableDesign) => set({ table, shape: ownShapeOf(table) ?? settings.shape });

  useEffect(() => {
    const onPress = (event: MouseEvent) => {
      const target = event.target as Element | null;
      if (pressClosesSettings(target, !!panel.current?.contains(target))) onClose();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onClose();
    };
    // The press that opened the panel is over before this listens.
    const timer = setTimeout(() => document.addEventListener('mousedown', onPress), 0);
    document.addEventListener('keydown', onKey);
    return () => {
      clearTimeout(timer);
      document.removeEventListener('mousedown', onPress);
      document.removeEventListener('keydown', onKey);
    };
  }, [onClose]);

  const kind = designKindOf(settings.table);
  const tableSummary = [
    t(label(TABLE_DESIGNS, settings.table)),
    takesFelt(settings.table) ? t(label(FELT_COLORS, settings.felt)) : null,
    t(label(TABLE_SHAPES, settings.shape)),
  ]
    .filter(Boolean)
    .join(' · ');
  const cardsMode = CARDS_MODE_CHOICES.find((c) => c.value === settings.cards) ?? CARDS_MODE_CHOICES[0];
  const cardsSummary = [
    t(label(DECKS, settings.deck)),
    t(label(HOLE_CARD_STYLES, settings.holeCards)),
    t(cardsMode.label),
    t(label(AMOUNT_UNITS, settings.amounts)),
  ].join(' · ');
  const aroundSummary = settings.showHud
    ? settings.showActionLog
      ? t('HUDs and history')
      : t('HUDs only')
    : settings.showActionLog
      ? t('History only')
      : t('Nothing');
  const playingSummary = [t(label(TIMELINES, settings.timeline)), speedLabel(settings.speed), settings.autoplay ? t('plays at once') : null]
    .filter(Boolean)
    .join(' · ');

  return (
    <div
      ref={panel}
      {...{ [SETTINGS_PANEL_MARK]: '' }}
      role="region"
      aria-label={t('Replayer settings')}
      className="absolute inset-y-0 right-0 z-30 flex w-[22rem] flex-col border-l border-line bg-surface shadow-2xl"
    >
      <div className="flex items-center gap-2 border-b border-line px-4 py-3">
        <h2 className="flex-1 text-base font-semibold text-ink">{t('Replayer settings')}</h2>
        <IconButton label={t('Close')} icon={<X size={16} />} onClick={onClose} />
      </div>
      <div className="flex-1 overflow-y-auto">
        <div className="px-4 py-3">
          <Button size="sm" disabled={isDefaultReplayerSettings(settings)} onClick={() => onChange({ ...DEFAULT_REPLAYER_SETTINGS })}>
            {t('Back to the defaults')}
          </Button>
        </div>
        <Section title={t('Table')} summary={tableSummary}>
          <Choices
            label={t('Table design')}
            choices={DESIGN_KINDS}
            value={kind}
            onPick={(picked) => pickDesign(designOfKind(picked, settings.table))}
            picture={(value) => <DesignPicture design={designOfKind(value, settings.table)} settings={settings} />}
          />
          {takesFelt(settings.table) && (
            <Choices label={t('Felt color')} choices={FELT_COLORS} value={settings.felt} onPick={(felt) => set({ felt })} />
          )}
          {isLinesDesign(settings.table) && (
            <Choices
              label={t('Color')}
              choices={LINES_DESIGNS}
              value={settings.table}
              onPick={pickDesign}
              picture={(value) => <DesignPicture design={value} settings={settings} />}
            />
          )}
          <Choices label={t('Shape')} choices={TABLE_SHAPES} value={settings.shape} onPick={(shape) => set({ shape })} />
        </Section>
        <Section title={t('Cards')} summary={cardsSummary}>
          <Choices label={t('Card deck')} choices={DECKS} value={settings.deck} onPick={(deck) => set({ deck })} />
          <Choices
            label={t("Players' cards")}
            hint={
              settings.holeCards === 'flat'
                ? t('Side by side behind the name, only their tops showing.')
                : t('Tilted apart behind the name, only their corners showing.')
            }
            choices={HOLE_CARD_STYLES}
            value={settings.holeCards}
            onPick={(holeCards) => set({ holeCards })}
          />
          <Choices label={t('Whose cards show')} choices={CARDS_MODE_CHOICES} value={settings.cards} onPick={(cards) => set({ cards })} />
          <Choices
            label={t('Stacks, bets and pots in')}
            hint={t('Big blinds show how deep everyone is, whatever the stakes.')}
            choices={AMOUNT_UNITS}
            value={settings.amounts}
            onPick={(amounts) => set({ amounts })}
          />
        </Section>
        <Section title={t('Around the table')} summary={aroundSummary}>
          <SwitchRow
            label={t('HUD at each seat')}
            description={t('Every player’s stats, as your HUD shows them over a real table.')}
            checked={settings.showHud}
            onChange={(showHud) => set({ showHud })}
          />
          <SwitchRow
            label={t('Action history')}
            description={t('The panel to the right of the table: every action of the hand, to jump to any of them.')}
            checked={settings.showActionLog}
            onChange={(showActionLog) => set({ showActionLog })}
          />
        </Section>
        <Section title={t('Playing')} summary={playingSummary}>
          <Choices label={t('Timeline')} choices={TIMELINES} value={settings.timeline} onPick={(timeline) => set({ timeline })} />
          <Choices
            label={t('Speed a hand starts at')}
            choices={SPEEDS.map((speed) => ({ value: speed, label: speedLabel(speed) }))}
            value={settings.speed}
            onPick={(speed) => set({ speed })}
            plain
          />
          <SwitchRow
            label={t('Play as soon as a hand opens')}
            description={t('Otherwise a hand waits at the deal until you press play.')}
            checked={settings.autoplay}
            onChange={(autoplay) => set({ autoplay })}
          />
        </Section>
      </div>
    </div>
  );
}

function SwitchRow({
  label,
  description,
  checked,
  onChange,
}: {
  label: string;
  description: string;
  checked: boolean;
  onChange: (on: boolean) => void;
}) {
  return (
    <div className="flex items-start gap-3">
      <span className="min-w-0 flex-1">
        <span className="block text-sm text-ink">{label}</span>
        <span className="block text-xs text-muted">{description}</span>
      </span>
      <Switch label={label} checked={checked} onChange={onChange} />
    </div>
  );
}
