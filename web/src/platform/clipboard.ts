import { logWarning } from './logging';

const browserClipboard = () => (typeof navigator === 'undefined' ? undefined : navigator.clipboard);

// Copies a text; answers whether it went onto the clipboard. A failure is logged with
// `failure`.
export async function copyText(text: string, failure = 'Could not copy to the clipboard'): Promise<boolean> {
  const clipboard = browserClipboard();
  if (!clipboard) return false;
  try {
    await clipboard.writeText(text);
    return true;
  } catch (error) {
    logWarning(failure, error);
    return false;
  }
}

// Copies one PNG picture, made by `make` (given to the clipboard unresolved, so that the
// copy keeps the click's permission while the picture is made); answers whether it went onto
// the clipboard, false where the browser offers no clipboard items. A failure is logged with
// `failure`.
export async function copyPng(make: () => Promise<Blob>, failure = 'Could not copy the picture'): Promise<boolean> {
  const clipboard = browserClipboard();
  if (!clipboard || typeof clipboard.write !== 'function' || typeof ClipboardItem === 'undefined') return false;
  try {
    await clipboard.write([new ClipboardItem({ 'image/png': make() })]);
    return true;
  } catch (error) {
    logWarning(failure, error);
    return false;
  }
}
