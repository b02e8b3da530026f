// The position groups of the user's statistics (`hero_statistics` answers one record each):
// early (UTG to UTG+2), middle (MP to HJ), the cut-off, the button and the blinds; with their
// short heads, long names, the Hands page's position filter and the by-seat VPIP and PFR.
import { msg } from '../i18n/msg';
import type { StatKey } from '../hud/stats';

export const POSITION_GROUPS = ['ep', 'mp', 'co', 'btn', 'sb', 'bb'] as const;
export type PositionGroup = (typeof POSITION_GROUPS)[number];

export const POSITION_SHORT: Readonly<Record<PositionGroup, string>> = {
  ep: 'EP',
  mp: 'MP',
  co: 'CO',
  btn: 'BTN',
  sb: 'SB',
  bb: 'BB',
};

export const POSITION_NAMES: Readonly<Record<PositionGroup, string>> = {
  ep: msg('Early position'),
  mp: msg('Middle position'),
  co: msg('Cut-off'),
  btn: msg('Button'),
  sb: msg('Small blind'),
  bb: msg('Big blind'),
};

// The Hands page's `position` for a group: "early", "middle", else the group's own key.
export function handsPosition(group: PositionGroup): string {
  return group === 'ep' ? 'early' : group === 'mp' ? 'middle' : group;
}

const SUFFIX: Readonly<Record<PositionGroup, string>> = { ep: 'Ep', mp: 'Mp', co: 'Co', btn: 'Btn', sb: 'Sb', bb: 'Bb' };

// The statistic a position cell is measured against: VPIP and PFR against the seat's own (the
// catalogue's by-seat statistics), every other one against itself.
export function seatStat(key: StatKey, group: PositionGroup): StatKey {
  return key === 'vpip' || key === 'pfr' ? (`${key}${SUFFIX[group]}` as StatKey) : key;
}
