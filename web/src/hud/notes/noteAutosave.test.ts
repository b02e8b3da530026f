import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AutosaveState, NoteAutosave } from './noteAutosave';

// A save function whose calls the test answers one by one.
function slowSaves() {
  const calls: { text: string; resolve: () => void; reject: () => void }[] = [];
  const save = (text: string) =>
    new Promise<void>((resolve, reject) => {
      calls.push({ text, resolve, reject });
    });
  return { calls, save };
}

async function settle() {
  await Promise.resolve();
  await Promise.resolve();
}

describe('the note autosave', () => {
  let states: AutosaveState[];
  beforeEach(() => {
    vi.useFakeTimers();
    states = [];
  });
  afterEach(() => vi.useRealTimers());

  it('saves 1,200 ms after the last change, once, and shows "saved" then nothing', async () => {
    const { calls, save } = slowSaves();
    const autosave = new NoteAutosave('', save, (s) => states.push(s));
    autosave.change('F');
    vi.advanceTimersByTime(1000);
    autosave.change('Fo');
    vi.advanceTimersByTime(1199);
    expect(calls).toHaveLength(0);
    vi.advanceTimersByTime(1);
    expect(calls.map((c) => c.text)).toEqual(['Fo']);
    calls[0].resolve();
    await settle();
    vi.advanceTimersByTime(2500);
    expect(states).toEqual(['dirty', 'saving', 'saved', 'kept']);
  });

  it.each([
    { name: 'typed then cleared back', changes: ['x', ''] },
    { name: 'only white space added', changes: ['  old  '] },
  ])('saves nothing when the text comes back to the saved one: $name', ({ changes }) => {
    const { calls, save } = slowSaves();
    const autosave = new NoteAutosave(changes[0] === 'x' ? '' : 'old', save, (s) => states.push(s));
    for (const text of changes) autosave.change(text);
    vi.advanceTimersByTime(5000);
    autosave.flush();
    expect(calls).toHaveLength(0);
    expect(autosave.current()).toBe('kept');
  });

  it('runs one save at a time and saves the newest text right after a slow one', async () => {
    const { calls, save } = slowSaves();
    const autosave = new NoteAutosave('', save, (s) => states.push(s));
    autosave.change('a');
    vi.advanceTimersByTime(1200);
    autosave.change('ab');
    vi.advanceTimersByTime(1200);
    autosave.change('abc');
    autosave.flush();
    expect(calls.map((c) => c.text)).toEqual(['a']);
    calls[0].resolve();
    await settle();
    expect(calls.map((c) => c.text)).toEqual(['a', 'abc']);
    calls[1].resolve();
    await settle();
    expect(autosave.current()).toBe('saved');
  });

  it('keeps the text after a failed save and saves it at the next change', async () => {
    const { calls, save } = slowSaves();
    const autosave = new NoteAutosave('', save, (s) => states.push(s));
    autosave.change('nit');
    autosave.flush();
    calls[0].reject();
    await settle();
    expect(autosave.current()).toBe('failed');
    autosave.change('nit!');
    vi.advanceTimersByTime(1200);
    expect(calls.map((c) => c.text)).toEqual(['nit', 'nit!']);
  });

  it.each([
    { name: 'with nothing running', during: false, fails: false, saved: ['late words'] },
    { name: 'during a slow save', during: true, fails: false, saved: ['early', 'early and late words'] },
    { name: 'during a save that fails', during: true, fails: true, saved: ['early', 'early and late words'] },
  ])('saves the newest text on close $name, and reports no state after closing', async ({ during, fails, saved }) => {
    const { calls, save } = slowSaves();
    const autosave = new NoteAutosave('', save, (s) => states.push(s));
    if (during) {
      autosave.change('early');
      autosave.flush();
      autosave.change('early and late words');
    } else {
      autosave.change('late words');
    }
    const seen = states.length;
    autosave.close();
    if (fails) calls[0].reject();
    else calls[0].resolve();
    await settle();
    calls[1]?.resolve();
    await settle();
    expect(calls.map((c) => c.text)).toEqual(saved);
    expect(states.length).toBe(seen);
    vi.advanceTimersByTime(10000);
    expect(calls).toHaveLength(saved.length);
  });

  it('takes a note from outside only while nothing is unsaved', () => {
    const { save } = slowSaves();
    const autosave = new NoteAutosave('old', save, (s) => states.push(s));
    expect(autosave.external('from the players page')).toBe(true);
    autosave.change('mine');
    expect(autosave.external('another')).toBe(false);
  });
});
