import { ReactNode, useState } from 'react';

export const MASCOTS = ['panda', 'fox', 'frog', 'shiba'] as const;
const NEXT_MASCOT_KEY = 'nextMascot';

// The next mascot in turn, kept across restarts; advancing it is done once per empty state.
export function takeMascot(storage: Pick<Storage, 'getItem' | 'setItem'> | undefined): (typeof MASCOTS)[number] {
  let index = 0;
  try {
    const stored = Number.parseInt(storage?.getItem(NEXT_MASCOT_KEY) ?? '0', 10);
    index = Number.isInteger(stored) && stored >= 0 ? stored % MASCOTS.length : 0;
    storage?.setItem(NEXT_MASCOT_KEY, String((index + 1) % MASCOTS.length));
  } catch {
    // storage that cannot be read or written counts as empty
  }
  return MASCOTS[index];
}

function localStorageOrNone(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

export function EmptyState({ title, subtitle, text, actions }: { title: string; subtitle?: string; text: string; actions?: ReactNode }) {
  const [mascot] = useState(() => takeMascot(localStorageOrNone()));
  return (
    <div className="mx-auto flex max-w-md flex-col items-center gap-3 py-16 text-center">
      <img src={`/mascots/${mascot}.svg`} alt="" className="h-24 w-24" />
      <h2 className="text-lg font-semibold">{title}</h2>
      {subtitle && <p className="text-sm font-medium">{subtitle}</p>}
      <p className="text-sm text-muted">{text}</p>
      {actions && <div className="mt-2 flex gap-2">{actions}</div>}
    </div>
  );
}
