// OKLCH colours turned into sRGB in script: the page runtime has no `oklch()`.

function gamma(linear: number): number {
  const c = Math.min(1, Math.max(0, linear));
  return c <= 0.0031308 ? 12.92 * c : 1.055 * Math.pow(c, 1 / 2.4) - 0.055;
}

// The sRGB channels (0 .. 1, clipped) of an OKLCH colour: lightness 0 .. 1, chroma, hue in
// degrees.
export function oklchToRgb(l: number, c: number, h: number): [number, number, number] {
  const rad = (h * Math.PI) / 180;
  const a = c * Math.cos(rad);
  const b = c * Math.sin(rad);
  const l_ = Math.pow(l + 0.3963377774 * a + 0.2158037573 * b, 3);
  const m_ = Math.pow(l - 0.1055613458 * a - 0.0638541728 * b, 3);
  const s_ = Math.pow(l - 0.0894841775 * a - 1.291485548 * b, 3);
  return [
    gamma(4.0767416621 * l_ - 3.3077115913 * m_ + 0.2309699292 * s_),
    gamma(-1.2684380046 * l_ + 2.6097574011 * m_ - 0.3413193965 * s_),
    gamma(-0.0041960863 * l_ - 0.7034186147 * m_ + 1.707614701 * s_),
  ];
}

const hex2 = (v: number) =>
  Math.round(v * 255)
    .toString(16)
    .padStart(2, '0');

// "#rrggbb" of an OKLCH colour.
export function oklch(l: number, c: number, h: number): string {
  return `#${oklchToRgb(l, c, h).map(hex2).join('')}`;
}

// The same colour with an opacity, as "rgba(…)".
export function oklcha(l: number, c: number, h: number, alpha: number): string {
  const [r, g, b] = oklchToRgb(l, c, h).map((v) => Math.round(v * 255));
  return `rgba(${r}, ${g}, ${b}, ${alpha})`;
}

function linear(channel: number): number {
  return channel <= 0.04045 ? channel / 12.92 : Math.pow((channel + 0.055) / 1.055, 2.4);
}

// The OKLCH lightness, chroma and hue (degrees) of sRGB channels 0 .. 1.
export function rgbToOklch(r: number, g: number, b: number): [number, number, number] {
  const [lr, lg, lb] = [linear(r), linear(g), linear(b)];
  const l_ = Math.cbrt(0.4122214708 * lr + 0.5363325363 * lg + 0.0514459929 * lb);
  const m_ = Math.cbrt(0.2119034982 * lr + 0.6806995451 * lg + 0.1073969566 * lb);
  const s_ = Math.cbrt(0.0883024619 * lr + 0.2817188376 * lg + 0.6299787005 * lb);
  const l = 0.2104542553 * l_ + 0.793617785 * m_ - 0.0040720468 * s_;
  const a = 1.9779984951 * l_ - 2.428592205 * m_ + 0.4505937099 * s_;
  const bb = 0.0259040371 * l_ + 0.7827717662 * m_ - 0.808675766 * s_;
  const h = (Math.atan2(bb, a) * 180) / Math.PI;
  return [l, Math.hypot(a, bb), h < 0 ? h + 360 : h];
}

function channelsOf(color: string): [number, number, number] {
  const n = parseInt(color.slice(1, 7), 16);
  return [((n >> 16) & 255) / 255, ((n >> 8) & 255) / 255, (n & 255) / 255];
}

// Below this chroma a colour reads as a gray, whose hue is taken from the other colour: a
// faintly bluish page surface would otherwise turn a green through teal on its way.
const ACHROMATIC = 0.02;

// "#rrggbb" of `share` percent (0 .. 100) of `over` mixed into `base` in the OKLCH space, the
// hue going the shorter way round, as CSS `color-mix(in oklch, …)` mixes (a near-gray counting
// as a gray).
export function mixOklch(base: string, over: string, share: number): string {
  const f = Math.min(100, Math.max(0, share)) / 100;
  if (f === 0) return base.toLowerCase();
  if (f === 1) return over.toLowerCase();
  const [l1, c1, h1raw] = rgbToOklch(...channelsOf(base));
  const [l2, c2, h2raw] = rgbToOklch(...channelsOf(over));
  const h1 = c1 < ACHROMATIC ? h2raw : h1raw;
  const h2 = c2 < ACHROMATIC ? h1 : h2raw;
  let delta = h2 - h1;
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return oklch(l1 + (l2 - l1) * f, c1 + (c2 - c1) * f, h1 + delta * f);
}
