// The store of the Hands page's checks and benchmark, built as bench/page_queries builds its
// large one, smaller: build/bench/import_hands --renumber 3 over the corpus's PokerStars
// summaries, its Winamax files and its GGPoker bulk folder, then its PokerStars cash files
// (stored for the names they deal cards to) copied 150 times a day apart, written where the
// application keeps its database before it starts.
//   TARVO_CORPUS_DIR  the hand histories (default: ../shared/corpus/hh beside the checkout)
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

// The corpus's PokerStars cash files hold few hands of their "Dealt to" names: copied a day
// apart this many times they make more than the 500 an export takes.
const STARS_COPIES = 150;

const checkout = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// The hand filter's fields the core needs, at their defaults (the later ones default to none).
export const HAND_FILTER_DEFAULTS = {
  period: 'all',
  game: 'all',
  stakes: 'all',
  position: 'any',
  players: 'any',
  seats: 'any',
  result: 'any',
  showdown: 'any',
  heroCards: '',
  source: 'all',
  importId: null,
};

export function corpusRoot() {
  const roots = [process.env.TARVO_CORPUS_DIR, join(checkout, '..', 'shared', 'corpus', 'hh'), join(checkout, '..', '..', 'shared', 'corpus', 'hh')];
  return roots.find((dir) => dir && existsSync(join(dir, 'pokerstars', 'cash')) && existsSync(join(dir, 'ggpoker', 'bulk-10000'))) ?? null;
}

// The names a folder's files deal cards to.
function dealtTo(folder) {
  const names = new Set();
  for (const file of readdirSync(folder)) {
    for (const m of readFileSync(join(folder, file), 'latin1').matchAll(/^Dealt to (.+?) \[/gm)) names.add(m[1]);
  }
  return [...names];
}

export function databasePath(folders) {
  return join(folders.data, 'tarvo-hud', 'tarvo-hud.sqlite');
}

// Builds the store for `binary`'s build into the fresh home `folders`; answers the heroes and
// the import's figures, or null (with the reason printed) without a corpus.
export function buildHandsStore(binary, folders) {
  const root = corpusRoot();
  if (!root) {
    console.log('no corpus of hand histories here: the checks on stored corpus hands are skipped');
    return null;
  }
  const importer = join(dirname(binary), 'bench', 'import_hands');
  if (!existsSync(importer)) throw new Error(`${importer} is not built`);
  const stars = join(root, 'pokerstars', 'cash');
  const winamax = join(root, 'winamax', 'cash');
  const heroes = [...new Set(['Hero', ...dealtTo(stars), ...dealtTo(winamax)])];
  const db = databasePath(folders);
  mkdirSync(dirname(db), { recursive: true });
  const run = (options, paths) => {
    const out = execFileSync(importer, ['--db', db, '--hero', ...heroes, ...options, ...paths], {
      maxBuffer: 64 << 20,
      stdio: ['ignore', 'pipe', 'ignore'],
    }).toString();
    return JSON.parse(out.trim().split('\n').pop());
  };
  const figures = [
    run(['--renumber', '3'], [join(root, 'pokerstars', 'summaries'), winamax, join(root, 'ggpoker', 'bulk-10000')]),
    run(['--renumber', String(STARS_COPIES), '--days-per-copy', '1'], [stars]),
  ];
  return { heroes, figures, db };
}
