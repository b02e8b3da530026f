// The groupings of the Reports page's tables: each one's name in the "Group by" list, the
// title of its table, the label of a group from the key `report` answers, and the natural
// order of its groups. A key that no label knows is shown as it is and sorts last.
import { POSITIONS, type Position } from '../../format/cards';
import { dateFormat } from '../../format/formatters';
import { amount, tableSize, type Currency } from '../../format/money';
import type { Translate } from '../../format/translate';
import { msg } from '../../i18n/msg';
import { TABLE_ORDER, type TimeGrouping, type WhereGrouping } from './reportsSettings';

export type PageGrouping = WhereGrouping | TimeGrouping;

export const GROUPING_NAMES: Readonly<Record<PageGrouping, string>> = {
  position: msg('Position'),
  stakes: msg('Stakes'),
  tableSize: msg('Table size'),
  holding: msg('Hand held'),
  month: msg('Month'),
  weekday: msg('Day of the week'),
  hour: msg('Hour of the day'),
  sessionLength: msg('Time into the session'),
};

export const GROUPING_TITLES: Readonly<Record<PageGrouping, string>> = {
  position: msg('By position'),
  stakes: msg('By stakes'),
  tableSize: msg('By table size'),
  holding: msg('By hand held'),
  month: msg('By month'),
  weekday: msg('By day of the week'),
  hour: msg('By hour of the day'),
  sessionLength: msg('By time into the session'),
};

export const WEEKDAYS = [msg('Mon'), msg('Tue'), msg('Wed'), msg('Thu'), msg('Fri'), msg('Sat'), msg('Sun')] as const;
export const SESSION_LENGTHS = [msg('First hour'), msg('Second hour'), msg('Third hour'), msg('After three hours')] as const;

const RANKS = 'AKQJT98765432';

// A stakes key: the money ("play" for play money), ":", the small blind, "/", the big blind.
export function readStakesKey(key: string): { money: string; small: number; big: number } | null {
  const match = /^([a-z]+):(\d+)\/(\d+)$/.exec(key);
  return match ? { money: match[1], small: Number(match[2]), big: Number(match[3]) } : null;
}

// A hand class: "AA", or two ranks, higher first, with "s" or "o".
function readHolding(key: string): { first: number; second: number; suited: boolean; pair: boolean } | null {
  const pair = /^([AKQJT2-9])\1$/.exec(key);
  if (pair) return { first: RANKS.indexOf(pair[1]), second: RANKS.indexOf(pair[1]), suited: false, pair: true };
  const two = /^([AKQJT2-9])([AKQJT2-9])([so])$/.exec(key);
  if (!two || RANKS.indexOf(two[1]) >= RANKS.indexOf(two[2])) return null;
  return { first: RANKS.indexOf(two[1]), second: RANKS.indexOf(two[2]), suited: two[3] === 's', pair: false };
}

const wholeIn = (key: string, low: number, high: number): number | null => {
  if (!/^\d+$/.test(key)) return null;
  const n = Number(key);
  return n >= low && n <= high ? n : null;
};

const twoDigits = (n: number) => String(n).padStart(2, '0');

export function groupLabel(grouping: PageGrouping, key: string, locale: string, t: Translate): string {
  switch (grouping) {
    case 'position':
      return key in POSITIONS ? POSITIONS[key as Position].label : key;
    case 'stakes': {
      const stakes = readStakesKey(key);
      if (!stakes) return key;
      const currency = stakes.money === 'play' ? null : (stakes.money as Currency);
      return `${amount(stakes.small, locale, currency)}/${amount(stakes.big, locale, currency)}`;
    }
    case 'tableSize': {
      const size = wholeIn(key, 2, 10);
      return size === null ? key : tableSize(size, t);
    }
    case 'holding':
      return key;
    case 'month': {
      const match = /^(\d{4})-(\d{2})$/.exec(key);
      if (!match || Number(match[2]) < 1 || Number(match[2]) > 12) return key;
      return dateFormat(locale, 'UTC', { month: 'short', year: 'numeric' }).format(Date.UTC(Number(match[1]), Number(match[2]) - 1, 1));
    }
    case 'weekday': {
      const day = wholeIn(key, 0, 6);
      return day === null ? key : t(WEEKDAYS[day]);
    }
    case 'hour': {
      const hour = wholeIn(key, 0, 23);
      return hour === null ? key : `${twoDigits(hour)}:00–${twoDigits((hour + 1) % 24)}:00`;
    }
    case 'sessionLength': {
      const part = wholeIn(key, 0, 3);
      return part === null ? key : t(SESSION_LENGTHS[part]);
    }
  }
}

// The explanation of a group's label on hover, where it has one (positions).
export function groupExplanation(grouping: PageGrouping, key: string): { name: string; text: string } | null {
  if (grouping !== 'position' || !(key in POSITIONS)) return null;
  const position = POSITIONS[key as Position];
  return { name: position.name, text: position.explanation };
}

// A group's place in the natural order: a list of numbers compared in turn; unknown keys last.
function rank(grouping: PageGrouping, key: string): number[] | null {
  switch (grouping) {
    case 'position': {
      const at = TABLE_ORDER.indexOf(key as Position);
      return at < 0 ? null : [at];
    }
    case 'stakes': {
      const stakes = readStakesKey(key);
      return stakes ? [-stakes.big, -stakes.small] : null;
    }
    case 'tableSize': {
      const size = wholeIn(key, 0, 99);
      return size === null ? null : [-size];
    }
    case 'holding': {
      const hand = readHolding(key);
      if (!hand) return null;
      return hand.pair ? [0, hand.first] : [1, hand.first, hand.second, hand.suited ? 0 : 1];
    }
    case 'month':
      return /^\d{4}-\d{2}$/.test(key) ? [-Number(key.replace('-', ''))] : null;
    case 'weekday': {
      const day = wholeIn(key, 0, 6);
      return day === null ? null : [day];
    }
    case 'hour': {
      const hour = wholeIn(key, 0, 23);
      return hour === null ? null : [hour];
    }
    case 'sessionLength': {
      const part = wholeIn(key, 0, 3);
      return part === null ? null : [part];
    }
  }
}

export function naturalOrder(grouping: PageGrouping, a: string, b: string): number {
  const ra = rank(grouping, a);
  const rb = rank(grouping, b);
  if (!ra || !rb) return ra ? -1 : rb ? 1 : a < b ? -1 : a > b ? 1 : 0;
  for (let i = 0; i < Math.max(ra.length, rb.length); i++) {
    const d = (ra[i] ?? 0) - (rb[i] ?? 0);
    if (d !== 0) return d;
  }
  return 0;
}

// Month and day groupings write their key into a file in place of the label.
export function fileGroupText(grouping: PageGrouping, key: string, locale: string, t: Translate): string {
  return grouping === 'month' ? key : groupLabel(grouping, key, locale, t);
}
