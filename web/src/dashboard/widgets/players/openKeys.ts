// A list row that opens something on Enter or Space, as on a click.
import type { KeyboardEvent } from 'react';

export function openOnKeys(open: () => void): (event: KeyboardEvent) => void {
  return (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    open();
  };
}
