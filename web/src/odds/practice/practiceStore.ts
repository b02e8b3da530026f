// The page's store of practice hands: the list (null until read) kept in step with the answer
// of each operation, over the six practice commands in the application and over an in-memory
// list of sample hands with the core's rules in a plain browser. It reads once, when the
// calculator page mounts, and never again by itself. A failed operation leaves the list as it
// was and throws the error text to its caller; a failed read is logged and leaves it empty.
import { callCommand } from '../../platform/commands';
import { isDesktop } from '../../platform/desktop';
import { logFailure } from '../../platform/logging';
import { readPracticeHand, type PracticeHand, type PracticeSpot } from './practiceRecords';
import { practiceName, storeOrder, withHand } from './practiceRules';

export interface PracticeBackend {
  list(): Promise<unknown>;
  save(name: string, spot: PracticeSpot): Promise<unknown>;
  rename(id: number, name: string): Promise<unknown>;
  remove(id: number): Promise<unknown>;
  restore(hand: PracticeHand): Promise<unknown>;
  clear(): Promise<unknown>;
}

export const commandBackend: PracticeBackend = {
  list: () => callCommand('practice_hands'),
  save: (name, spot) => callCommand('save_practice_hand', { name, spot }),
  rename: (id, name) => callCommand('rename_practice_hand', { id, name }),
  remove: (id) => callCommand('delete_practice_hand', { id }),
  restore: (hand) => callCommand('restore_practice_hand', { hand }),
  clear: () => callCommand('clear_practice_hands'),
};

const SAMPLE_SPOTS: readonly [string, PracticeSpot][] = [
  [
    'A flush draw against a set',
    {
      seats: [
        { seat: 0, cards: ['Kc', 'Qc'], win: 0.3384, tie: 0, made: 0 },
        { seat: 1, cards: ['9s', '9d'], win: 0.6616, tie: 0, made: 3 },
      ],
      board: ['Jc', '9c', '2h'],
      exact: true,
      deals: 990,
    },
  ],
  [
    '',
    {
      seats: [
        { seat: 0, cards: ['Ah', 'Kd'], win: 0.4531, tie: 0.0047, made: null },
        { seat: 1, cards: ['7c', '7s'], win: 0.5422, tie: 0.0047, made: null },
      ],
      board: [],
      exact: false,
      deals: 40000,
    },
  ],
];

// The in-memory store of a plain browser: the core's rules (the newest 500, names trimmed and
// cut to 80 characters, a new id one above the highest).
export function memoryBackend(now: () => string = () => new Date().toISOString()): PracticeBackend {
  let hands: PracticeHand[] = SAMPLE_SPOTS.map(([name, spot], i) => ({
    id: i + 1,
    name,
    savedAt: `2026-01-0${2 - i}T18:30:00.000Z`,
    spot,
  }));
  return {
    list: async () => hands.map((hand) => ({ ...hand })),
    save: async (name, spot) => {
      const hand = { id: Math.max(0, ...hands.map((h) => h.id)) + 1, name: practiceName(name), savedAt: now(), spot };
      hands = withHand(hands, hand);
      if (!hands.some((h) => h.id === hand.id)) throw new Error('the hand is older than the newest 500');
      return hand;
    },
    rename: async (id, name) => {
      const found = hands.find((h) => h.id === id);
      if (!found) return null;
      const renamed = { ...found, name: practiceName(name) };
      hands = hands.map((h) => (h.id === id ? renamed : h));
      return renamed;
    },
    remove: async (id) => {
      hands = hands.filter((h) => h.id !== id);
      return null;
    },
    restore: async (hand) => {
      hands = withHand(hands, { ...hand, name: practiceName(hand.name) });
      return null;
    },
    clear: async () => {
      hands = [];
      return null;
    },
  };
}

function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function handOf(answer: unknown): PracticeHand {
  const hand = readPracticeHand(answer);
  if (!hand) throw new Error('the answer is not a practice hand');
  return hand;
}

export class PracticeStore {
  private hands: PracticeHand[] | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly backend: PracticeBackend) {}

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  snapshot = (): readonly PracticeHand[] | null => this.hands;

  private set(hands: PracticeHand[]): void {
    this.hands = hands;
    this.listeners.forEach((listener) => listener());
  }

  async read(): Promise<void> {
    try {
      const answer = await this.backend.list();
      const hands = Array.isArray(answer) ? answer.map(readPracticeHand).filter((h): h is PracticeHand => h !== null) : [];
      this.set(hands.sort(storeOrder));
    } catch (error) {
      logFailure('Could not read the practice hands', error);
      this.set([]);
    }
  }

  // Each operation answers once the core did; its failure is thrown as the error's text.
  private async run<T>(operation: () => Promise<T>): Promise<T> {
    try {
      return await operation();
    } catch (error) {
      throw new Error(errorText(error), { cause: error });
    }
  }

  async save(name: string, spot: PracticeSpot): Promise<PracticeHand> {
    const hand = await this.run(async () => handOf(await this.backend.save(name, spot)));
    this.set(withHand(this.hands ?? [], hand));
    return hand;
  }

  async rename(id: number, name: string): Promise<void> {
    const answer = await this.run(() => this.backend.rename(id, name));
    const list = this.hands ?? [];
    this.set(answer === null ? list.filter((h) => h.id !== id) : list.map((h) => (h.id === id ? handOf(answer) : h)));
  }

  async remove(id: number): Promise<void> {
    await this.run(() => this.backend.remove(id));
    this.set((this.hands ?? []).filter((h) => h.id !== id));
  }

  async restore(hand: PracticeHand): Promise<void> {
    await this.run(() => this.backend.restore(hand));
    this.set(withHand(this.hands ?? [], { ...hand, name: practiceName(hand.name) }));
  }

  async clear(): Promise<void> {
    await this.run(() => this.backend.clear());
    this.set([]);
  }
}

export function practiceStore(): PracticeStore {
  return new PracticeStore(isDesktop() ? commandBackend : memoryBackend());
}
