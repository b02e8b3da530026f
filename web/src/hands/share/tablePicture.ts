// A picture of the replayer's table, to the clipboard or to a file: taken by the core from
// the window while the dialog is hidden, or, where the core cannot ("unavailable") or the
// table is not on screen, the page's own rendering of the table at twice its size.
import type { PageRect, PictureDestination, ShareOutcome, SharingActions } from '../../shell/sharing';

// Two animation frames and then 80 ms, or 300 ms, whichever comes first.
export function waitForPaint(
  frame: (callback: () => void) => unknown = (callback) => requestAnimationFrame(() => callback()),
  after: (callback: () => void, ms: number) => unknown = (callback, ms) => setTimeout(callback, ms),
): Promise<void> {
  return new Promise((resolve) => {
    after(resolve, 300);
    frame(() => frame(() => after(resolve, 80)));
  });
}

export const NOT_ON_SCREEN = 'The table is not on screen';
export const CAME_OUT_EMPTY = 'The picture came out empty';

// The page's background colour, from its `--surface` variable ("250 250 251").
function pageBackground(): string | undefined {
  const value = getComputedStyle(document.documentElement).getPropertyValue('--surface').trim();
  return value ? `rgb(${value})` : undefined;
}

// The page's own rendering of an element and everything in it, at twice its CSS size.
export async function renderPng(element: HTMLElement | null): Promise<Blob> {
  if (!element) throw new Error(NOT_ON_SCREEN);
  // Loaded when first needed: most pictures are taken by the core.
  const { toBlob } = await import('html-to-image');
  const picture = await toBlob(element, { pixelRatio: 2, backgroundColor: pageBackground() });
  if (!picture || picture.size === 0) throw new Error(CAME_OUT_EMPTY);
  return picture;
}

export interface PictureWork {
  element: () => HTMLElement | null;
  actions: Pick<SharingActions, 'copyImage' | 'sharePicture'>;
  saveFile: (name: string, content: Blob) => Promise<boolean>;
  fileName: string;
  // Hides the dialog (true) or shows it again (false).
  conceal: (hidden: boolean) => void;
  render?: (element: HTMLElement | null) => Promise<Blob>;
  paint?: () => Promise<void>;
}

const rectOf = (element: HTMLElement): PageRect => {
  const box = element.getBoundingClientRect();
  return { x: box.left, y: box.top, width: box.width, height: box.height };
};

// Whether the picture was copied or saved (false: the save dialog was closed, or nothing could
// be copied).
export async function shareTablePicture(destination: PictureDestination, work: PictureWork): Promise<boolean> {
  const render = work.render ?? renderPng;
  const fallback = async () =>
    destination === 'clipboard'
      ? work.actions.copyImage(() => render(work.element()))
      : work.saveFile(work.fileName, await render(work.element()));
  const element = work.element();
  const share = work.actions.sharePicture;
  if (!share || !element) return fallback();
  const rect = rectOf(element);
  let outcome: ShareOutcome;
  work.conceal(true);
  try {
    await (work.paint ?? waitForPaint)();
    outcome = await share(rect, destination, work.fileName);
  } finally {
    work.conceal(false);
  }
  if (outcome === 'unavailable') return fallback();
  return outcome === 'done';
}
