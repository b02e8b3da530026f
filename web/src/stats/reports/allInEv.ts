// The background computation of the hero's all-in EV, run by the main window while a page that
// shows EV figures has it switched on: ask the core for the next pending all-ins
// (`all_ins_pending`, 50 a round, a direct call), work out each hand's worth in slices of
// 12 ms separated by zero-delay timers, hand the round's values back (`keep_all_in_ev`) and
// raise the data version so that every shown query is asked again; then the next round.
//
// One set of the hands already sent (by site and id: ids are only unique per site) serves
// every loop of the window. A loop runs only while no client banning equity is open; a round
// cancelled meanwhile (switched off, or such a client opened) sends nothing. A loop stopped
// with nothing left starts again on each "hands:changed", so that an all-in stored meanwhile
// gets its value; one stopped by a failure (logged) waits for the banning flag to change or
// for the page to switch it on again.
import type { ParsedHand } from '../../format/parsedHand';

export const ROUND_LIMIT = 50;
export const SLICE_MS = 12;

export interface AllInEvHost {
  call: (command: string, args: Record<string, unknown>) => Promise<unknown>;
  worth: (hand: ParsedHand) => number;
  // Raises the window's data version.
  raise: () => void;
  log: (what: string, error: unknown) => void;
  now: () => number;
  // Runs `run` from a zero-delay timer.
  later: (run: () => void) => void;
}

type Worth = [id: number, worth: number];

interface Loop {
  // Changed by every start and cancel: a round of an older generation stops where it stands.
  generation: number;
  running: boolean;
  // Hands changed while a round was in flight: the loop asks again before it stops.
  again: boolean;
  failed: boolean;
}

const sentKey = (hand: Pick<ParsedHand, 'site' | 'id'>) => `${hand.site}:${hand.id}`;

function pendingHands(answer: unknown): ParsedHand[] {
  if (!Array.isArray(answer)) throw new Error('all_ins_pending did not answer a list of hands');
  return answer as ParsedHand[];
}

export class AllInEvLoops {
  private readonly sent = new Set<string>();
  private readonly loops = new Set<Loop>();
  // Until the first client check answers, equity counts as banned.
  private banned = true;

  constructor(private readonly host: AllInEvHost) {}

  // Switches one page's loop on; the answer switches it off (cancelling its round).
  switchOn(): () => void {
    const loop: Loop = { generation: 0, running: false, again: false, failed: false };
    this.loops.add(loop);
    this.start(loop);
    return () => {
      this.loops.delete(loop);
      loop.generation += 1;
      loop.running = false;
    };
  }

  setBanned(banned: boolean): void {
    if (banned === this.banned) return;
    this.banned = banned;
    for (const loop of this.loops) {
      loop.generation += 1;
      loop.running = false;
      loop.failed = false;
      this.start(loop);
    }
  }

  handsChanged(): void {
    for (const loop of this.loops) {
      if (loop.running) loop.again = true;
      else if (!loop.failed) this.start(loop);
    }
  }

  wasSent(hand: Pick<ParsedHand, 'site' | 'id'>): boolean {
    return this.sent.has(sentKey(hand));
  }

  private start(loop: Loop): void {
    if (this.banned || loop.running) return;
    loop.running = true;
    loop.failed = false;
    loop.generation += 1;
    void this.run(loop, loop.generation);
  }

  private async run(loop: Loop, generation: number): Promise<void> {
    const live = () => loop.generation === generation && this.loops.has(loop);
    try {
      for (;;) {
        loop.again = false;
        const answer = await this.host.call('all_ins_pending', { limit: ROUND_LIMIT });
        if (!live()) return;
        const hands = pendingHands(answer).filter((hand) => hand.site !== 'winamax' && !this.sent.has(sentKey(hand)));
        if (hands.length === 0) {
          if (loop.again) continue;
          loop.running = false;
          return;
        }
        const worth = await this.valued(hands, live);
        if (worth === null) return;
        await this.host.call('keep_all_in_ev', { worth });
        for (const hand of hands) this.sent.add(sentKey(hand));
        this.host.raise();
        if (!live()) return;
      }
    } catch (error) {
      if (!live()) return;
      loop.running = false;
      loop.failed = true;
      this.host.log('Could not work out the all-ins', error);
    }
  }

  // The round's values, worked out in slices; none when the loop was cancelled meanwhile.
  private valued(hands: readonly ParsedHand[], live: () => boolean): Promise<Worth[] | null> {
    return new Promise((resolve, reject) => {
      const worth: Worth[] = [];
      const slice = () => {
        if (!live()) return resolve(null);
        const began = this.host.now();
        try {
          do {
            const hand = hands[worth.length];
            worth.push([hand.id, this.host.worth(hand)]);
          } while (worth.length < hands.length && this.host.now() - began < SLICE_MS);
        } catch (error) {
          return reject(error instanceof Error ? error : new Error(String(error)));
        }
        if (worth.length < hands.length) this.host.later(slice);
        else resolve(worth);
      };
      this.host.later(slice);
    });
  }
}
