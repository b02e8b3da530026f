import { afterEach, describe, expect, it } from 'vitest';
import { setLogSender } from '../../platform/logging';
import { MOST_PRACTICE_HANDS, readPracticeHand, type PracticeHand, type PracticeSpot } from './practiceRecords';
import {
  cardsSummary,
  firstName,
  leadingSeats,
  matchesSearch,
  practiceName,
  savedDate,
  shownName,
  spotStreet,
  storeOrder,
  withHand,
} from './practiceRules';
import { memoryBackend, PracticeStore, type PracticeBackend } from './practiceStore';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/{{(\w+)}}/g, (_, name) => String(values?.[name]));

const FLOP: PracticeSpot = {
  seats: [
    { seat: 0, cards: ['Kc', 'Qc'], win: 0.3384, tie: 0, made: 0 },
    { seat: 4, cards: ['9s', '9d'], win: 0.6616, tie: 0, made: 3 },
  ],
  board: ['Jc', '9c', '2h'],
  exact: true,
  deals: 990,
};
const hand = (id: number, savedAt: string, name = '', spot = FLOP): PracticeHand => ({ id, name, savedAt, spot });

afterEach(() => setLogSender(undefined));

describe('the practice hands', () => {
  it('stand newest first, the higher id first on the same time', () => {
    const list = [hand(1, '2026-01-01T10:00:00Z'), hand(3, '2026-01-02T10:00:00Z'), hand(2, '2026-01-02T10:00:00Z')];
    expect([...list].sort(storeOrder).map((h) => h.id)).toEqual([3, 2, 1]);
  });

  it('keep the newest 500: an older hand put back past them is gone again', () => {
    const list = Array.from({ length: MOST_PRACTICE_HANDS }, (_, i) => hand(i + 2, `2026-02-01T10:00:${String(i % 60).padStart(2, '0')}Z`));
    const older = withHand(list, hand(1, '2025-12-31T10:00:00Z'));
    expect(older).toHaveLength(MOST_PRACTICE_HANDS);
    expect(older.some((h) => h.id === 1)).toBe(false);
    const newer = withHand(list, hand(999, '2026-03-01T10:00:00Z'));
    expect(newer[0].id).toBe(999);
    expect(newer).toHaveLength(MOST_PRACTICE_HANDS);
  });

  it.each([
    ['  Set over flush draw  ', 'Set over flush draw'],
    ['x'.repeat(81), 'x'.repeat(80)],
    // Code points, not UTF-16 units.
    ['🂡'.repeat(81), '🂡'.repeat(80)],
    ['   ', ''],
  ])('name %j is kept as %j', (name, kept) => {
    expect(practiceName(name)).toBe(kept);
  });

  it('are named by their cards without a name', () => {
    expect(cardsSummary(FLOP, t)).toBe('K♣ Q♣ vs 9♠ 9♦ on J♣ 9♣ 2♥');
    expect(cardsSummary({ ...FLOP, board: [] }, t)).toBe('K♣ Q♣ vs 9♠ 9♦');
    expect(shownName(hand(1, 'x', '  '), t)).toBe('K♣ Q♣ vs 9♠ 9♦ on J♣ 9♣ 2♥');
    expect(shownName(hand(1, 'x', 'Mine'), t)).toBe('Mine');
  });

  it.each([
    [[], 'Preflop'],
    [['Jc', '9c', '2h'], 'Flop'],
    [['Jc', '9c', '2h', '3d'], 'Turn'],
    [['Jc', '9c', '2h', '3d', '4d'], 'River'],
  ])('with a board of %j are on the %s', (board, street) => {
    expect(spotStreet({ ...FLOP, board })).toBe(street);
  });

  it('show the date they were kept in the user zone, a text that is no date as it is', () => {
    expect(savedDate('2026-01-02T23:30:00.000Z', 'en-US', 'Europe/Warsaw')).toBe('Jan 3, 2026, 12:30 AM');
    expect(savedDate('2026-01-02T23:30:00.000Z', 'en-US', 'UTC')).toBe('Jan 2, 2026, 11:30 PM');
    expect(savedDate('yesterday', 'en-US', 'UTC')).toBe('yesterday');
    expect(savedDate('2026-13-45T00:00:00Z', 'en-US', 'UTC')).toBe('2026-13-45T00:00:00Z');
  });

  it.each([
    ['', true],
    ['  set ', true],
    ['three of a kind', true],
    ['kc', true],
    ['K♣ Q♣', true],
    ['on j♣', true],
    ['straight', false],
    ['Ah', false],
  ])('are found by %j: %s', (query, found) => {
    expect(matchesSearch(hand(1, 'x', 'Set over flush draw'), query, t)).toBe(found);
  });

  it('offer the first free "Hand N" as the name of a new one', () => {
    expect(firstName([], t)).toBe('Hand 1');
    expect(firstName([hand(1, 'x', 'Hand 2')], t)).toBe('Hand 3');
    expect(firstName([hand(1, 'x', 'Hand 3'), hand(2, 'x', ' Hand 4 ')], t)).toBe('Hand 5');
  });

  it('mark the seats that lead their spot, together on an even share', () => {
    expect([...leadingSeats(FLOP)]).toEqual([4]);
    const even = { ...FLOP, seats: FLOP.seats.map((s) => ({ ...s, win: 0, tie: 1 })) };
    expect([...leadingSeats(even)]).toEqual([0, 4]);
    const none = { ...FLOP, seats: FLOP.seats.map((s) => ({ ...s, win: 0, tie: 0 })) };
    expect([...leadingSeats(none)]).toEqual([]);
  });

  it.each([
    [{ id: 1, name: 'a', savedAt: 'x', spot: FLOP }, true],
    [{ id: 1, name: 'a', savedAt: 'x', spot: { ...FLOP, seats: [{ ...FLOP.seats[0], made: undefined }] } }, true],
    [{ id: '1', name: 'a', savedAt: 'x', spot: FLOP }, false],
    [{ id: 1, name: 'a', savedAt: 'x', spot: { ...FLOP, board: [1] } }, false],
    [{ id: 1, name: 'a', savedAt: 'x', spot: { ...FLOP, exact: 'yes' } }, false],
    [{ id: 1, name: 'a', savedAt: 'x', spot: { ...FLOP, seats: [{ seat: 0, cards: ['Kc'], win: '1', tie: 0 }] } }, false],
    [null, false],
  ])('read from the core: %j is a hand: %s', (value, read) => {
    expect(readPracticeHand(value) !== null).toBe(read);
  });
});

describe('the store of practice hands', () => {
  const clock = () => {
    let second = 0;
    return () => `2026-05-01T10:00:${String(second++).padStart(2, '0')}.000Z`;
  };

  it('reads once, then follows each answer: save, rename, delete, put back and clear', async () => {
    const store = new PracticeStore(memoryBackend(clock()));
    let told = 0;
    store.subscribe(() => told++);
    expect(store.snapshot()).toBeNull();
    await store.read();
    expect(store.snapshot()!.map((h) => h.id)).toEqual([1, 2]);
    const saved = await store.save('  Mine  ', FLOP);
    expect(saved).toMatchObject({ id: 3, name: 'Mine' });
    expect(store.snapshot()!.map((h) => h.id)).toEqual([3, 1, 2]);
    await store.rename(3, 'Renamed');
    expect(store.snapshot()![0].name).toBe('Renamed');
    await store.remove(3);
    expect(store.snapshot()!.map((h) => h.id)).toEqual([1, 2]);
    await store.restore({ ...saved, name: ` ${'y'.repeat(90)}` });
    expect(store.snapshot()![0]).toMatchObject({ id: 3, name: 'y'.repeat(80) });
    await store.clear();
    expect(store.snapshot()).toEqual([]);
    expect(told).toBe(6);
  });

  it('drops a hand whose rename answers none: it was gone from the core', async () => {
    const store = new PracticeStore(memoryBackend(clock()));
    await store.read();
    await store.rename(99, 'x');
    expect(store.snapshot()!.map((h) => h.id)).toEqual([1, 2]);
    const gone: PracticeBackend = { ...memoryBackend(), rename: async () => null };
    const other = new PracticeStore(gone);
    await other.read();
    await other.rename(1, 'x');
    expect(other.snapshot()!.map((h) => h.id)).toEqual([2]);
  });

  it('leaves the list as it was on a failure, and throws its text', async () => {
    const failing: PracticeBackend = {
      ...memoryBackend(),
      save: async () => Promise.reject(new Error('The database is read-only')),
      remove: async () => Promise.reject('locked'),
      rename: async () => ({ not: 'a hand' }),
    };
    const store = new PracticeStore(failing);
    await store.read();
    const before = store.snapshot();
    await expect(store.save('x', FLOP)).rejects.toThrow('The database is read-only');
    await expect(store.remove(1)).rejects.toThrow('locked');
    await expect(store.rename(1, 'x')).rejects.toThrow('the answer is not a practice hand');
    expect(store.snapshot()).toBe(before);
  });

  it('reads an empty list, logged, when the read fails, and leaves out what is no hand', async () => {
    const logged: string[] = [];
    setLogSender((level, what) => logged.push(`${level} ${what}`));
    const store = new PracticeStore({ ...memoryBackend(), list: async () => Promise.reject(new Error('no table')) });
    await store.read();
    expect(store.snapshot()).toEqual([]);
    expect(logged).toEqual(['error Could not read the practice hands']);
    const mixed = new PracticeStore({ ...memoryBackend(), list: async () => [hand(5, 'b'), { id: 'x' }, hand(6, 'c')] });
    await mixed.read();
    expect(mixed.snapshot()!.map((h) => h.id)).toEqual([6, 5]);
  });
});
