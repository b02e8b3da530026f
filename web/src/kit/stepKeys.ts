// The keys of a stepped slider over positions 0..last: the arrows move one step, Page Up and
// Page Down a tenth of the range (at least one step), Home and End to the ends.

export function steppedKey(key: string, at: number, last: number): number | null {
  const page = Math.max(1, Math.round(last / 10));
  const moved =
    key === 'ArrowRight' || key === 'ArrowUp'
      ? at + 1
      : key === 'ArrowLeft' || key === 'ArrowDown'
        ? at - 1
        : key === 'PageUp'
          ? at + page
          : key === 'PageDown'
            ? at - page
            : key === 'Home'
              ? 0
              : key === 'End'
                ? last
                : null;
  return moved === null ? null : Math.min(last, Math.max(0, moved));
}
