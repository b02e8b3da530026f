// What the checks and benchmarks read of the display's windows, through one X connection per
// display (tests/programs/x_window_reader, started on first use), never one X tool per read:
// a window that goes or is replaced between two reads answers null, "not there yet", for the
// caller to wait on, instead of an X error that fails the check.
//   TARVO_X_WINDOW_READER  the reader (default: beside the executable's tests, see below)
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';

const readers = new Map();
let binaryDirectory = process.env.TARVO_HUD_BINARY ? dirname(process.env.TARVO_HUD_BINARY) : null;

// The build whose test programs hold the reader; `startApp` names its executable's.
export function useBuildOf(binary) {
  binaryDirectory ??= dirname(binary);
}

function readerProgram() {
  const program = process.env.TARVO_X_WINDOW_READER ?? (binaryDirectory && join(binaryDirectory, 'tests', 'x_window_reader'));
  if (!program || !existsSync(program)) throw new Error(`no X window reader at ${program} (set TARVO_X_WINDOW_READER)`);
  return program;
}

class WindowReader {
  constructor(display) {
    this.child = spawn(readerProgram(), [], { env: { ...process.env, DISPLAY: display }, stdio: ['pipe', 'pipe', 'inherit'] });
    // Nothing waits on the reader itself: a run ends with its display.
    for (const handle of [this.child, this.child.stdin, this.child.stdout]) handle.unref();
    this.waiting = [];
    this.failure = null;
    createInterface({ input: this.child.stdout }).on('line', (line) => this.waiting.shift()?.resolve(line));
    this.child.on('exit', (code, signal) => {
      this.failure = new Error(`the X window reader of ${display} ended (${signal ?? code})`);
      for (const { reject } of this.waiting.splice(0)) reject(this.failure);
    });
    this.child.stdin.on('error', () => {});
  }

  // One request, its answer's words after the first; null when the window is gone.
  async ask(request) {
    if (this.failure) throw this.failure;
    const line = await new Promise((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.child.stdin.write(`${request}\n`);
    });
    if (line === 'gone') return null;
    if (line.startsWith('error ')) throw new Error(`X window reader: ${line.slice(6)}`);
    return line.split(' ').slice(1);
  }

  close() {
    this.child.stdin.end();
    this.child.kill('SIGTERM');
  }
}

function reader(display) {
  let found = readers.get(display);
  if (!found) {
    found = new WindowReader(display);
    readers.set(display, found);
  }
  return found;
}

// Ends the display's reader; the display's `stop` calls it.
export function closeWindowReader(display) {
  readers.get(display)?.close();
  readers.delete(display);
}

// { mapped, x, y, width, height } of the window on the screen (its corner outside the border),
// with `parentX`/`parentY` its corner in its parent (the window manager's frame); null when gone.
export async function windowGeometry(display, id) {
  const words = await reader(display).ask(`geometry ${id}`);
  if (!words) return null;
  const [state, ...numbers] = words;
  const [x, y, width, height, parentX, parentY] = numbers.map(Number);
  return { mapped: state === 'viewable', x, y, width, height, parentX, parentY };
}

// { left, right, top, bottom }: the window manager's frame around a window, its
// _NET_FRAME_EXTENTS; null when the window is gone or not framed yet.
export async function frameExtents(display, id) {
  const extents = await reader(display).ask(`frame ${id}`);
  if (!extents || extents[0] === 'none') return null;
  const [left, right, top, bottom] = extents.map(Number);
  return { left, right, top, bottom };
}

// The window manager's frame around a window, what covers others; null when the window is
// gone or not framed yet.
export async function frameGeometry(display, id) {
  const [client, frame] = await Promise.all([windowGeometry(display, id), frameExtents(display, id)]);
  if (!client || !frame) return null;
  const { left, right, top, bottom } = frame;
  return { x: client.x - left, y: client.y - top, width: client.width + left + right, height: client.height + top + bottom };
}

// The atom names of the window's _NET_WM_STATE; null when it is gone.
export async function windowState(display, id) {
  return reader(display).ask(`state ${id}`);
}

// The windows titled `title`, in the order of a walk of the window tree.
export async function windowsNamed(display, title) {
  return (await reader(display).ask(`named ${title}`)).map(Number);
}

// The first window titled `title` that is larger than 1x1 (a 1x1 window of the application
// can bear the title too), its id as the X tools take it; null when there is none yet.
export async function shownWindowNamed(display, title) {
  for (const id of await windowsNamed(display, title)) {
    const geometry = await windowGeometry(display, id);
    if (geometry && (geometry.width > 1 || geometry.height > 1)) return String(id);
  }
  return null;
}

// The window manager's windows in stacking order, bottom first.
export async function stackingOrder(display) {
  return (await reader(display).ask('stacking')).map(Number);
}

// The active window, 0 when none.
export async function activeWindow(display) {
  return Number((await reader(display).ask('active'))[0]);
}

// Whether two rectangles are the same.
export function sameRect(a, b) {
  return a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height;
}
