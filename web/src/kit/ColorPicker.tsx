// The colour picker's pieces: swatches of preset and own colours (each may be removable), a
// colour wheel with a brightness slider, a hex field and the system's colour chooser. A page
// composes them into its own panel.
import { KeyboardEvent, PointerEvent, useEffect, useRef, useState } from 'react';
import { X } from 'lucide-react';
import { hexOfHsv, Hsv, hsvOf, wheelPoint } from './colorSpace';
import { committedHex, HEX_FIELD_LENGTH, hexFieldText, typedHex } from './hexColor';

export interface Swatch {
  // None stands for "no colour of its own" (drawn as a faint frame).
  color: string | null;
  label: string;
  removable?: boolean;
}

const sameColor = (a: string | null, b: string | null) => (a ?? '').toLowerCase() === (b ?? '').toLowerCase();

export function ColorSwatches({
  label,
  swatches,
  value,
  onPick,
  onRemove,
  removeLabel,
}: {
  label: string;
  swatches: readonly Swatch[];
  value: string | null;
  onPick: (color: string | null) => void;
  onRemove?: (color: string) => void;
  removeLabel?: (label: string) => string;
}) {
  return (
    <div role="group" aria-label={label} className="flex flex-wrap gap-1.5">
      {swatches.map((swatch) => (
        <span key={`${swatch.color}-${swatch.label}`} className="group relative">
          <button
            type="button"
            aria-label={swatch.label}
            aria-pressed={sameColor(swatch.color, value)}
            title={swatch.label}
            className="block h-7 w-7 rounded-md border border-line outline-offset-2 aria-pressed:outline aria-pressed:outline-2 aria-pressed:outline-accent"
            style={
              swatch.color
                ? { background: swatch.color }
                : { background: 'repeating-linear-gradient(45deg, transparent 0 4px, rgba(127,127,127,0.25) 4px 5px)' }
            }
            onClick={() => onPick(swatch.color)}
          />
          {swatch.removable && swatch.color && onRemove && (
            <button
              type="button"
              aria-label={removeLabel?.(swatch.label) ?? swatch.label}
              title={removeLabel?.(swatch.label)}
              className="absolute -right-1.5 -top-1.5 hidden h-4 w-4 items-center justify-center rounded-full border border-line bg-surface text-muted hover:text-ink group-focus-within:flex group-hover:flex"
              onClick={() => onRemove(swatch.color!)}
            >
              <X size={10} />
            </button>
          )}
        </span>
      ))}
    </div>
  );
}

const WHEEL = 148;

// Hue and saturation on a wheel, the value on a slider below it. The wheel keeps the hue and
// saturation it was set to while the value passes through black and white.
export function ColorWheel({
  label,
  brightnessLabel,
  value,
  onChange,
}: {
  label: string;
  brightnessLabel: string;
  value: string;
  onChange: (color: string) => void;
}) {
  const [hsv, setHsv] = useState<Hsv>(() => hsvOf(value));
  const own = useRef(value);
  useEffect(() => {
    if (sameColor(value, own.current)) return;
    own.current = value;
    const next = hsvOf(value);
    setHsv((before) => (next.v === 0 || next.s === 0 ? { ...before, s: next.s, v: next.v } : next));
  }, [value]);
  const set = (next: Hsv) => {
    setHsv(next);
    const color = hexOfHsv(next);
    own.current = color;
    onChange(color);
  };
  const pick = (event: PointerEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    const point = wheelPoint(event.clientX - box.left - box.width / 2, event.clientY - box.top - box.height / 2, box.width / 2);
    set({ ...hsv, ...point, v: hsv.v === 0 ? 1 : hsv.v });
  };
  const onKey = (event: KeyboardEvent<HTMLDivElement>) => {
    const moves: Record<string, Partial<Hsv>> = {
      ArrowLeft: { h: (hsv.h + 355) % 360 },
      ArrowRight: { h: (hsv.h + 5) % 360 },
      ArrowUp: { s: Math.min(1, hsv.s + 0.05) },
      ArrowDown: { s: Math.max(0, hsv.s - 0.05) },
    };
    if (!(event.key in moves)) return;
    event.preventDefault();
    set({ ...hsv, ...moves[event.key] });
  };
  const r = WHEEL / 2;
  const angle = (hsv.h * Math.PI) / 180;
  return (
    <div className="flex flex-col items-start gap-2">
      <div
        role="slider"
        tabIndex={0}
        aria-label={label}
        aria-valuetext={hexFieldText(value)}
        className="relative cursor-crosshair rounded-full outline-offset-2 focus-visible:outline focus-visible:outline-2 focus-visible:outline-accent"
        style={{
          width: WHEEL,
          height: WHEEL,
          background:
            'radial-gradient(circle closest-side, #fff, rgba(255,255,255,0)), conic-gradient(red, yellow, lime, cyan, blue, magenta, red)',
        }}
        onPointerDown={(event) => {
          event.currentTarget.setPointerCapture(event.pointerId);
          pick(event);
        }}
        onPointerMove={(event) => {
          if (event.currentTarget.hasPointerCapture(event.pointerId)) pick(event);
        }}
        onKeyDown={onKey}
      >
        <span className="pointer-events-none absolute inset-0 rounded-full bg-black" style={{ opacity: 1 - hsv.v }} />
        <span
          className="pointer-events-none absolute h-3 w-3 rounded-full border-2 border-white shadow"
          style={{ left: r + Math.sin(angle) * hsv.s * r - 6, top: r - Math.cos(angle) * hsv.s * r - 6, background: value }}
        />
      </div>
      <input
        type="range"
        aria-label={brightnessLabel}
        min={0}
        max={100}
        value={Math.round(hsv.v * 100)}
        className="w-[148px] accent-[rgb(var(--accent))]"
        onChange={(event) => set({ ...hsv, v: Number(event.target.value) / 100 })}
      />
    </div>
  );
}

// Six hex digits, typed without "#"; taken on leaving the field or with Enter, else the shown
// colour comes back.
export function HexField(props: { label: string; value: string | null; onCommit: (color: string) => void }) {
  // A new colour from outside starts the field again.
  return <HexInput key={props.value ?? ''} {...props} />;
}

function HexInput({ label, value, onCommit }: { label: string; value: string | null; onCommit: (color: string) => void }) {
  const [text, setText] = useState(hexFieldText(value));
  const commit = () => {
    const color = committedHex(text);
    if (color && !sameColor(color, value)) onCommit(color);
    else setText(hexFieldText(value));
  };
  return (
    <label className="flex flex-col gap-1 text-sm">
      <span className="text-xs text-muted">{label}</span>
      <span className="flex h-8 w-fit items-center rounded-md border border-line bg-raised px-2 font-mono">
        <span aria-hidden="true" className="text-muted">
          #
        </span>
        <input
          aria-label={label}
          value={text}
          maxLength={HEX_FIELD_LENGTH}
          spellCheck={false}
          className="w-[7ch] bg-transparent uppercase outline-none"
          onChange={(event) => setText(typedHex(event.target.value))}
          onBlur={commit}
          onKeyDown={(event) => {
            if (event.key === 'Enter') commit();
          }}
        />
      </span>
    </label>
  );
}

// The system's colour chooser behind a button, starting at a colour; each colour tried in it
// comes live.
export function SystemColorButton({ label, value, onInput }: { label: string; value: string; onInput: (color: string) => void }) {
  return (
    <label className="inline-flex h-8 cursor-pointer items-center gap-2 rounded-md border border-dashed border-line px-2 text-sm text-muted hover:text-ink">
      <input
        type="color"
        aria-label={label}
        value={value}
        className="h-5 w-5 cursor-pointer"
        onInput={(event) => onInput(event.currentTarget.value)}
        onChange={() => {}}
      />
      {label}
    </label>
  );
}
