// The application's mark drawn on the felt in one shade: the "T" in its rounded square and
// the name beside it.
export function TableLogo({ color, x, y, width }: { color: string; x: number; y: number; width: number }) {
  const height = width * 0.22;
  return (
    <svg
      className="pointer-events-none absolute"
      style={{ left: x - width / 2, top: y - height / 2, opacity: 0.8 }}
      width={width}
      height={height}
      viewBox="0 0 300 66"
      aria-hidden="true"
    >
      <rect x={3} y={3} width={60} height={60} rx={14} fill="none" stroke={color} strokeWidth={5} />
      <path d="M17 19h32v8H37v24h-8V27H17z" fill={color} />
      {/* The name is fitted to its room, whatever width the font found gives it. */}
      <text
        x={80}
        y={47}
        fill={color}
        fontFamily="system-ui, sans-serif"
        fontSize={38}
        fontWeight={800}
        letterSpacing={3}
        textLength={214}
        lengthAdjust="spacingAndGlyphs"
      >
        TARVO HUD
      </text>
    </svg>
  );
}
