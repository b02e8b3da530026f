// The players' notes of the HUD pages: loaded once when enabled, loaded again whenever
// another window changes them ("player-notes:changed"), saved through `set_player_note`.
// Outside the shell, and on simulated tables, they live in the page alone.
import { useCallback, useEffect, useState } from 'react';
import { callCommand } from '../../platform/commands';
import { isDesktop } from '../../platform/desktop';
import { subscribe } from '../../platform/events';
import { logFailure } from '../../platform/logging';
import { memoryNote, noteKey, NoteRecord, NotesMap, withNote } from './noteKey';

export interface NotesStore {
  notes: NotesMap | null;
  save: (site: string, player: string, text: string) => Promise<NoteRecord | null>;
}

function readNotes(value: unknown): NotesMap {
  const notes: NotesMap = {};
  if (!value || typeof value !== 'object') return notes;
  for (const [key, record] of Object.entries(value as Record<string, unknown>)) {
    const r = record as Partial<NoteRecord> | null;
    if (r && typeof r.note === 'string') notes[key] = { note: r.note, updatedAt: typeof r.updatedAt === 'string' ? r.updatedAt : '' };
  }
  return notes;
}

export function useNotes(enabled: boolean, keepCurrent = false, inMemory = !isDesktop()): NotesStore {
  const [stored, setNotes] = useState<NotesMap | null>(null);
  const [memory, setMemory] = useState<NotesMap>({});
  const loaded = stored !== null;

  useEffect(() => {
    if (!enabled || loaded || inMemory) return;
    let live = true;
    callCommand('get_player_notes').then(
      (value) => live && setNotes(readNotes(value)),
      (error) => {
        logFailure('Could not read the notes', error);
        if (live) setNotes({});
      },
    );
    return () => {
      live = false;
    };
  }, [enabled, loaded, inMemory]);

  const listening = !inMemory && (enabled || (loaded && keepCurrent));
  useEffect(() => {
    if (!listening) return;
    return subscribe(
      'player-notes:changed',
      () => {
        callCommand('get_player_notes').then(
          (value) => setNotes(readNotes(value)),
          (error) => logFailure('Could not read the notes again', error),
        );
      },
      (error) => logFailure('Could not listen for changed notes', error),
    );
  }, [listening]);

  const save = useCallback(
    async (site: string, player: string, text: string) => {
      const key = noteKey(site, player);
      if (inMemory) {
        const record = memoryNote(text, new Date());
        setMemory((current) => withNote(current, key, record));
        return record;
      }
      const record = (await callCommand<NoteRecord | null>('set_player_note', { site, player, note: text })) ?? null;
      setNotes((current) => withNote(current ?? {}, key, record));
      return record;
    },
    [inMemory],
  );

  return { notes: inMemory ? memory : stored, save };
}
