// The file names proposed for one shared hand; the core cleans every name again.
export type HandFileKind = 'txt' | 'png' | 'mp4';

// tarvo-hud-hand-42.txt, tarvo-hud-hand-42.png, tarvo-hud-hand-42.mp4 for hand 42.
export function handFileName(id: number, kind: HandFileKind): string {
  return `tarvo-hud-hand-${id}.${kind}`;
}

// tarvo-hud-hand-42-hand-history.txt for hand 42.
export function handHistoryFileName(id: number): string {
  return `tarvo-hud-hand-${id}-hand-history.txt`;
}
