// The table designs: the room behind the table, and the rail and felt of each design, shape
// and theme. Colours given in OKLCH are turned into sRGB here.
import type { CSSProperties } from 'react';
import { LINES_LOOKS, oddsLookStyle } from './oddsLooks';
import { oklch } from './oklch';
import { isLinesDesign, type FeltColor, type TableDesign, type TableShape } from './settings';
import type { TableTheme } from './theme';

type Lch = readonly [number, number, number];

// Felt and rail of each felt colour, dark and light.
export const FELT_LCH: Record<FeltColor, Record<TableTheme, { felt: Lch; rail: Lch }>> = {
  green: { dark: { felt: [0.38, 0.07, 160], rail: [0.24, 0.03, 160] }, light: { felt: [0.66, 0.09, 160], rail: [0.8, 0.025, 160] } },
  emerald: { dark: { felt: [0.3, 0.06, 165], rail: [0.28, 0.02, 250] }, light: { felt: [0.58, 0.08, 165], rail: [0.78, 0.015, 250] } },
  blue: { dark: { felt: [0.36, 0.08, 250], rail: [0.22, 0.03, 250] }, light: { felt: [0.64, 0.09, 250], rail: [0.8, 0.025, 250] } },
  slate: { dark: { felt: [0.34, 0.02, 250], rail: [0.25, 0.012, 250] }, light: { felt: [0.64, 0.02, 250], rail: [0.8, 0.01, 250] } },
};

const lch = ([l, c, h]: Lch, lighter = 0) => oklch(Math.min(1, l + lighter), c, h);

export interface FeltLook {
  // The rail: the outer shape, whose background shows as the rail around the felt.
  rail: CSSProperties;
  // The felt inside the rail.
  felt: CSSProperties;
  railWidth: number;
  // The design draws its own table picture instead (the neon lounge).
  neon: boolean;
  // A shade of the felt for the logo drawn on it.
  logo: string;
}

const svgUrl = (svg: string) => `url("data:image/svg+xml,${encodeURIComponent(svg)}")`;

// An oak grain of our own, 192 pixels square: stretched noise over warm browns.
const OAK_PICTURE = svgUrl(
  '<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192">' +
    '<filter id="g"><feTurbulence type="fractalNoise" baseFrequency="0.006 0.09" numOctaves="3" seed="7" stitchTiles="stitch"/>' +
    '<feColorMatrix values="0 0 0 0.42 0.2  0 0 0 0.26 0.1  0 0 0 0.12 0.04  0 0 0 0 1"/></filter>' +
    '<rect width="192" height="192" filter="url(#g)"/></svg>',
);

// A woven carpet of our own: two crossing thread layers, faint.
const WEAVE_PICTURE = svgUrl(
  '<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6">' +
    '<path d="M0 1.5H6M0 4.5H6" stroke="rgba(255,255,255,0.06)" stroke-width="1.2"/>' +
    '<path d="M1.5 0V6M4.5 0V6" stroke="rgba(0,0,0,0.1)" stroke-width="1.2"/></svg>',
);

export const OAK_ROOM: Record<TableTheme, string> = {
  dark: 'radial-gradient(ellipse at 50% 40%, #4a2e1a 0%, #2a180c 55%, #140b05 100%)',
  light: 'radial-gradient(ellipse at 50% 40%, #f6e7d2 0%, #e3c9a6 60%, #c9a57a 100%)',
};

export const NEON_ROOM: Record<TableTheme, string> = {
  dark: 'radial-gradient(ellipse at 50% 35%, #243042 0%, #141b26 55%, #090c12 100%)',
  light: 'radial-gradient(ellipse at 50% 35%, #eef3f8 0%, #d5dee9 60%, #b9c6d6 100%)',
};

// The room behind the table: the page's own background for "simple".
export function roomBackground(design: TableDesign, theme: TableTheme): string {
  if (design === 'oak') return OAK_ROOM[theme];
  if (design === 'neon') return NEON_ROOM[theme];
  if (isLinesDesign(design)) return oddsLookStyle(LINES_LOOKS[design], theme).page;
  return 'transparent';
}

export function shapeRadius(shape: TableShape): string {
  return shape === 'ellipse' ? '50%' : '9999px';
}

export function feltLook(design: TableDesign, felt: FeltColor, shape: TableShape, theme: TableTheme): FeltLook {
  const radius = shapeRadius(shape);
  const colors = FELT_LCH[felt][theme];
  const logo = lch(colors.felt, theme === 'dark' ? 0.07 : -0.08);
  if (design === 'simple') {
    return {
      rail: { borderRadius: radius, background: lch(colors.rail), boxShadow: '0 10px 30px rgba(0,0,0,0.35)' },
      felt: {
        borderRadius: radius,
        background: `radial-gradient(ellipse at center, ${lch(colors.felt, 0.07)} 0%, ${lch(colors.felt)} 75%)`,
      },
      railWidth: 18,
      neon: false,
      logo,
    };
  }
  if (design === 'oak') {
    return {
      rail: {
        borderRadius: radius,
        backgroundColor: '#6b4226',
        backgroundImage: `linear-gradient(180deg, rgba(255,236,200,0.28) 0%, rgba(0,0,0,0) 45%, rgba(0,0,0,0.35) 100%), ${OAK_PICTURE}`,
        backgroundSize: '100% 100%, 192px 192px',
        boxShadow: '0 14px 34px rgba(0,0,0,0.5), inset 0 1px 0 rgba(255,230,190,0.4)',
      },
      felt: {
        borderRadius: radius,
        backgroundColor: lch(colors.felt),
        backgroundImage: `radial-gradient(ellipse at center, rgba(255,255,255,0.08) 0%, rgba(0,0,0,0.18) 100%), ${WEAVE_PICTURE}`,
        boxShadow: 'inset 0 0 18px rgba(0,0,0,0.45)',
      },
      railWidth: 18,
      neon: false,
      logo,
    };
  }
  if (design === 'neon') {
    return { rail: {}, felt: {}, railWidth: 30, neon: true, logo: theme === 'dark' ? '#1f6f72' : '#7fc7c4' };
  }
  const look = oddsLookStyle(LINES_LOOKS[design], theme);
  return {
    rail: { borderRadius: radius, background: look.rail, boxShadow: look.glow === 'none' ? undefined : look.glow },
    felt: { borderRadius: radius, background: look.felt },
    railWidth: look.railWidth,
    neon: false,
    logo: look.slot,
  };
}
