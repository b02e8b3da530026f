// The hex field of a colour: six hex digits typed without "#" (a typed "#" is dropped, at most
// seven characters kept), taken on leaving the field or Enter when they are six hex digits,
// with or without "#"; anything else gives the shown colour back.

export const HEX_FIELD_LENGTH = 7;

// What the field holds after a keystroke.
export function typedHex(text: string): string {
  return text.replace(/#/g, '').slice(0, HEX_FIELD_LENGTH);
}

// The colour a committed field gives ("#" and six lower-case digits), or null to restore.
export function committedHex(text: string): string | null {
  const match = /^#?([0-9a-f]{6})$/i.exec(text.trim());
  return match ? `#${match[1].toLowerCase()}` : null;
}

// The field's text for a colour: its six digits in capitals.
export function hexFieldText(color: string | null | undefined): string {
  return color && /^#[0-9a-f]{6}$/i.test(color) ? color.slice(1).toUpperCase() : '';
}
