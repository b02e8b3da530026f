// The drawings of the panel formats, each from the same parts: the player's name and note mark,
// the hand count and the statistics in rows.
import { CSSProperties, Fragment, ReactNode } from 'react';
import { useT } from '../i18n';
import { textColorOf, withOpacity } from './colors';
import { msg } from '../i18n/msg';
import { usePanelContext } from './panelContext';
import { FormatKey, HudSettings, isColor } from './settings';
import { StatTip } from './StatTip';
import { StatValue, useStatTone, useToneStyle } from './StatValue';
import { StatKey, statDef, statShown, statText } from './stats';
import type { HudPlayer } from './types';

export interface PanelParts {
  settings: HudSettings;
  player: HudPlayer;
  rows: StatKey[][];
  stats: StatKey[];
  hands: string;
  // True when the rows come from a given layout rather than the settings.
  layoutGiven: boolean;
  noteMark: ReactNode;
  nameStyle: CSSProperties;
  handsStyle: CSSProperties;
}

const NEON_DEFAULT = '#a855f7';

// A rule or divider in the panel's text colour, faded.
function ruleColor(parts: PanelParts, share: number): string {
  return withOpacity(textColorOf(parts.settings.backgroundColor), share);
}

// The player's name, cut with an ellipsis at a width of `ems` font sizes, the full name as title.
export function PlayerName({ parts, ems = 14, className = '' }: { parts: PanelParts; ems?: number; className?: string }) {
  return (
    <span
      data-player-name=""
      className={`overflow-hidden text-ellipsis whitespace-nowrap ${className}`}
      style={{ ...parts.nameStyle, maxWidth: `${ems}em` }}
      title={parts.player.name}
    >
      {parts.player.name}
    </span>
  );
}

export function NameAndNote({ parts, ems, className = '' }: { parts: PanelParts; ems?: number; className?: string }) {
  return (
    <span className="inline-flex min-w-0 items-center gap-[0.3em]">
      <PlayerName parts={parts} ems={ems} className={className} />
      {parts.noteMark}
    </span>
  );
}

// The hand count with its full number as the title.
export function Hands({ parts, prefix = '', words = false }: { parts: PanelParts; prefix?: string; words?: boolean }) {
  const t = useT();
  return (
    <span
      data-hands=""
      className="whitespace-nowrap tabular-nums"
      style={parts.handsStyle}
      title={t('{{count}} hands', { count: parts.player.hands })}
    >
      {prefix}
      {words ? t('{{hands}} hands', { hands: parts.hands }) : parts.hands}
    </span>
  );
}

function pairOf(parts: PanelParts, stat: StatKey) {
  return parts.player.stats[stat] ?? { count: 0, total: 0 };
}

// One statistic with its tooltip.
export function Stat({
  parts,
  stat,
  className,
  style,
  ...value
}: {
  parts: PanelParts;
  stat: StatKey;
  className?: string;
  style?: CSSProperties;
  showLabel?: boolean;
  labelPosition?: 'before' | 'above';
  centered?: boolean;
}) {
  const counter = pairOf(parts, stat);
  return (
    <StatTip stat={stat} counter={counter} className={className} style={style}>
      <StatValue stat={stat} counter={counter} {...value} />
    </StatTip>
  );
}

// The values of some statistics joined by "/", each with its tooltip.
export function JoinedValues({ parts, stats }: { parts: PanelParts; stats: StatKey[] }) {
  return (
    <>
      {stats.map((stat, i) => (
        <Fragment key={stat}>
          {i > 0 && <span className="opacity-50">/</span>}
          <Stat parts={parts} stat={stat} showLabel={false} />
        </Fragment>
      ))}
    </>
  );
}

function Extended({ parts, columns }: { parts: PanelParts; columns?: number }) {
  const perRow = columns ?? Math.max(1, ...parts.rows.map((row) => row.length));
  const rows = columns ? chunk(parts.stats, columns) : parts.rows;
  return (
    <div className="px-[0.4em] py-[0.25em]">
      <div className="flex items-center justify-between gap-[0.6em]">
        <NameAndNote parts={parts} />
        <Hands parts={parts} prefix="H: " />
      </div>
      <div className="grid gap-x-[0.6em]" style={{ gridTemplateColumns: `repeat(${perRow}, max-content)` }}>
        {rows.flatMap((row, r) =>
          row.map((stat, c) => <Stat key={stat} parts={parts} stat={stat} style={{ gridRow: r + 1, gridColumn: c + 1 }} />),
        )}
      </div>
    </div>
  );
}

export function chunk<T>(items: readonly T[], size: number): T[][] {
  const step = Math.max(1, Math.floor(size));
  const out: T[][] = [];
  for (let i = 0; i < items.length; i += step) out.push(items.slice(i, i + step));
  return out;
}

// Compact's default: half the statistics plus one on a row, rounded up.
export function compactPerRow(count: number): number {
  return Math.max(1, Math.ceil(count / 2 + 1));
}

export function CompactLines({ parts, lines }: { parts: PanelParts; lines: StatKey[][] }) {
  return (
    <>
      {lines.map((line, i) => (
        <div key={i} className="flex items-baseline gap-[0.3em] whitespace-nowrap">
          <JoinedValues parts={parts} stats={line} />
          {i === lines.length - 1 && <Hands parts={parts} prefix="H: " />}
        </div>
      ))}
      {lines.length === 0 && <Hands parts={parts} prefix="H: " />}
    </>
  );
}

function Compact({ parts }: { parts: PanelParts }) {
  // A given layout keeps its rows; otherwise the compact rows of the chosen statistics.
  const lines = parts.layoutGiven ? parts.rows : chunk(parts.stats, compactPerRow(parts.stats.length));
  return (
    <div className="px-[0.4em] py-[0.2em] leading-tight">
      <NameAndNote parts={parts} />
      <CompactLines parts={parts} lines={lines} />
    </div>
  );
}

function Tiles({ parts, columns }: { parts: PanelParts; columns?: number }) {
  const rows = columns ? chunk(parts.stats, columns) : parts.rows;
  const perRow = Math.max(1, ...rows.map((row) => row.length));
  return (
    <div className="px-[0.4em] py-[0.3em]">
      <div className="mb-[0.2em] flex items-center justify-between gap-[0.6em]">
        <NameAndNote parts={parts} className="font-semibold" />
        <Hands parts={parts} words />
      </div>
      <div className="grid gap-[0.25em]" style={{ gridTemplateColumns: `repeat(${perRow}, minmax(max-content, 1fr))` }}>
        {rows.flatMap((row, r) =>
          row.map((stat, c) => (
            <Stat
              key={stat}
              parts={parts}
              stat={stat}
              labelPosition="above"
              centered
              className="flex justify-center rounded px-[0.3em] py-[0.1em]"
              style={{ gridRow: r + 1, gridColumn: c + 1, background: ruleColor(parts, 8) }}
            />
          )),
        )}
      </div>
    </div>
  );
}

function Strip({ parts }: { parts: PanelParts }) {
  return (
    <div className="flex items-baseline gap-[0.5em] whitespace-nowrap px-[0.4em] py-[0.15em]">
      <NameAndNote parts={parts} />
      {parts.stats.map((stat) => (
        <Stat key={stat} parts={parts} stat={stat} />
      ))}
      <span className="self-stretch border-l" style={{ borderColor: ruleColor(parts, 30) }} />
      <Hands parts={parts} />
    </div>
  );
}

// The one-line formats drawn as grids: the name cell, one cell per statistic and, for cells, a
// hand-count cell. `columns` and `nameSpan` come from the width stop in use.
export function OneLineGrid({
  parts,
  format,
  columns,
  nameSpan = 1,
}: {
  parts: PanelParts;
  format: FormatKey;
  columns?: number;
  nameSpan?: number;
}) {
  const items = oneLineItems(parts, format);
  const count = columns ?? items.length;
  const gap = format === 'chips' ? '0.3em 0.3em' : format === 'columns' ? '0.3em 0.8em' : '0';
  return (
    <div className="grid items-center px-[0.4em] py-[0.2em]" style={{ gridTemplateColumns: `repeat(${count}, max-content)`, gap }}>
      {items.map((item, i) => (
        <div
          key={item.key}
          data-item={i}
          className={format === 'cells' ? 'px-[0.4em]' : ''}
          style={{
            ...(i === 0 ? { gridColumn: `span ${Math.min(nameSpan, count)}` } : {}),
            ...(format === 'cells' && i < items.length - 1 ? { borderRight: `1px solid ${ruleColor(parts, 20)}` } : {}),
          }}
        >
          {item.node}
        </div>
      ))}
    </div>
  );
}

function Chip({ parts, stat }: { parts: PanelParts; stat: StatKey }) {
  const { settings, locale } = usePanelContext();
  const toneOf = useStatTone();
  const toneStyle = useToneStyle();
  const def = statDef(stat);
  const counter = pairOf(parts, stat);
  if (!def) return null;
  const tone = toneStyle(toneOf(stat, counter));
  return (
    <StatTip stat={stat} counter={counter}>
      <span
        className="inline-flex items-baseline gap-[0.25em] whitespace-nowrap rounded-full px-[0.45em]"
        style={{ background: tone.color && isColor(tone.color) ? withOpacity(tone.color, 20) : ruleColor(parts, 8) }}
      >
        <span className="opacity-70" style={{ fontSize: '0.8em', color: settings.labelColor }}>
          {def.label}
        </span>
        <span className="tabular-nums" style={tone}>
          {statShown(def, counter, settings.statValue, locale)}
        </span>
      </span>
    </StatTip>
  );
}

export function oneLineItems(parts: PanelParts, format: FormatKey): { key: string; node: ReactNode }[] {
  const stats = parts.stats.map((stat) => ({
    key: stat,
    node:
      format === 'chips' ? (
        <Chip parts={parts} stat={stat} />
      ) : format === 'columns' ? (
        <Stat parts={parts} stat={stat} labelPosition="above" />
      ) : (
        <Stat parts={parts} stat={stat} showLabel={false} />
      ),
  }));
  if (format === 'columns') {
    const first = (
      <span className="inline-flex flex-col leading-tight">
        <Hands parts={parts} words />
        <NameAndNote parts={parts} />
      </span>
    );
    return [{ key: '#name', node: first }, ...stats];
  }
  if (format === 'chips') {
    const first = (
      <span className="inline-flex items-baseline gap-[0.4em]">
        <NameAndNote parts={parts} />
        <Hands parts={parts} />
      </span>
    );
    return [{ key: '#name', node: first }, ...stats];
  }
  return [{ key: '#name', node: <NameAndNote parts={parts} /> }, ...stats, { key: '#hands', node: <Hands parts={parts} /> }];
}

function Tower({ parts }: { parts: PanelParts }) {
  return (
    <div className="px-[0.4em] py-[0.3em]" style={{ width: '8em' }}>
      <NameAndNote parts={parts} ems={6.5} />
      <div className="mb-[0.2em] border-b pb-[0.1em]" style={{ borderColor: ruleColor(parts, 30) }}>
        <Hands parts={parts} words />
      </div>
      {parts.stats.map((stat) => (
        <TowerLine key={stat} parts={parts} stat={stat} />
      ))}
    </div>
  );
}

function TowerLine({ parts, stat }: { parts: PanelParts; stat: StatKey }) {
  const counter = pairOf(parts, stat);
  return (
    <StatTip stat={stat} counter={counter} className="flex items-baseline justify-between gap-[0.4em]">
      <span className="opacity-70" style={{ fontSize: '0.85em', color: parts.settings.labelColor }}>
        {statDef(stat)?.label}
      </span>
      <StatValue stat={stat} counter={counter} showLabel={false} />
    </StatTip>
  );
}

function TwoStreets({ parts }: { parts: PanelParts }) {
  const t = useT();
  const pre = parts.stats.filter((stat) => ['preflop', 'position'].includes(statDef(stat)?.category ?? ''));
  const post = parts.stats.filter((stat) => !pre.includes(stat));
  return (
    <div className="px-[0.4em] py-[0.25em]">
      <div className="flex items-center justify-between gap-[0.6em]">
        <NameAndNote parts={parts} />
        <Hands parts={parts} />
      </div>
      {[
        [msg('Pre'), pre],
        [msg('Post'), post],
      ]
        .filter(([, stats]) => stats.length > 0)
        .map(([name, stats]) => (
          <div key={name as string} data-street={name} className="flex items-baseline gap-[0.3em] whitespace-nowrap">
            <span className="w-[2.4em] opacity-60" style={{ fontSize: '0.8em' }}>
              {t(name as string)}
            </span>
            <JoinedValues parts={parts} stats={stats as StatKey[]} />
          </div>
        ))}
    </div>
  );
}

function FolderTab({ parts }: { parts: PanelParts }) {
  return (
    <div>
      <div className="inline-flex items-center gap-[0.5em] rounded-t-md px-[0.5em] py-[0.1em]" style={{ background: ruleColor(parts, 8) }}>
        <NameAndNote parts={parts} />
        <Hands parts={parts} />
      </div>
      <div className="flex gap-[0.6em] px-[0.5em] py-[0.2em]">
        {parts.stats.map((stat) => (
          <Stat key={stat} parts={parts} stat={stat} labelPosition="above" centered />
        ))}
      </div>
    </div>
  );
}

function Spreadsheet({ parts }: { parts: PanelParts }) {
  return (
    <table className="border-collapse text-center">
      <thead>
        <tr>
          <th colSpan={Math.max(1, parts.stats.length)} className="px-[0.4em] text-left font-normal">
            <span className="flex items-center justify-between gap-[0.6em]">
              <NameAndNote parts={parts} />
              <Hands parts={parts} />
            </span>
          </th>
        </tr>
      </thead>
      <tbody>
        <tr style={{ fontSize: '0.75em' }} className="opacity-70">
          {parts.stats.map((stat) => (
            <td key={stat} className="border px-[0.4em]" style={{ borderColor: ruleColor(parts, 15) }}>
              {statDef(stat)?.label}
            </td>
          ))}
        </tr>
        <tr>
          {parts.stats.map((stat) => (
            <td key={stat} className="border px-[0.4em]" style={{ borderColor: ruleColor(parts, 15) }}>
              <Stat parts={parts} stat={stat} showLabel={false} />
            </td>
          ))}
        </tr>
      </tbody>
    </table>
  );
}

function Ruler({ parts }: { parts: PanelParts }) {
  return (
    <div className="flex items-end gap-[0.6em] whitespace-nowrap px-[0.4em] py-[0.2em]">
      <NameAndNote parts={parts} />
      <div className="flex items-end border-b" style={{ borderColor: ruleColor(parts, 40) }}>
        {parts.stats.map((stat, i) => (
          <Fragment key={stat}>
            {i > 0 && <span className="h-[0.5em] w-px self-end" style={{ background: ruleColor(parts, 40) }} />}
            <RulerMark parts={parts} stat={stat} />
          </Fragment>
        ))}
      </div>
      <Hands parts={parts} />
    </div>
  );
}

function RulerMark({ parts, stat }: { parts: PanelParts; stat: StatKey }) {
  const { locale } = usePanelContext();
  const toneOf = useStatTone();
  const toneStyle = useToneStyle();
  const def = statDef(stat);
  const counter = pairOf(parts, stat);
  if (!def) return null;
  return (
    <StatTip stat={stat} counter={counter} className="inline-flex flex-col items-center px-[0.35em] leading-tight">
      <span className="tabular-nums" style={toneStyle(toneOf(stat, counter))}>
        {statText(def, counter, locale)}
      </span>
      <span className="opacity-60" style={{ fontSize: '0.65em', color: parts.settings.labelColor }}>
        {def.label}
      </span>
    </StatTip>
  );
}

function NeonRail({ parts }: { parts: PanelParts }) {
  const rail = parts.settings.borderColor ?? NEON_DEFAULT;
  return (
    <div className="px-[0.4em] pt-[0.15em]">
      <div className="flex items-baseline gap-[0.5em] whitespace-nowrap">
        <NameAndNote parts={parts} />
        <JoinedValues parts={parts} stats={parts.stats} />
        <Hands parts={parts} />
      </div>
      <div
        data-rail=""
        className="mt-[0.15em] h-[2px] rounded-full"
        style={{ background: rail, boxShadow: `0 0 6px ${rail}, 0 0 12px ${rail}` }}
      />
    </div>
  );
}

function NotDrawnHere() {
  return null;
}

export const FORMAT_DRAWINGS: Record<FormatKey, (props: { parts: PanelParts }) => ReactNode> = {
  extended: Extended,
  compact: Compact,
  tiles: Tiles,
  strip: Strip,
  columns: ({ parts }) => <OneLineGrid parts={parts} format="columns" />,
  cells: ({ parts }) => <OneLineGrid parts={parts} format="cells" />,
  chips: ({ parts }) => <OneLineGrid parts={parts} format="chips" />,
  tower: Tower,
  twoStreets: TwoStreets,
  folderTab: FolderTab,
  spreadsheet: Spreadsheet,
  ruler: Ruler,
  neonRail: NeonRail,
  // Drawn by the seat windows.
  seatTarvo: NotDrawnHere,
};

export { Extended, Tiles };
