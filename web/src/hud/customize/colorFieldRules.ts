// The rules of a colour field: the name it shows for its colour, and the colour it keeps as one
// of the user's own when its panel closes.

export interface ColorChoice {
  // None: the field's usual colour (no colour of its own).
  color: string | null;
  label: string;
}

const same = (a: string | null | undefined, b: string | null | undefined) => (a ?? '').toLowerCase() === (b ?? '').toLowerCase();

// The preset's label, else the colour in capitals when it is a "#" colour, else null for the
// caller's "Custom".
export function colorName(value: string | null, presets: readonly ColorChoice[]): string | null {
  const preset = presets.find((p) => same(p.color, value));
  if (preset) return preset.label;
  return value && value.startsWith('#') ? value.toUpperCase() : null;
}

// On closing: the colour becomes an own colour when it is neither a preset nor already saved,
// differs from the colour at opening and was not removed while the panel was open.
export function colorToKeep(
  opened: string | null,
  now: string | null,
  presets: readonly ColorChoice[],
  saved: readonly string[],
  removed: readonly string[],
): string | null {
  if (now === null || same(now, opened)) return null;
  if (presets.some((p) => same(p.color, now)) || saved.some((c) => same(c, now)) || removed.some((c) => same(c, now))) return null;
  return now.toLowerCase();
}
