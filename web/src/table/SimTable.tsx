// A simulated poker client's table on the client's own layout (the table simulator's page and
// the table-layout screen): drawn in a design's look, or plain, optionally under a picture
// that covers it and is removed when it fails to load. Every place is a percentage of the box.
import { CSSProperties, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { numberFormat } from '../format/formatters';
import { lowestPlateSeat, tableLayout, tableLookOf, type Rect } from '../hud/geometry';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Card } from './Card';
import { roomBackground } from './designs';
import type { FeltColor, TableDesign } from './settings';
import { TableFelt } from './TableFelt';
import { useTableTheme } from './theme';
import { useBoxSize, type BoxSize } from './useBoxSize';

export interface SimTableProps {
  // The number of seats.
  size: number;
  // The client whose layout the table follows ("winamax" or any other site).
  site?: string;
  // A picture of a client's table laid over the drawing; none for the drawing alone.
  picture?: string | null;
  // "look": a design's room and felt with named seat plates; "plain": the layout's parts. By
  // default a table given a design is drawn in its look, any other plain.
  drawing?: 'look' | 'plain';
  design?: TableDesign;
  felt?: FeltColor;
  // Names for the seats other than the hero's, in seat order.
  players?: readonly string[];
  // The plate of each screen seat, in place of `players`: its name and whether it is the hero's.
  plates?: readonly { name: string; hero: boolean }[];
}

export const SIM_STACKS = [1500, 2240, 980, 3115, 1760, 2405, 1320, 2890, 1045, 1985] as const;
export const SIM_PLAYERS = [
  'MapleRiver',
  'Kestrel_88',
  'quietgrind',
  'NoLimitNora',
  'sandbagger',
  'TurnDoctor',
  'Ovi_S',
  'lowball_lu',
  'PitBoss73',
];
const HERO_CARDS = ['Ah', 'Kh'];

const pct = (value: number) => `${value * 100}%`;
const boxStyle = (rect: Rect): CSSProperties => ({
  position: 'absolute',
  left: pct(rect.left),
  top: pct(rect.top),
  width: pct(rect.width),
  height: pct(rect.height),
});

// The plates' type follows the table's width, as a client's does (14 pixels at the pictures'
// 997 by 687).
const DESIGN_WIDTH = 997;
const DESIGN_HEIGHT = 687;

export function SimTable(props: SimTableProps) {
  const [failed, setFailed] = useState<string | null>(null);
  const box = useRef<HTMLDivElement>(null);
  const size = useBoxSize(box);
  const shownPicture = props.picture && props.picture !== failed ? props.picture : null;
  const fontSize = ((size?.width ?? DESIGN_WIDTH) / DESIGN_WIDTH) * 14;
  return (
    <div ref={box} className="relative h-full w-full select-none overflow-hidden" style={{ fontSize }} data-sim-table={props.size}>
      {(props.drawing ?? (props.design ? 'look' : 'plain')) === 'plain' ? (
        <PlainTable {...props} em={fontSize} box={size} />
      ) : (
        <DrawnTable {...props} em={fontSize} />
      )}
      {shownPicture && (
        <img
          src={shownPicture}
          alt=""
          draggable={false}
          data-sim-picture=""
          className="pointer-events-none absolute inset-0 h-full w-full"
          onError={() => setFailed(shownPicture)}
        />
      )}
    </div>
  );
}

function useLayout(props: SimTableProps) {
  const look = tableLookOf(props.site ?? 'pokerstars', false);
  return { layout: tableLayout(props.size, look), hero: lowestPlateSeat(props.size, look) };
}

function DrawnTable(props: SimTableProps & { em: number }) {
  const t = useT();
  const { i18n } = useTranslation();
  const theme = useTableTheme();
  const { layout, hero } = useLayout(props);
  const design = props.design ?? 'simple';
  const room = roomBackground(design, theme);
  const names = props.players ?? SIM_PLAYERS;
  const locale = numberLocale(i18n.language);
  let other = 0;
  return (
    <div className="absolute inset-0" style={{ background: room === 'transparent' ? 'rgb(var(--surface))' : room }} data-sim-drawing="look">
      <div style={boxStyle(layout.felt)}>
        <TableFelt
          design={design}
          felt={props.felt ?? 'green'}
          shape="stadium"
          theme={theme}
          box={{ left: 0, top: 0, width: 600, height: 280 }}
          fill
        />
      </div>
      {layout.seats.map((seat, index) => {
        const plate = props.plates?.[index];
        const isHero = plate ? plate.hero : index === hero;
        const name = plate ? plate.name : isHero ? t('You') : (names[other++ % Math.max(1, names.length)] ?? '');
        const stack = numberFormat(locale, { maximumFractionDigits: 0 }).format(SIM_STACKS[index % SIM_STACKS.length]);
        const number = index + 1;
        return (
          <div key={index} style={boxStyle(seat)} data-sim-seat={number} className="flex flex-col items-center justify-end">
            {isHero && (
              <div className="flex" style={{ marginBottom: '0.2em' }}>
                {HERO_CARDS.map((card, i) => (
                  <Card
                    key={card}
                    card={card}
                    size={props.em * 2.3}
                    transform={`rotate(${i === 0 ? -6 : 6}deg)`}
                    style={{ transformOrigin: '50% 100%' }}
                  />
                ))}
              </div>
            )}
            <div
              className="relative w-full rounded-lg border border-white/15 bg-black/75 px-1 text-center leading-tight text-white shadow"
              style={{ height: '56%' }}
            >
              <div className={`truncate pt-[0.3em] ${isHero ? 'font-bold' : ''}`} title={isHero ? undefined : name}>
                {name}
              </div>
              <div className="text-white/80">{stack}</div>
              <span
                className="absolute -right-[0.4em] -top-[0.4em] flex h-[1.3em] min-w-[1.3em] items-center justify-center rounded-full bg-white/85 px-[0.25em] text-[0.7em] font-bold text-black"
                title={t('Seat {{number}}', { number })}
              >
                {number}
              </span>
            </div>
          </div>
        );
      })}
    </div>
  );
}

// The client's controls are labelled where the label fits: two of its lines high and seven of
// its letters wide at the least.
const CONTROL_TYPE = 0.7;
export function controlLabelled(control: Rect, box: BoxSize, em: number): boolean {
  const type = em * CONTROL_TYPE;
  return control.height * box.height >= 2.6 * type && control.width * box.width >= 7 * type;
}

function PlainTable(props: SimTableProps & { em: number; box: BoxSize | null }) {
  const t = useT();
  const { layout } = useLayout(props);
  const box = props.box ?? { width: DESIGN_WIDTH, height: DESIGN_HEIGHT };
  const board = layout.board;
  const slotWidth = board.width / 5.6;
  return (
    <div className="absolute inset-0 bg-neutral-900" data-sim-drawing="plain">
      <div style={{ ...boxStyle(layout.felt), borderRadius: '9999px', background: '#1f6b46', border: '6px solid #123d29' }} />
      {[0, 1, 2, 3, 4].map((i) => (
        <div
          key={i}
          data-sim-board-place={i}
          className="rounded border border-dashed border-white/40"
          style={{
            position: 'absolute',
            left: pct(board.left + (board.width - slotWidth * 5 - (slotWidth / 6) * 4) / 2 + i * (slotWidth * (7 / 6))),
            top: pct(board.top + board.height * 0.3),
            width: pct(slotWidth),
            height: pct(board.height * 0.4),
          }}
        />
      ))}
      {layout.bets.map((bet, i) => (
        <div
          key={`bet-${i}`}
          data-sim-bet={i + 1}
          className="rounded-full border border-dashed border-amber-300/50"
          style={boxStyle(bet)}
        />
      ))}
      {layout.controls.map((control, i) => (
        <div
          key={`control-${i}`}
          data-sim-controls=""
          className="flex items-center justify-center overflow-hidden rounded border border-white/20 bg-white/5 text-center text-white/60"
          style={{ ...boxStyle(control), fontSize: `${CONTROL_TYPE}em` }}
        >
          {controlLabelled(control, box, props.em) && t('The client’s controls')}
        </div>
      ))}
      {layout.seats.map((seat, index) => (
        <div key={index} data-sim-seat={index + 1} style={boxStyle(seat)} className="flex flex-col items-center justify-end">
          <div className="flex gap-[0.15em]" style={{ marginBottom: '0.2em' }}>
            <Card card={null} size={props.em * 2.1} />
            <Card card={null} size={props.em * 2.1} />
          </div>
          <div className="w-full rounded-md border border-white/25 bg-black/70 pt-[0.6em] text-center text-white" style={{ height: '50%' }}>
            {t('Seat {{number}}', { number: index + 1 })}
          </div>
        </div>
      ))}
    </div>
  );
}
