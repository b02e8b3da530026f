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
