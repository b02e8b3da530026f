import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AutosaveState, NoteAutosave } from '../../hud/notes/noteAutosave';
import { deleteShown, isKeepKey, keepKeysText, STATUS_TEXTS, todayLine } from './noteBoxRules';
import { noteChanged, noteFormReset } from './noteFormText';

describe('the note form while another window saves', () => {
  it.each([
    [
      'another player: the stored note, whatever was typed',
      { player: 'A', stored: 'old', text: 'typed' },
      'B',
      'theirs',
      { text: 'theirs' },
    ],
    ['a note stored elsewhere, nothing typed here', { player: 'A', stored: 'old', text: 'old' }, 'A', 'new', { text: 'new' }],
    ['a note stored elsewhere, only blanks added here', { player: 'A', stored: 'old', text: ' old \n' }, 'A', 'new', { text: 'new' }],
    ['a note stored elsewhere, words typed here', { player: 'A', stored: 'old', text: 'old, and more' }, 'A', 'new', null],
    ['the note cleared elsewhere, words typed here', { player: 'A', stored: 'old', text: 'mine' }, 'A', '', null],
    ['nothing changed', { player: 'A', stored: 'old', text: 'mine' }, 'A', 'old', null],
  ])('%s', (_, shown, player, stored, reset) => {
    expect(noteFormReset(shown, player, stored)).toEqual(reset);
  });

  it.each([
    ['', '', false],
    ['  a ', 'a', false],
    ['a', 'b', true],
    ['', 'a', true],
  ])('"Save note" is on for %j over %j: %s', (text, stored, on) => {
    expect(noteChanged(text, stored)).toBe(on);
  });
});

describe('the note box', () => {
  let states: AutosaveState[];
  let saved: string[];
  let box: NoteAutosave;
  const save = async (text: string) => {
    saved.push(text);
  };
  const settle = async () => {
    await Promise.resolve();
    await Promise.resolve();
  };
  beforeEach(() => {
    vi.useFakeTimers();
    states = [];
    saved = [];
    box = new NoteAutosave('calls a lot', save, (s) => states.push(s));
  });
  afterEach(() => vi.useRealTimers());

  it('"Today" begins a line that is kept 1,200 ms later, and shows its statuses', async () => {
    const line = todayLine('calls a lot  ', 'Jan 5');
    expect(line).toEqual({ text: 'calls a lot\nJan 5: ', caret: 19 });
    box.change(line.text);
    expect(STATUS_TEXTS[box.current()]).toBe('Unsaved changes');
    vi.advanceTimersByTime(1199);
    expect(saved).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(STATUS_TEXTS[box.current()]).toBe('Saving…');
    await settle();
    expect(saved).toEqual(['calls a lot\nJan 5: ']);
    expect(STATUS_TEXTS[box.current()]).toBe('Saved');
    vi.advanceTimersByTime(2500);
    expect(STATUS_TEXTS[box.current()]).toBeNull();
  });

  it('"Delete" empties the text and keeps it at once; closing keeps unsaved words', async () => {
    box.change('');
    box.flush();
    await settle();
    expect(saved).toEqual(['']);
    box.change('folds to 3-bets');
    box.close();
    await settle();
    expect(saved).toEqual(['', 'folds to 3-bets']);
  });

  it('takes a note stored elsewhere only while nothing typed is unsaved', async () => {
    expect(box.external('from the replayer')).toBe(true);
    box.change('from the replayer, and mine');
    expect(box.external('from the overlay')).toBe(false);
    vi.advanceTimersByTime(1200);
    await settle();
    expect(saved).toEqual(['from the replayer, and mine']);
  });

  it.each([
    [{ key: 'Enter', ctrlKey: true, metaKey: false }, true],
    [{ key: 's', ctrlKey: true, metaKey: false }, true],
    [{ key: 'S', ctrlKey: false, metaKey: true }, true],
    [{ key: 'Enter', ctrlKey: false, metaKey: false }, false],
    [{ key: 'x', ctrlKey: true, metaKey: false }, false],
  ])('%j keeps the note at once: %s', (event, keeps) => {
    expect(isKeepKey(event)).toBe(keeps);
  });

  it('names the keys and shows the delete button as it should', () => {
    expect(keepKeysText('MacIntel')).toBe('⌘↵');
    expect(keepKeysText('Linux x86_64')).toBe('Ctrl+↵');
    expect(deleteShown(null, '  ')).toBe(false);
    expect(deleteShown(null, 'a')).toBe(true);
    expect(deleteShown('kept', '')).toBe(true);
  });
});
