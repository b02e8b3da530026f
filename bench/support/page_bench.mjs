// What the benchmarks of the windows' pages share: a summary of timings, and page modules
// bundled into one script to run in a window.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

export const sorted = (values) => [...values].sort((a, b) => a - b);

// "median …, worst …, best … ms (count rounds)".
export function summary(values, unit = 'ms') {
  const s = sorted(values);
  return `median ${s[Math.floor(s.length / 2)].toFixed(1)}, worst ${s.at(-1).toFixed(1)}, best ${s[0].toFixed(1)} ${unit} (${s.length} rounds)`;
}

// The module text `contents`, its imports resolved from the folder `folder` of web/src, as one
// script for Chromium 102.
export async function pageScript(folder, contents) {
  const esbuild = createRequire(join(web, 'package.json'))('esbuild');
  const built = await esbuild.build({
    stdin: { contents, resolveDir: join(web, 'src', folder), loader: 'ts' },
    bundle: true,
    write: false,
    format: 'iife',
    target: 'chrome102',
  });
  return built.outputFiles[0].text;
}
