// Made-up hand histories for the checks of the Sessions page and of sharing, written into a
// folder: sessions of PokerStars hands a day apart (enough for two pages of sessions), two
// sessions 40 minutes apart with a file whose one hand bridges them (kept apart until it is
// imported), Winamax and GGPoker sessions. Every hand is the hero Vesper's.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

export const HERO = 'Vesper';
// GGPoker's files name the user "Hero".
export const GG_HERO = 'Hero';

const pad = (n) => String(n).padStart(2, '0');
// "2030/11/20 20:08:00" for a UTC instant.
const stamp = (ms) => {
  const d = new Date(ms);
  return `${d.getUTCFullYear()}/${pad(d.getUTCMonth() + 1)}/${pad(d.getUTCDate())} ${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
};

// A hand the hero wins uncontested after a raise: $1.25 won at $0.25/$0.50.
export function pokerstarsHand(id, ms, table = 'Kaus IV') {
  return `PokerStars Hand #${id}:  Hold'em No Limit ($0.25/$0.50 USD) - ${stamp(ms)} ET
Table '${table}' 6-max Seat #4 is the button
Seat 1: ${HERO} ($50 in chips)
Seat 2: Korbin ($50 in chips)
Seat 3: Ilse_77 ($42.10 in chips)
Seat 4: Marten ($61.35 in chips)
${HERO}: posts small blind $0.25
Korbin: posts big blind $0.50
*** HOLE CARDS ***
Dealt to ${HERO} [Qs Jd]
Ilse_77: folds
Marten: raises $1 to $1.50
${HERO}: calls $1.25
Korbin: folds
*** FLOP *** [Qh 7c 2d]
${HERO}: checks
Marten: bets $2
${HERO}: calls $2
*** TURN *** [Qh 7c 2d] [5s]
${HERO}: bets $4.50
Marten: folds
Uncalled bet ($4.50) returned to ${HERO}
${HERO} collected $7.25 from pot
${HERO}: doesn't show hand
*** SUMMARY ***
Total pot $7.50 | Rake $0.25
Board [Qh 7c 2d 5s]
Seat 1: ${HERO} (small blind) collected ($7.25)
Seat 2: Korbin (big blind) folded before Flop
Seat 3: Ilse_77 folded before Flop (didn't bet)
Seat 4: Marten (button) folded on the Turn
`;
}

export function winamaxHand(n, ms) {
  const seconds = Math.floor(ms / 1000);
  return `Winamax Poker - CashGame - HandId: #7000001-${n}-${seconds} - Holdem no limit (0.25€/0.50€) - ${stamp(ms)} UTC
Table: 'Vega 09' 6-max (real money) Seat #1 is the button
Seat 1: ${HERO} (50€)
Seat 2: Korbin (50€)
Seat 3: Ilse_77 (42.10€)
*** ANTE/BLINDS ***
Korbin posts small blind 0.25€
Ilse_77 posts big blind 0.50€
Dealt to ${HERO} [Ah Kd]
*** PRE-FLOP ***
${HERO} raises 1€ to 1.50€
Korbin folds
Ilse_77 folds
${HERO} collected 2.25€ from pot
*** SUMMARY ***
Total pot 2.25€ | No rake
Seat 1: ${HERO} (button) won 2.25€
`;
}

export function ggpokerHand(n, ms) {
  return `Poker Hand #RC9900${n}: Hold'em No Limit ($0.25/$0.50) - ${stamp(ms)}
Table 'RushAndCash90001' 6-max Seat #1 is the button
Seat 1: ${GG_HERO} ($50 in chips)
Seat 2: 4be1f0aa ($50 in chips)
Seat 3: 7c22d901 ($42.10 in chips)
4be1f0aa: posts small blind $0.25
7c22d901: posts big blind $0.50
*** HOLE CARDS ***
Dealt to ${GG_HERO} [Ah Kd]
Dealt to 4be1f0aa
Dealt to 7c22d901
${GG_HERO}: raises $1 to $1.50
4be1f0aa: folds
7c22d901: folds
Uncalled bet ($1) returned to ${GG_HERO}
*** SHOWDOWN ***
${GG_HERO} collected $1.25 from pot
*** SUMMARY ***
Total pot $1.25 | Rake $0 | Jackpot $0 | Bingo $0
Seat 1: ${GG_HERO} (button) collected ($1.25)
Seat 2: 4be1f0aa (small blind) folded before Flop
Seat 3: 7c22d901 (big blind) folded before Flop
`;
}

const MINUTE = 60_000;
const DAY = 24 * 60 * MINUTE;
// The day of the two sessions 40 minutes apart; the older sessions come a day apart before it.
export const LAST_DAY = Date.UTC(2030, 10, 20, 18, 0);
export const OLDER_SESSIONS = 22;

// The two sessions of the last day: hands at 18:00 to 18:20 and at 19:00 to 19:10; the
// bridging hand at 18:40, 20 minutes from each.
export const EARLY_IDS = [401000000001, 401000000002, 401000000003];
export const LATE_IDS = [401000000011, 401000000012];
export const BRIDGE_ID = 401000000021;

const join3 = (hands) => hands.join('\n\n\n');

// Writes the files; answers the folder of the files imported first and the bridging file.
export function writeSessionHands(root) {
  const first = join(root, 'hands');
  mkdirSync(first, { recursive: true });
  for (let day = 1; day <= OLDER_SESSIONS; day++) {
    const at = LAST_DAY - day * DAY;
    writeFileSync(
      join(first, `HH older ${pad(day)}.txt`),
      join3([0, 1].map((n) => pokerstarsHand(400000000000 + day * 10 + n, at + n * 2 * MINUTE, 'Altair'))),
    );
  }
  writeFileSync(join(first, 'HH early.txt'), join3(EARLY_IDS.map((id, n) => pokerstarsHand(id, LAST_DAY + n * 10 * MINUTE))));
  writeFileSync(join(first, 'HH late.txt'), join3(LATE_IDS.map((id, n) => pokerstarsHand(id, LAST_DAY + 60 * MINUTE + n * 10 * MINUTE))));
  const winamax = join(first, 'winamax');
  mkdirSync(winamax, { recursive: true });
  writeFileSync(
    join(winamax, '20301119_Vega 09_real_holdem_no-limit.txt'),
    join3([1, 2].map((n) => winamaxHand(n, LAST_DAY - DAY / 2 + n * MINUTE))),
  );
  writeFileSync(
    join(first, 'GG20301119-0900 - RushAndCash90001.txt'),
    join3([1, 2].map((n) => ggpokerHand(n, LAST_DAY - DAY / 3 + n * MINUTE))),
  );
  const bridge = join(root, 'HH bridge.txt');
  writeFileSync(bridge, pokerstarsHand(BRIDGE_ID, LAST_DAY + 40 * MINUTE));
  return { folder: first, bridge };
}

// Stores the hand files of `paths` into the database of the fresh home `folders` before the
// application starts, as an import stores them (build/bench/import_hands of `binary`'s build,
// GGPoker files included, which an import skips).
export function storeHandFiles(binary, folders, heroes, paths) {
  const importer = join(dirname(binary), 'bench', 'import_hands');
  if (!existsSync(importer)) throw new Error(`${importer} is not built`);
  const db = join(folders.data, 'tarvo-hud', 'tarvo-hud.sqlite');
  mkdirSync(dirname(db), { recursive: true });
  execFileSync(importer, ['--db', db, '--hero', ...heroes, ...paths], { stdio: ['ignore', 'pipe', 'ignore'] });
}
