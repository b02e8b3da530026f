// The odds calculator's looks, each with a dark and a light set of styles and the way it shows a
// player's chances (a badge, a filling bar or a big number); the Lines table designs of the
// replayer take their felt, rail and glow from them.
import { msg } from '../i18n/msg';
import type { LinesDesign } from './settings';
import type { TableTheme } from './theme';

export type OddsLookName = 'goldNoir' | 'emerald' | 'violet' | 'arctic' | 'carbon' | 'roseGold';

export interface OddsLookStyle {
  // The page behind the table.
  page: string;
  // Titles and big numbers.
  title: string;
  // The felt's background (a colour or a gradient).
  felt: string;
  // The rail line: its colour and width in pixels.
  rail: string;
  railWidth: number;
  // The glow around the rail ("none" for none).
  glow: string;
  // Card slots and result badges.
  slot: string;
  // The ring of a chosen place, and the bars and buttons.
  ring: string;
  // Corner radius of badges and bars, in pixels.
  corner: number;
  // The chances of the leading players, and of the others.
  lead: string;
  rest: string;
}

export type OddsResultStyle = 'badge' | 'bar' | 'big';

export interface OddsLook {
  name: OddsLookName;
  label: string;
  description: string;
  result: OddsResultStyle;
  dark: OddsLookStyle;
  light: OddsLookStyle;
}

const CARBON_STRIPES = (base: string, stripe: string) => `repeating-linear-gradient(135deg, ${base} 0 6px, ${stripe} 6px 12px)`;

export const ODDS_LOOKS: readonly OddsLook[] = [
  {
    name: 'goldNoir',
    label: msg('Modern'),
    description: msg('Black and gold: a thin gold rail, gold badges and button.'),
    result: 'badge',
    dark: {
      page: '#0b0b0d',
      title: '#e8c872',
      felt: 'radial-gradient(ellipse at center, #2a2a2e 0%, #17171a 75%)',
      rail: '#c9a24a',
      railWidth: 2,
      glow: '0 0 18px rgba(201, 162, 74, 0.25)',
      slot: 'rgba(232, 200, 114, 0.12)',
      ring: '#e8c872',
      corner: 8,
      lead: '#e8c872',
      rest: '#a8a29a',
    },
    light: {
      page: '#f3efe6',
      title: '#8a6a1f',
      felt: 'radial-gradient(ellipse at center, #fbf8f1 0%, #ece5d6 80%)',
      rail: '#b08a34',
      railWidth: 2,
      glow: '0 0 14px rgba(176, 138, 52, 0.2)',
      slot: 'rgba(138, 106, 31, 0.1)',
      ring: '#8a6a1f',
      corner: 8,
      lead: '#7a5a14',
      rest: '#6f6a60',
    },
  },
  {
    name: 'emerald',
    label: msg('Emerald pro'),
    description: msg('Green felt with a white rail, chances as filling bars.'),
    result: 'bar',
    dark: {
      page: '#07241a',
      title: '#f1f7f3',
      felt: 'radial-gradient(ellipse at center, #1d7a52 0%, #0f5237 80%)',
      rail: '#f4f7f5',
      railWidth: 2,
      glow: '0 0 16px rgba(255, 255, 255, 0.12)',
      slot: 'rgba(255, 255, 255, 0.1)',
      ring: '#7ee2b0',
      corner: 6,
      lead: '#7ee2b0',
      rest: '#cfe3d8',
    },
    light: {
      page: '#e3f1e9',
      title: '#0f5237',
      felt: 'radial-gradient(ellipse at center, #8fd1ae 0%, #5fb58a 80%)',
      rail: '#ffffff',
      railWidth: 2,
      glow: '0 0 12px rgba(15, 82, 55, 0.15)',
      slot: 'rgba(15, 82, 55, 0.1)',
      ring: '#0f7a4d',
      corner: 6,
      lead: '#0b6b40',
      rest: '#3f5f50',
    },
  },
  {
    name: 'violet',
    label: msg('Tarvo violet'),
    description: msg('Tarvo HUD’s own violet: a glowing rail, big numbers in the accent.'),
    result: 'big',
    dark: {
      page: '#140f26',
      title: '#b9a6ff',
      felt: 'radial-gradient(ellipse at center, #3a2a78 0%, #211748 80%)',
      rail: '#8b6cff',
      railWidth: 2,
      glow: '0 0 22px rgba(139, 108, 255, 0.45)',
      slot: 'rgba(185, 166, 255, 0.12)',
      ring: '#b9a6ff',
      corner: 10,
      lead: '#c9b8ff',
      rest: '#a79fc7',
    },
    light: {
      page: '#efeafe',
      title: '#5b3fd6',
      felt: 'radial-gradient(ellipse at center, #ddd3ff 0%, #c4b5fb 80%)',
      rail: '#7a5af5',
      railWidth: 2,
      glow: '0 0 16px rgba(122, 90, 245, 0.3)',
      slot: 'rgba(91, 63, 214, 0.1)',
      ring: '#5b3fd6',
      corner: 10,
      lead: '#4b2fc4',
      rest: '#6a6388',
    },
  },
  {
    name: 'arctic',
    label: msg('Light'),
    description: msg('A light page and a pale grey table, for the light theme.'),
    result: 'badge',
    dark: {
      page: '#1b1e23',
      title: '#e6e9ee',
      felt: 'radial-gradient(ellipse at center, #3a3f48 0%, #2a2e35 80%)',
      rail: '#c8ced8',
      railWidth: 1.5,
      glow: 'none',
      slot: 'rgba(230, 233, 238, 0.1)',
      ring: '#e6e9ee',
      corner: 6,
      lead: '#1f8a4c',
      rest: '#8c939e',
    },
    light: {
      page: '#f5f6f8',
      title: '#23272e',
      felt: 'radial-gradient(ellipse at center, #ffffff 0%, #e4e7ec 80%)',
      rail: '#2b3038',
      railWidth: 1.5,
      glow: 'none',
      slot: 'rgba(35, 39, 46, 0.07)',
      ring: '#23272e',
      corner: 6,
      lead: '#137a3f',
      rest: '#5b6470',
    },
  },
  {
    name: 'carbon',
    label: msg('Carbon orange'),
    description: msg('Carbon grey with a racing-orange rail and bars.'),
    result: 'bar',
    dark: {
      page: '#0d0d0e',
      title: '#ff7a1a',
      felt: CARBON_STRIPES('#242527', '#1d1e20'),
      rail: '#ff6a00',
      railWidth: 2.5,
      glow: '0 0 14px rgba(255, 106, 0, 0.3)',
      slot: 'rgba(255, 122, 26, 0.12)',
      ring: '#ff7a1a',
      corner: 0,
      lead: '#ff8a2a',
      rest: '#a9a9ad',
    },
    light: {
      page: '#eeeeef',
      title: '#d45500',
      felt: CARBON_STRIPES('#d9dadc', '#cfd0d3'),
      rail: '#ff6a00',
      railWidth: 2.5,
      glow: '0 0 10px rgba(255, 106, 0, 0.2)',
      slot: 'rgba(212, 85, 0, 0.1)',
      ring: '#d45500',
      corner: 0,
      lead: '#c24e00',
      rest: '#5f6065',
    },
  },
  {
    name: 'roseGold',
    label: msg('Rose gold'),
    description: msg('Black with rose gold: the rail, the badges, big numbers.'),
    result: 'big',
    dark: {
      page: '#0c0a0b',
      title: '#f0b8a8',
      felt: 'radial-gradient(ellipse at center, #2b2224 0%, #181315 80%)',
      rail: '#e0a090',
      railWidth: 2,
      glow: '0 0 20px rgba(224, 160, 144, 0.35)',
      slot: 'rgba(240, 184, 168, 0.12)',
      ring: '#f0b8a8',
      corner: 10,
      lead: '#f5c2b3',
      rest: '#b9a6a1',
    },
    light: {
      page: '#f7efec',
      title: '#a8604d',
      felt: 'radial-gradient(ellipse at center, #fbf3f0 0%, #eddcd6 80%)',
      rail: '#c7826f',
      railWidth: 2,
      glow: '0 0 14px rgba(199, 130, 111, 0.3)',
      slot: 'rgba(168, 96, 77, 0.1)',
      ring: '#a8604d',
      corner: 10,
      lead: '#9a4f3c',
      rest: '#7a6964',
    },
  },
];

export function oddsLook(name: OddsLookName): OddsLook {
  return ODDS_LOOKS.find((look) => look.name === name) ?? ODDS_LOOKS[0];
}

export function oddsLookStyle(name: OddsLookName, theme: TableTheme): OddsLookStyle {
  return oddsLook(name)[theme];
}

// The odds look a Lines design of the replayer takes its felt, rail and glow from.
export const LINES_LOOKS: Record<LinesDesign, OddsLookName> = {
  emerald: 'emerald',
  arctic: 'arctic',
  goldNoir: 'goldNoir',
  violet: 'violet',
  carbon: 'carbon',
  roseGold: 'roseGold',
};
