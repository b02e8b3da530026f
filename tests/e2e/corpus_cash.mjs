// The corpus's cash hand histories of PokerStars and Winamax stored for the checks that want
// real hands behind their tables: every name a file deals cards to added as the user's own,
// then both folders imported. Without a corpus here the checks run without stored hands.
//   TARVO_CORPUS_DIR  the hand histories (default: ../shared/corpus/hh beside the checkout)
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const checkout = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// The two sites' cash folders with the names dealt cards in them, or null when there is none.
export function corpusCash() {
  const roots = [
    process.env.TARVO_CORPUS_DIR,
    join(checkout, '..', 'shared', 'corpus', 'hh'),
    join(checkout, '..', '..', 'shared', 'corpus', 'hh'),
  ];
  const root = roots.find((dir) => dir && existsSync(join(dir, 'pokerstars', 'cash')) && existsSync(join(dir, 'winamax', 'cash')));
  if (!root) return null;
  const heroes = {};
  for (const site of ['pokerstars', 'winamax']) {
    const folder = join(root, site, 'cash');
    const names = new Set();
    for (const file of readdirSync(folder)) {
      for (const m of readFileSync(join(folder, file), 'latin1').matchAll(/^Dealt to (.+?) \[/gm)) names.add(m[1]);
    }
    heroes[site] = { folder, names: [...names] };
  }
  return heroes;
}

// Stores the corpus's cash hands through `main` (the application of `startWithTables`).
export async function storeCorpusCash(run, main) {
  const corpus = corpusCash();
  if (!corpus) {
    console.log('no corpus of hand histories here: the checks run without stored corpus hands');
    return false;
  }
  for (const [site, { names }] of Object.entries(corpus)) {
    for (const name of names) {
      const added = await run.call(main, 'add_screen_name', {
        name,
        ownAccount: true,
        site,
      });
      assert.equal(added.ok, true, added.error);
    }
  }
  const report = await run.call(main, 'import_hands', {
    paths: [corpus.pokerstars.folder, corpus.winamax.folder],
  });
  assert.equal(report.ok, true, report.error);
  assert.ok(report.value.imported > 0, JSON.stringify(report.value));
  return true;
}
