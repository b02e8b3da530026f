import { logWarning } from './logging';

// Copies a text; answers whether it went onto the clipboard.
export async function copyText(text: string): Promise<boolean> {
  const clipboard = typeof navigator === 'undefined' ? undefined : navigator.clipboard;
  if (!clipboard) return false;
  try {
    await clipboard.writeText(text);
    return true;
  } catch (error) {
    logWarning('Could not copy to the clipboard', error);
    return false;
  }
}
