// How the pages take something out of the application, one sharing layer for every page:
// `saveFile` offers bytes under a name through the save dialog (`save_shared_file`, the name in
// the header "x-file-name"), answering whether they were saved (false when the dialog was
// closed); in a plain browser it downloads them through a temporary object address, freed
// 10,000 ms later (callers log failures as "Could not save the file"). Beside it: texts and
// pictures copied, the hand history of a hand, a picture of part of the window taken by the
// core (desktop application), and the sites' rules on which hands may leave at all.
import type { ParsedHand } from '../format/parsedHand';
import { copyPng, copyText } from '../platform/clipboard';
import { callCommand, shellOperation } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { logWarning } from '../platform/logging';

export const DOWNLOAD_KEPT_MS = 10_000;

// What a browser download needs, given so that tests can stand in for the document.
export interface DownloadPlace {
  objectUrl: (blob: Blob) => string;
  revoke: (url: string) => void;
  click: (url: string, name: string) => void;
  later: (run: () => void, ms: number) => void;
}

const browserPlace = (): DownloadPlace => ({
  objectUrl: (blob) => URL.createObjectURL(blob),
  revoke: (url) => URL.revokeObjectURL(url),
  click: (url, name) => {
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.rel = 'noopener';
    document.body.append(link);
    link.click();
    link.remove();
  },
  later: (run, ms) => void setTimeout(run, ms),
});

export async function saveFile(
  name: string,
  content: Blob,
  desktop = isDesktop(),
  place: DownloadPlace | null = null,
  call: typeof callCommand = callCommand,
): Promise<boolean> {
  if (desktop) {
    const bytes = new Uint8Array(await content.arrayBuffer());
    return (await call<boolean>('save_shared_file', {}, { bytes, fileName: name, fileType: content.type })) === true;
  }
  const download = place ?? browserPlace();
  const url = download.objectUrl(content);
  download.click(url, name);
  download.later(() => download.revoke(url), DOWNLOAD_KEPT_MS);
  return true;
}

// A text as a file's content.
export function textFile(text: string): Blob {
  return new Blob([text], { type: 'text/plain;charset=utf-8' });
}

// "unavailable": the platform cannot do it, and the page uses its own fallback.
export type ShareOutcome = 'done' | 'cancelled' | 'unavailable';

// A rectangle of the window's page, in CSS pixels from the viewport's corner.
export interface PageRect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export type PictureDestination = 'clipboard' | 'file';

// Whether a site's hands get a "Share" at all: every site but GGPoker.
export function canOfferSharing(site: string): boolean {
  return site !== 'ggpoker';
}

// Whether a site's hands may leave as text, a hand history or a video: neither Winamax nor
// GGPoker hands.
export function canShareHand(site: string): boolean {
  return site !== 'winamax' && site !== 'ggpoker';
}

// A hand history and who wrote it: the site (the text the core stored) or the pages (their
// own text in the PokerStars layout, when the core has none).
export interface HandHistory {
  text: string;
  writer: 'site' | 'pages';
}

export interface SharingActions {
  copyText(text: string): Promise<boolean>;
  saveFile(name: string, content: Blob): Promise<boolean>;
  copyImage(make: () => Promise<Blob>): Promise<boolean>;
  // `ownText` writes the pages' own text of the hand, used when the core holds none.
  handHistory(hand: ParsedHand, ownText: (hand: ParsedHand) => string): Promise<HandHistory>;
  // Desktop application only.
  sharePicture?(rect: PageRect, destination: PictureDestination, fileName: string): Promise<ShareOutcome>;
}

export function refusedHandHistory(site: string): Error {
  return new Error(`A ${site} hand never leaves the app as a hand history`);
}

async function handHistory(hand: ParsedHand, ownText: (hand: ParsedHand) => string): Promise<HandHistory> {
  if (!canShareHand(hand.site)) throw refusedHandHistory(hand.site);
  if (isDesktop()) {
    const stored = await callCommand<string | null>('get_hand_history', { id: hand.id, site: hand.site });
    if (typeof stored === 'string') return { text: stored, writer: 'site' };
  }
  return { text: ownText(hand), writer: 'pages' };
}

// Brings the window forward, focused and on top of the others, for a picture of it.
async function windowForward(): Promise<void> {
  try {
    await Promise.all([shellOperation('window:set_focus'), shellOperation('window:set_always_on_top', { alwaysOnTop: true })]);
  } catch (error) {
    logWarning('Could not bring the window forward', error);
  }
}

async function notOnTop(): Promise<void> {
  try {
    await shellOperation('window:set_always_on_top', { alwaysOnTop: false });
  } catch (error) {
    logWarning('Could not bring the window forward', error);
  }
}

async function sharePicture(rect: PageRect, destination: PictureDestination, fileName: string): Promise<ShareOutcome> {
  await windowForward();
  try {
    return await callCommand<ShareOutcome>('share_table_picture', {
      rect: { x: rect.x, y: rect.y, width: rect.width, height: rect.height },
      destination,
      fileName,
    });
  } finally {
    await notOnTop();
  }
}

export function makeSharingActions(): SharingActions {
  return {
    copyText: (text) => copyText(text, 'Could not copy the hand'),
    saveFile: (name, content) => saveFile(name, content),
    copyImage: (make) => copyPng(make, 'Could not copy the picture'),
    handHistory,
    ...(isDesktop() ? { sharePicture } : {}),
  };
}

export const sharingActions: SharingActions = makeSharingActions();
