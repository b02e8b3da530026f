// A slider over a list of stepped values, with tick labels under some of them. The arrows move
// one step, Page Up and Page Down a tenth of the range (at least one step).
import { KeyboardEvent } from 'react';
import { steppedKey } from './stepKeys';

export function StepSlider<T extends number>({
  label,
  values,
  value,
  onChange,
  valueText,
  ticks = [],
  disabled,
}: {
  label: string;
  values: readonly T[];
  value: T;
  onChange: (value: T) => void;
  // The value as a reader hears it (and as the tick under it would read).
  valueText: (value: T) => string;
  // The values that carry a label under the track, with the label.
  ticks?: readonly (readonly [T, string])[];
  disabled?: boolean;
}) {
  const at = Math.max(0, values.indexOf(value));
  const last = values.length - 1;
  const onKey = (event: KeyboardEvent<HTMLInputElement>) => {
    const next = steppedKey(event.key, at, last);
    if (next === null) return;
    event.preventDefault();
    if (next !== at) onChange(values[next]);
  };
  return (
    <div className="flex flex-col gap-1">
      <input
        type="range"
        aria-label={label}
        aria-valuetext={valueText(value)}
        min={0}
        max={last}
        step={1}
        value={at}
        disabled={disabled}
        className="w-full accent-[rgb(var(--accent))]"
        onKeyDown={onKey}
        onChange={(event) => onChange(values[Number(event.target.value)])}
      />
      {ticks.length > 0 && (
        <div className="relative h-4 text-[11px] text-muted" aria-hidden="true">
          {ticks.map(([tick, text]) => {
            const share = last > 0 ? values.indexOf(tick) / last : 0;
            return (
              <span
                key={tick}
                className="absolute top-0 whitespace-nowrap"
                style={{ left: `calc(${share * 100}% + ${(0.5 - share) * 16}px)`, transform: 'translateX(-50%)' }}
              >
                {text}
              </span>
            );
          })}
        </div>
      )}
    </div>
  );
}
