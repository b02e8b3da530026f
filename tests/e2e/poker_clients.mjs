// A poker client's program running for the checks: the test table window copied into a fake
// install of the client in the Wine prefix, started with a lobby window of the client's name.
//   TARVO_X_TABLE_WINDOW  the test table window (default: beside the executable's tests)
import { spawn } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';

export function tableWindowProgram(binary) {
  return process.env.TARVO_X_TABLE_WINDOW ?? join(dirname(binary), 'tests', 'x_table_window');
}

// Starts the fake client; answers the function that ends it.
export function fakeClient({ binary, folders, display, folder, program }) {
  const exe = join(folders.winePrefix, 'drive_c', 'Program Files (x86)', folder, program);
  mkdirSync(dirname(exe), { recursive: true });
  copyFileSync(tableWindowProgram(binary), exe);
  chmodSync(exe, 0o755);
  const child = spawn(exe, [`${folder} lobby`, '40', '40', '300', '200'], {
    env: { ...process.env, DISPLAY: display },
    stdio: 'ignore',
  });
  return () => child.kill('SIGTERM');
}
