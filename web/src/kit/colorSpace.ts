// Colours between "#rrggbb" and hue (degrees), saturation and value (0..1), for the colour
// wheel.

export interface Hsv {
  h: number;
  s: number;
  v: number;
}

export function hsvOf(color: string): Hsv {
  const n = parseInt(color.slice(1, 7), 16);
  const [r, g, b] = [(n >> 16) & 255, (n >> 8) & 255, n & 255].map((c) => c / 255);
  const max = Math.max(r, g, b);
  const d = max - Math.min(r, g, b);
  let h = 0;
  if (d > 0) {
    if (max === r) h = ((g - b) / d) % 6;
    else if (max === g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
  }
  return { h: (h * 60 + 360) % 360, s: max === 0 ? 0 : d / max, v: max };
}

export function hexOfHsv({ h, s, v }: Hsv): string {
  const f = (n: number) => {
    const k = (n + h / 60) % 6;
    return v - v * s * Math.max(0, Math.min(k, 4 - k, 1));
  };
  return `#${[f(5), f(3), f(1)]
    .map((c) =>
      Math.round(Math.min(1, Math.max(0, c)) * 255)
        .toString(16)
        .padStart(2, '0'),
    )
    .join('')}`;
}

// The hue and saturation of a point of the wheel: its angle clockwise from the top, and its
// distance from the centre over the radius (at most 1).
export function wheelPoint(x: number, y: number, radius: number): { h: number; s: number } {
  const angle = (Math.atan2(x, -y) * 180) / Math.PI;
  return { h: (angle + 360) % 360, s: Math.min(1, Math.hypot(x, y) / radius) };
}
