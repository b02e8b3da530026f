// The arrow beside a result: up in the positive colour above 0, down in the negative colour
// below 0, none at 0; and the colour a signed figure is written in.
import { ArrowDown, ArrowUp } from 'lucide-react';

export function resultTone(value: number | null | undefined): string {
  if (!value) return '';
  return value > 0 ? 'text-positive' : 'text-negative';
}

export function ResultArrow({ value, size = 14 }: { value: number | null | undefined; size?: number }) {
  if (!value) return null;
  const Icon = value > 0 ? ArrowUp : ArrowDown;
  return <Icon size={size} className={`inline shrink-0 ${resultTone(value)}`} aria-hidden data-arrow={value > 0 ? 'up' : 'down'} />;
}

// A result with its arrow, in its colour; `sign` picks arrow and colour when it differs from the
// shown figure (bb/100 beside a money net).
export function SignedFigure({ text, sign }: { text: string; sign: number | null | undefined }) {
  return (
    <span className={`inline-flex items-center gap-0.5 tabular-nums ${resultTone(sign)}`}>
      <ResultArrow value={sign} />
      {text}
    </span>
  );
}
