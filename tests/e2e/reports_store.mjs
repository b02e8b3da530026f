// The stores of the Reports page's checks and benchmark: the Hands page's store
// (hands_store.mjs) and the corpus's PokerStars tournament hands, stored for the names they
// deal cards to (antes, heads-up and three-way all-ins; their summaries are in the Hands
// page's store already), written where the application keeps its database before it starts.
//   TARVO_CORPUS_DIR  the hand histories (default: ../shared/corpus/hh beside the checkout)
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { buildHandsStore, corpusRoot, databasePath, dealtTo } from './hands_store.mjs';

export function buildReportsStore(binary, folders) {
  const store = buildHandsStore(binary, folders);
  if (!store) return null;
  const tournaments = join(corpusRoot(), 'pokerstars', 'tournament');
  const heroes = dealtTo(tournaments);
  const out = execFileSync(join(dirname(binary), 'bench', 'import_hands'), ['--db', store.db, '--hero', ...heroes, tournaments], {
    maxBuffer: 64 << 20,
    stdio: ['ignore', 'pipe', 'ignore'],
  }).toString();
  return { ...store, heroes: [...new Set([...store.heroes, ...heroes])], figures: [...store.figures, JSON.parse(out.trim().split('\n').pop())] };
}

// A store of the corpus's PokerStars tournaments only: their summaries and their hands.
export function buildTournamentStore(binary, folders) {
  const root = corpusRoot();
  const tournaments = join(root, 'pokerstars', 'tournament');
  const db = databasePath(folders);
  mkdirSync(dirname(db), { recursive: true });
  execFileSync(join(dirname(binary), 'bench', 'import_hands'), ['--db', db, '--hero', ...dealtTo(tournaments), tournaments, join(root, 'pokerstars', 'summaries')], {
    maxBuffer: 64 << 20,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  return db;
}
