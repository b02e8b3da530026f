// A key of the keyboard drawn as a key cap, inside a sentence or alone.
import { ReactNode } from 'react';

export function KeyCap({ children }: { children: ReactNode }) {
  return (
    <kbd className="mx-0.5 inline-flex min-w-[1.7em] items-center justify-center rounded border border-b-2 border-line bg-raised px-1.5 font-sans text-[0.85em] font-semibold leading-normal text-ink">
      {children}
    </kbd>
  );
}
