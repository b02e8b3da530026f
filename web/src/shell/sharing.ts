// How the pages take something out of the application: `saveFile` offers bytes under a name
// through the save dialog (`save_shared_file`, the name in the header "x-file-name"), answering
// whether they were saved (false when the dialog was closed); in a plain browser it downloads
// them through a temporary object address, freed 10,000 ms later. Callers log failures as
// "Could not save the file".
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';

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
