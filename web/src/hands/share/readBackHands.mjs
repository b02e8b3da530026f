// Hand-history texts read back by the import's parser, for the tests: each list of texts is
// written as one file (hands apart by two empty lines) and parsed by the C++ build's
// build/bench/parse_hands --json-out. Null when that program is not built.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const checkout = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');
const parser = path.join(checkout, 'build', 'bench', 'parse_hands');

export function canReadBack() {
  return fs.existsSync(parser);
}

export function readBackHands(files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvo-written-hands-'));
  try {
    const names = files.map((hands, i) => {
      const file = path.join(folder, `${String(i).padStart(4, '0')}.txt`);
      fs.writeFileSync(file, hands.join('\n\n\n'));
      return file;
    });
    const out = path.join(folder, 'parsed');
    execFileSync(parser, ['--json-out', out, ...names], { stdio: 'ignore' });
    if (!fs.existsSync(out)) return [];
    return fs.readdirSync(out).flatMap((name) => JSON.parse(fs.readFileSync(path.join(out, name), 'utf8')));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
