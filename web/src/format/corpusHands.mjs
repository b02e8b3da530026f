// The corpus's parsed hands for the tests, as `bench/parse_hands --json-out DIR` writes them
// (one JSON array per hand-history file): from $TARVO_PARSED_HANDS_DIR when set, else written
// now into a temporary folder by the C++ build's build/bench/parse_hands from the corpus
// ($TARVO_CORPUS_DIR, else ../shared/corpus/hh beside the checkout, else
// /work/shared/corpus/hh). Null when there are no such hands on this machine.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const checkout = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

function corpusDir() {
  const candidates = [process.env.TARVO_CORPUS_DIR, path.join(checkout, '..', 'shared', 'corpus', 'hh'), '/work/shared/corpus/hh'];
  return candidates.find((dir) => dir && fs.existsSync(dir) && fs.statSync(dir).isDirectory()) ?? null;
}

function writtenHands() {
  if (process.env.TARVO_PARSED_HANDS_DIR) return process.env.TARVO_PARSED_HANDS_DIR;
  const parser = path.join(checkout, 'build', 'bench', 'parse_hands');
  const corpus = corpusDir();
  if (!corpus || !fs.existsSync(parser)) return null;
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvo-parsed-hands-'));
  execFileSync(parser, ['--json-out', out, corpus], { stdio: 'ignore' });
  return out;
}

export function corpusHands() {
  const dir = writtenHands();
  if (!dir || !fs.existsSync(dir)) return null;
  const files = fs
    .readdirSync(dir)
    .filter((name) => name.endsWith('.json'))
    .sort();
  return files.flatMap((name) => JSON.parse(fs.readFileSync(path.join(dir, name), 'utf8')));
}
