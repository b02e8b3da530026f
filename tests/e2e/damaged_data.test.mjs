// End-to-end checks of data that a failure damaged, with the commands called from the main
// window as its Your data page calls them: a back-up that fails on a full disk leaves no
// folder, and a folder whose database holds nothing of ours is refused, the hands kept.
//   TARVO_HUD_BINARY  the executable (tests/e2e/run passes it)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { freshHome, mainPage, startApp, startDisplay } from './harness.mjs';
import { invoke } from './overlay_app.mjs';
import { HERO, writeHandsToImport } from './watched_hand.mjs';

const binary = process.env.TARVO_HUD_BINARY;
if (!binary || !existsSync(binary)) throw new Error('TARVO_HUD_BINARY must name the built tarvo-hud');

let display;
let app;
let page;
let disk;

before(async () => {
  display = await startDisplay();
  const folders = freshHome();
  app = await startApp({
    binary,
    display: display.display,
    folders,
    env: { TARVO_HUD_SCRIPTED_DIALOGS: join(folders.home, 'dialogs.json') },
  });
  page = await mainPage(app);
});

// Unmounted before the application's home, which holds it, is removed.
const unmount = () => {
  if (disk) spawnSync('umount', ['-l', disk]);
  disk = undefined;
};

after(async () => {
  unmount();
  await app?.stop();
  display?.stop();
});

const call = (command, args) => invoke(page, command, args);
// The next dialogs' answers, each a list of paths.
const script = (...answers) => writeFileSync(join(app.folders.home, 'dialogs.json'), JSON.stringify(answers));
const hands = async () => (await call('data_summary')).value.hands;

describe('damaged data', () => {
  before(async () => {
    const added = await call('add_screen_name', { name: HERO, ownAccount: true });
    assert.equal(added.ok, true, added.error);
    const imported = await call('import_hands', { paths: [writeHandsToImport(app.folders, 5)] });
    assert.equal(imported.ok, true, imported.error);
    assert.equal(await hands(), 5);
  });

  test('a back-up onto a disk that fills up fails and leaves no folder', async (t) => {
    const folder = join(app.folders.home, 'small-disk');
    mkdirSync(folder);
    // 64 KiB: the settings fit, the database copy does not.
    if (spawnSync('mount', ['-t', 'tmpfs', '-o', 'size=64k,mode=0700', 'tmpfs', folder]).status !== 0) {
      t.skip('no small disk can be mounted here');
      return;
    }
    disk = folder;
    try {
      script([folder]);
      const backup = await call('back_up_data', { stamp: '2026-12-16 10-00' });
      assert.equal(backup.ok, false, JSON.stringify(backup));
      assert.match(backup.error, /^Could not back up the data: /);
      assert.deepEqual(readdirSync(folder), []);
      assert.equal(await hands(), 5);
    } finally {
      unmount();
    }
  });

  test('a folder whose database file is empty is refused as damaged, and the hands stay', async () => {
    const folder = join(app.folders.home, 'failed-backup');
    mkdirSync(folder);
    writeFileSync(join(folder, 'tarvo-hud.sqlite'), '');
    script([folder]);
    assert.deepEqual(await call('restore_backup'), {
      ok: true,
      value: { kind: 'refused', problem: { kind: 'damaged' } },
    });
    assert.equal(await hands(), 5);
  });
});
