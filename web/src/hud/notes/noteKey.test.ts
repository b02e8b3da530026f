import { describe, expect, it } from 'vitest';
import { appendNoteLine, memoryNote, noteKey, parseNoteKey } from './noteKey';

describe('note keys', () => {
  it.each([
    { key: noteKey('pokerstars', 'Ann/Bo'), read: { site: 'pokerstars', player: 'Ann/Bo' } },
    { key: 'winamax/<b>x</b>', read: { site: 'winamax', player: '<b>x</b>' } },
    { key: 'ggpoker/Ann', read: null },
    { key: '/Ann', read: null },
    { key: 'pokerstars', read: null },
  ])('$key reads back as $read', ({ key, read }) => {
    expect(parseNoteKey(key)).toEqual(read);
  });
});

describe('a new note line', () => {
  it.each([
    { text: '', prefix: '12/16', wanted: '12/16: ' },
    { text: 'loose  \n\n', prefix: '12/16', wanted: 'loose\n12/16: ' },
    { text: 'x'.repeat(1999), prefix: 'd', wanted: 'x'.repeat(1999) + '\n' },
  ])('after $text.length characters', ({ text, prefix, wanted }) => {
    const line = appendNoteLine(text, prefix);
    expect(line.text).toBe(wanted);
    expect(line.caret).toBe(wanted.length);
  });
});

describe('a note kept in page memory', () => {
  const now = new Date('2026-12-16T18:00:00Z');
  it.each([
    { text: '   ', record: null },
    { text: ' nit ', record: { note: 'nit', updatedAt: '2026-12-16T18:00:00.000Z' } },
    { text: 'y'.repeat(2100), record: { note: 'y'.repeat(2000), updatedAt: '2026-12-16T18:00:00.000Z' } },
  ])('of $text.length characters', ({ text, record }) => {
    expect(memoryNote(text, now)).toEqual(record);
  });
});
