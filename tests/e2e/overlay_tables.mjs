// Poker tables for the overlay checks: the test table window (x_table_window) copied over a
// poker client's program in a fake install in the test's Wine prefix, started titled as its
// table, with the table's hands appended to the hero's hand-history file. Two tables: a
// PokerStars 6-max one and a Winamax 9-max one (the Winamax account folder with its
// "prefs.json", playground mode off). Then the X tool that drives the windows (xdotool) and
// the overlays as x_windows.mjs reads them.
import { spawn, execFileSync } from 'node:child_process';
import { appendFileSync, copyFileSync, chmodSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { setTimeout as sleep } from 'node:timers/promises';
import { sameRect, windowGeometry, windowsNamed } from './x_windows.mjs';

export const WINE_USER = 'tarvo';
export const HERO = 'Hero1';
export const STARS_TABLE = 'Altair II';
export const STARS_TITLE = `${STARS_TABLE} - $0.01/$0.02 USD - No Limit Hold'em - Logged In as ${HERO}`;
export const WINAMAX_TABLE = 'Vega 09';
export const WINAMAX_TITLE = `Winamax ${WINAMAX_TABLE}`;
// The title of every overlay window.
export const OVERLAY_TITLE = 'Tarvo HUD overlay';

function profile(folders) {
  return join(folders.winePrefix, 'drive_c', 'users', WINE_USER);
}

function programFiles(folders) {
  return join(folders.winePrefix, 'drive_c', 'Program Files (x86)');
}

export function starsInstall(folders) {
  return join(programFiles(folders), 'PokerStars');
}

export function winamaxInstall(folders) {
  return join(programFiles(folders), 'Winamax');
}

function starsHistory(folders) {
  return join(profile(folders), 'AppData', 'Local', 'PokerStars', 'HandHistory', HERO);
}

// The client's data: one folder per account, with its settings and its "history" folder.
function winamaxAccount(folders) {
  return join(profile(folders), 'AppData', 'Roaming', 'winamax', 'documents', 'accounts', HERO);
}

let next = 0;
function handNumber() {
  return (Date.now() % 1000000) * 100 + next++;
}

// "2026/12/16 18:05:00"
function stampNow() {
  return new Date().toISOString().slice(0, 19).replace('T', ' ').replaceAll('-', '/');
}

function sixMaxHand() {
  const id = 260000000000 + handNumber();
  return [
    `PokerStars Hand #${id}:  Hold'em No Limit ($0.01/$0.02 USD) - ${stampNow()} ET`,
    `Table '${STARS_TABLE}' 6-max Seat #1 is the button`,
    `Seat 1: ${HERO} ($2.00 in chips)`,
    'Seat 2: Villain2 ($2.00 in chips)',
    'Seat 4: Villain4 ($2.00 in chips)',
    'Seat 6: Villain6 ($2.00 in chips)',
    'Villain2: posts small blind $0.01',
    'Villain4: posts big blind $0.02',
    '*** HOLE CARDS ***',
    `Dealt to ${HERO} [Ah Kd]`,
    'Villain6: folds',
    `${HERO}: raises $0.04 to $0.06`,
    'Villain2: folds',
    'Villain4: folds',
    `Uncalled bet ($0.04) returned to ${HERO}`,
    `${HERO} collected $0.05 from pot`,
    `${HERO}: doesn't show hand`,
    '*** SUMMARY ***',
    'Total pot $0.05 | Rake $0',
    `Seat 1: ${HERO} (button) collected ($0.05)`,
    'Seat 2: Villain2 (small blind) folded before Flop',
    'Seat 4: Villain4 (big blind) folded before Flop',
    'Seat 6: Villain6 folded before Flop (didn\'t bet)',
    '',
    '',
    '',
  ].join('\r\n');
}

// Seven of nine seats taken, the hero on seat 5; the pot collected includes the uncalled
// raise and the summary lists only the winner, as the client writes them.
function nineMaxHand() {
  const id = handNumber();
  return [
    `Winamax Poker - CashGame - HandId: #${7000000 + (id % 1000000)}-${id % 1000}-${1700000000 + id} - Holdem no limit (0.01€/0.02€) - ${stampNow()} UTC`,
    `Table: '${WINAMAX_TABLE}' 9-max (real money) Seat #3 is the button`,
    ...[1, 2, 3].map((seat) => `Seat ${seat}: Villain${seat} (2€)`),
    `Seat 5: ${HERO} (2€)`,
    ...[7, 8, 9].map((seat) => `Seat ${seat}: Villain${seat} (2€)`),
    '*** ANTE/BLINDS ***',
    `${HERO} posts small blind 0.01€`,
    'Villain7 posts big blind 0.02€',
    `Dealt to ${HERO} [Ah Kd]`,
    '*** PRE-FLOP ***',
    ...[8, 9, 1, 2, 3].map((seat) => `Villain${seat} folds`),
    `${HERO} raises 0.05€ to 0.06€`,
    'Villain7 folds',
    `${HERO} collected 0.08€ from pot`,
    '*** SUMMARY ***',
    'Total pot 0.08€ | No rake',
    `Seat 5: ${HERO} (small blind) won 0.08€`,
    '',
    '',
  ].join('\r\n');
}

// What each site's table needs: its client's program in the fake install, its hand-history
// file, the hand written for it and the title of its window.
export const SITES = {
  pokerstars: {
    site: 'pokerstars',
    table: STARS_TABLE,
    title: STARS_TITLE,
    seats: 6,
    program: (folders) => join(starsInstall(folders), 'PokerStars.exe'),
    historyFile: (folders) => join(starsHistory(folders), `HH20261216 ${STARS_TABLE} - $0.01-$0.02 - USD No Limit Hold'em.txt`),
    hand: sixMaxHand,
  },
  winamax: {
    site: 'winamax',
    table: WINAMAX_TABLE,
    title: WINAMAX_TITLE,
    seats: 9,
    program: (folders) => join(winamaxInstall(folders), 'Winamax.exe'),
    historyFile: (folders) => join(winamaxAccount(folders), 'history', `20261216_${WINAMAX_TABLE}_real_holdem_no-limit.txt`),
    hand: nineMaxHand,
  },
};

// Before the application starts: the site's install, whose program is the table window, and
// the hero's first hand at the table. Winamax's account folder also gets its settings file.
export function prepareTable(site, folders, tableProgram) {
  const { program, historyFile } = SITES[site];
  const exe = program(folders);
  mkdirSync(join(exe, '..'), { recursive: true });
  copyFileSync(tableProgram, exe);
  chmodSync(exe, 0o755);
  mkdirSync(join(historyFile(folders), '..'), { recursive: true });
  if (site === 'winamax') {
    const prefs = { language: 'en', toggles: { 'playground-mode': false } };
    writeFileSync(join(winamaxAccount(folders), 'prefs.json'), JSON.stringify(prefs, null, 2));
  }
  appendHand(site, folders);
}

export function appendHand(site, folders) {
  appendFileSync(SITES[site].historyFile(folders), SITES[site].hand());
}

export function preparePokerStarsTable(folders, tableProgram) {
  prepareTable('pokerstars', folders, tableProgram);
}

export function appendStarsHand(folders) {
  appendHand('pokerstars', folders);
}

// A running table window: its X id and the clicks it received (in its own coordinates).
export async function startTable(display, program, title, rect) {
  const child = spawn(program, [title, String(rect.x), String(rect.y), String(rect.width), String(rect.height)], {
    env: { ...process.env, DISPLAY: display },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const table = { child, clicks: [], id: null };
  let buffer = '';
  child.stdout.on('data', (chunk) => {
    buffer += chunk.toString();
    let at;
    while ((at = buffer.indexOf('\n')) >= 0) {
      const line = buffer.slice(0, at);
      buffer = buffer.slice(at + 1);
      const [word, a, b] = line.split(' ');
      if (word === 'window') table.id = Number(a);
      if (word === 'click') table.clicks.push({ x: Number(a), y: Number(b) });
    }
  });
  const end = Date.now() + 10000;
  while (table.id === null) {
    if (Date.now() > end) throw new Error('the table window never mapped');
    await sleep(20);
  }
  table.stop = () => child.kill('SIGTERM');
  return table;
}

// An X tool run on the display; one that hangs is killed after 15 s, so no check waits forever.
export function x(display, tool, args) {
  return execFileSync(tool, args, { env: { ...process.env, DISPLAY: display }, timeout: 15000 }).toString();
}

// The overlay windows' X ids, by their title, in the order the window tree lists them.
export function overlayWindowIds(display) {
  return windowsNamed(display, OVERLAY_TITLE);
}

// The first overlay window's X id, or null.
export async function overlayWindowId(display) {
  return (await overlayWindowIds(display))[0] ?? null;
}

// The geometry of the mapped overlay that lies exactly on the window `tableId`, or null (the
// table gone, no overlay on it yet). Overlays are looked up afresh each time: one closed and
// opened again for the same table is followed.
export async function overlayOnTable(display, tableId) {
  const table = await windowGeometry(display, tableId);
  if (!table) return null;
  for (const id of await overlayWindowIds(display)) {
    const overlay = await windowGeometry(display, id);
    if (overlay?.mapped && sameRect(overlay, table)) return { ...overlay, id };
  }
  return null;
}

// Whether any overlay window is mapped.
export async function overlayMapped(display) {
  for (const id of await overlayWindowIds(display)) {
    if ((await windowGeometry(display, id))?.mapped) return true;
  }
  return false;
}

// The screen as a PNG, from the XWD file Xvfb keeps (24-bit, 32 bits a pixel).
export function screenPng(framebufferFolder) {
  const xwd = readFileSync(join(framebufferFolder, 'Xvfb_screen0'));
  const headerSize = xwd.readUInt32BE(0);
  const width = xwd.readUInt32BE(16);
  const height = xwd.readUInt32BE(20);
  const bytesPerLine = xwd.readUInt32BE(48);
  const colours = xwd.readUInt32BE(76);
  const start = headerSize + colours * 12;
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let row = 0; row < height; row++) {
    raw[row * (width * 3 + 1)] = 0;
    for (let col = 0; col < width; col++) {
      const at = start + row * bytesPerLine + col * 4;
      const to = row * (width * 3 + 1) + 1 + col * 3;
      raw[to] = xwd[at + 2];
      raw[to + 1] = xwd[at + 1];
      raw[to + 2] = xwd[at];
    }
  }
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type), data]);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
