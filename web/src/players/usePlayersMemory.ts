// What the Players page keeps for the whole run, held by the main window: the table size
// chosen (not saved) and the pages of the list last shown, drawn at once when the page is
// opened again.
import { useMemo, useState } from 'react';
import { ListPages } from './listPages';
import { PAGE_SIZE } from './playersQuery';

export interface PlayersMemory {
  seats: number | null;
  onSeats: (seats: number | null) => void;
  pages: ListPages;
}

export function usePlayersMemory(): PlayersMemory {
  const [seats, onSeats] = useState<number | null>(null);
  const [pages] = useState(() => new ListPages(PAGE_SIZE));
  return useMemo(() => ({ seats, onSeats, pages }), [seats, pages]);
}
