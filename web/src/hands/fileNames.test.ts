import { describe, expect, it, vi } from 'vitest';
import { DOWNLOAD_KEPT_MS, saveFile, textFile, type DownloadPlace } from '../shell/sharing';
import { exportFileName, plainWords } from './fileNames';

describe('the export file names', () => {
  it.each([
    ['Łódź', 'lodz'],
    ['Ёжик', 'ezhik'],
    ['Straße', 'strasse'],
    ['Ærø', 'aero'],
    ['', 'report'],
    ['   ', 'report'],
    ['500 hands', '500-hands'],
    ['500 rozdań', '500-rozdan'],
    ['500 раздач', '500-razdach'],
    ['Щука й Їжак', 'shchuka-y-yizhak'],
    ['Œuvre Đakovo Iğdır', 'oeuvre-dakovo-igdir'],
    ['--Crème  brûlée!!--', 'creme-brulee'],
    ['手', 'report'],
    ['Объём, съезд', 'obem-sezd'],
  ])('makes %j plain as %j', (words, plain) => {
    expect(plainWords(words)).toBe(plain);
  });

  it('put the words between "tarvo-hud-" and the day, before the extension', () => {
    expect(exportFileName('500 hands', 'txt', '2026-09-20')).toBe('tarvo-hud-500-hands-2026-09-20.txt');
    expect(exportFileName('', 'csv', '2026-01-02')).toBe('tarvo-hud-report-2026-01-02.csv');
  });
});

describe('saving a file', () => {
  it('hands the bytes and the name to save_shared_file in the application, answering its outcome', async () => {
    for (const answer of [true, false]) {
      const call = vi.fn().mockResolvedValue(answer);
      expect(await saveFile('a.txt', textFile('Hé'), true, null, call)).toBe(answer);
      const [command, args, options] = call.mock.calls[0];
      expect([command, args, options.fileName, options.fileType]).toEqual(['save_shared_file', {}, 'a.txt', 'text/plain;charset=utf-8']);
      expect([...options.bytes]).toEqual([...new TextEncoder().encode('Hé')]);
    }
  });

  it('passes a failure on', async () => {
    const call = vi.fn().mockRejectedValue('Could not save the file: disk full');
    await expect(saveFile('a.txt', textFile('x'), true, null, call)).rejects.toBe('Could not save the file: disk full');
  });

  it('downloads in a browser and frees the address 10,000 ms later', async () => {
    const later: [() => void, number][] = [];
    const place: DownloadPlace = {
      objectUrl: vi.fn(() => 'blob:1'),
      revoke: vi.fn(),
      click: vi.fn(),
      later: (run, ms) => later.push([run, ms]),
    };
    expect(await saveFile('b.txt', textFile('x'), false, place)).toBe(true);
    expect(place.click).toHaveBeenCalledWith('blob:1', 'b.txt');
    expect(later.map(([, ms]) => ms)).toEqual([DOWNLOAD_KEPT_MS]);
    expect(place.revoke).not.toHaveBeenCalled();
    later[0][0]();
    expect(place.revoke).toHaveBeenCalledWith('blob:1');
  });
});
