// The 169 starting hands on a 13 × 13 grid, ranks A K Q … 2 down the rows and across the
// columns: pairs on the diagonal, suited hands above it (row rank first), offsuit below it
// (column rank first).
export const MATRIX_RANKS = ['A', 'K', 'Q', 'J', 'T', '9', '8', '7', '6', '5', '4', '3', '2'] as const;

export function handAt(row: number, column: number): string {
  const r = MATRIX_RANKS[row];
  const c = MATRIX_RANKS[column];
  if (row === column) return `${r}${c}`;
  return row < column ? `${r}${c}s` : `${c}${r}o`;
}

export const MATRIX_HANDS: readonly (readonly string[])[] = MATRIX_RANKS.map((_, row) =>
  MATRIX_RANKS.map((__, column) => handAt(row, column)),
);
