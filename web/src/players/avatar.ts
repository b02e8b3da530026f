// A player's avatar: one of the eight player colours, chosen by a hash of the name, and the
// initials it holds. A name ending in digits gives its first character in capitals and the
// last two of those digits ("ab12" → "A12"); any other its first two letters, of any script,
// in capitals, or "?" without a letter.

export function avatarColorIndex(name: string): number {
  let h = 0;
  for (let i = 0; i < name.length; i++) h = (Math.imul(h, 31) + name.charCodeAt(i)) >>> 0;
  return (h % 8) + 1;
}

export function avatarInitials(name: string): string {
  const digits = /(\d+)$/u.exec(name);
  if (digits) {
    const first = Array.from(name)[0];
    return `${first.toUpperCase()}${digits[1].slice(-2)}`;
  }
  const letters = Array.from(name).filter((c) => /\p{L}/u.test(c));
  return letters.length > 0 ? letters.slice(0, 2).join('').toUpperCase() : '?';
}
