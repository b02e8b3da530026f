// A poker client's program running for the checks: the test table window copied into a fake
// install under the Wine prefix, started with a lobby title. Answers what stops it.
import { spawn } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';

export function fakeClient(folders, display, folder, program, tableProgram) {
  const exe = join(folders.winePrefix, 'drive_c', 'Program Files (x86)', folder, program);
  mkdirSync(dirname(exe), { recursive: true });
  copyFileSync(tableProgram, exe);
  chmodSync(exe, 0o755);
  const child = spawn(exe, [`${folder} lobby`, '40', '40', '300', '200'], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  return () => child.kill('SIGTERM');
}
