// A PokerStars client in the test's Wine prefix, as the site detection finds one (its
// install folder and its hand-history folder under the Windows user's local application
// data), hands appended to a hand-history file there, and a folder of hand histories to
// import. The hands are composed here with made-up names.
import { appendFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const WINE_USER = 'tarvo';
export const HERO = 'Hero1';
const WATCHED_FILE = `HH20261215 Altair II - $0.01-$0.02 - USD No Limit Hold'em.txt`;

export function historyFolder(folders) {
  return join(folders.winePrefix, 'drive_c', 'users', WINE_USER, 'AppData', 'Local', 'PokerStars', 'HandHistory', HERO);
}

// Before the application starts.
export function preparePokerStarsPrefix(folders) {
  const install = join(folders.winePrefix, 'drive_c', 'Program Files (x86)', 'PokerStars');
  mkdirSync(install, { recursive: true });
  writeFileSync(join(install, 'PokerStars.exe'), '');
  mkdirSync(historyFolder(folders), { recursive: true });
  writeFileSync(join(historyFolder(folders), WATCHED_FILE), '');
}

let next = 0;

// A hand's first lines: its number, the table and the two seats of 2.00 each, the blinds.
function handHead(id, time) {
  return [
    `PokerStars Hand #${id}:  Hold'em No Limit ($0.01/$0.02 USD) - 2026/12/15 ${time} CET [2026/12/15 15:00:00 ET]`,
    `Table 'Altair II' 6-max Seat #1 is the button`,
    `Seat 1: ${HERO} ($2.00 in chips)`,
    'Seat 2: Villain2 ($2.00 in chips)',
    `${HERO}: posts small blind $0.01`,
    'Villain2: posts big blind $0.02',
    '*** HOLE CARDS ***',
  ];
}

const handEnd = ['', '', ''];

function composedHand() {
  const id = 250000000000 + (Date.now() % 1000000) * 100 + next++;
  return [
    ...handHead(id, '21:00:00'),
    `Dealt to ${HERO} [Ah Kd]`,
    `${HERO}: raises $0.04 to $0.06`,
    'Villain2: folds',
    `Uncalled bet ($0.04) returned to ${HERO}`,
    `${HERO} collected $0.04 from pot`,
    `${HERO}: doesn't show hand`,
    '*** SUMMARY ***',
    'Total pot $0.04 | Rake $0',
    `Seat 1: ${HERO} (button) (small blind) collected ($0.04)`,
    'Seat 2: Villain2 (big blind) folded before Flop',
    ...handEnd,
  ].join('\r\n');
}

// A folder outside the client's with one file of `count` hands of the hero; its path.
export function writeHandsToImport(folders, count) {
  const folder = join(folders.home, 'to-import');
  mkdirSync(folder, { recursive: true });
  let text = '';
  for (let i = 0; i < count; i++) text += composedHand();
  writeFileSync(join(folder, 'HH20261215 Vega - $0.01-$0.02 - USD No Limit Hold\'em.txt'), text);
  return folder;
}

export async function appendHandToWatchedFolder(folders) {
  appendFileSync(join(historyFolder(folders), WATCHED_FILE), composedHand());
}

// A heads-up all-in before the flop appended to the watched file: the hero's aces against
// kings, won, so the hand nets +2.00 and is worth about 0.82 × 4.00 − 2.00. Answers its number.
export function appendAllInToWatchedFolder(folders) {
  const id = 260000000000 + (Date.now() % 1000000) * 100 + next++;
  const hand = [
    ...handHead(id, '21:30:00'),
    `Dealt to ${HERO} [Ah Ad]`,
    `${HERO}: raises $1.98 to $2.00 and is all-in`,
    'Villain2: calls $1.98 and is all-in',
    '*** FLOP *** [2c 7d 9h]',
    '*** TURN *** [2c 7d 9h] [Js]',
    '*** RIVER *** [2c 7d 9h Js] [3s]',
    '*** SHOW DOWN ***',
    `${HERO}: shows [Ah Ad] (a pair of Aces)`,
    'Villain2: shows [Kc Kd] (a pair of Kings)',
    `${HERO} collected $4.00 from pot`,
    '*** SUMMARY ***',
    'Total pot $4.00 | Rake $0',
    'Board [2c 7d 9h Js 3s]',
    `Seat 1: ${HERO} (button) (small blind) showed [Ah Ad] and won ($4.00) with a pair of Aces`,
    'Seat 2: Villain2 (big blind) showed [Kc Kd] and lost with a pair of Kings',
    ...handEnd,
  ];
  appendFileSync(join(historyFolder(folders), WATCHED_FILE), hand.join('\r\n'));
  return id;
}
