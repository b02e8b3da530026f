// The four chip pile pictures of our own, smallest to largest, 278 by 158 units: stacks of
// chips in a few colours, each chip a disc with edge marks.
import { memo } from 'react';

const CHIP = { rx: 36, ry: 12.5, step: 9 };
const COLORS = ['#c8323c', '#2457c5', '#1f8a4c', '#24262b', '#e0b43a'];

// Per pile: stacks as [centre x, chips, colour index].
const PILES: readonly (readonly [number, number, number][])[] = [
  [[139, 3, 0]],
  [
    [110, 4, 0],
    [170, 3, 1],
  ],
  [
    [82, 5, 1],
    [139, 7, 0],
    [196, 4, 2],
  ],
  [
    [54, 6, 2],
    [110, 9, 0],
    [168, 11, 3],
    [224, 7, 1],
  ],
];

function Stack({ x, chips, color }: { x: number; chips: number; color: string }) {
  const bottom = 158 - CHIP.ry - 4;
  return (
    <g>
      {Array.from({ length: chips }, (_, i) => {
        const y = bottom - i * CHIP.step;
        return (
          <g key={i}>
            <path
              d={`M${x - CHIP.rx} ${y - 6}v6a${CHIP.rx} ${CHIP.ry} 0 0 0 ${2 * CHIP.rx} 0v-6`}
              fill={color}
              stroke="rgba(0,0,0,0.45)"
              strokeWidth={1.2}
            />
            <path
              d={`M${x - 20} ${y + 10}v-6M${x} ${y + 12.5}v-6M${x + 20} ${y + 10}v-6`}
              stroke="rgba(255,255,255,0.85)"
              strokeWidth={4}
            />
            <ellipse cx={x} cy={y - 6} rx={CHIP.rx} ry={CHIP.ry} fill={color} stroke="rgba(0,0,0,0.4)" strokeWidth={1.2} />
            {i === chips - 1 && (
              <ellipse
                cx={x}
                cy={y - 6}
                rx={CHIP.rx * 0.6}
                ry={CHIP.ry * 0.6}
                fill="none"
                stroke="rgba(255,255,255,0.7)"
                strokeWidth={2.5}
                strokeDasharray="7 5"
              />
            )}
          </g>
        );
      })}
    </g>
  );
}

export const PILE_ASPECT = 278 / 158;

export const ChipPile = memo(function ChipPile({ pile, height = 36 }: { pile: 0 | 1 | 2 | 3; height?: number }) {
  return (
    <svg width={height * PILE_ASPECT} height={height} viewBox="0 0 278 158" aria-hidden="true" data-chip-pile={pile}>
      {PILES[pile].map(([x, chips, color]) => (
        <Stack key={x} x={x} chips={chips} color={COLORS[color]} />
      ))}
    </svg>
  );
});
