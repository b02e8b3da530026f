// The pages of the players list under one key: each page is asked once per key (a failed one
// may be asked again), answers for an older key are dropped, and pages that come before the
// first one are held and shown with it. The list shown is the last one whose first page came:
// it stays drawn while a new key is asked, and when the page is opened again.
import type { PlayerRow, PlayersPageAnswer } from './playerRecords';

export interface ShownList {
  key: string;
  total: number;
  first: PlayersPageAnswer;
  pageSize: number;
  rows: Map<number, PlayerRow[]>;
}

// The row at `index` of a shown list, none while its page is not read.
export function rowAt(list: ShownList | null, index: number): PlayerRow | null {
  if (!list || index < 0 || index >= list.total) return null;
  return list.rows.get(Math.floor(index / list.pageSize))?.[index % list.pageSize] ?? null;
}

export class ListPages {
  private key: string | null = null;
  private readonly asked = new Set<number>();
  private readonly held = new Map<number, PlayersPageAnswer>();
  shown: ShownList | null = null;

  constructor(readonly pageSize: number) {}

  currentKey(): string | null {
    return this.key;
  }

  // A new key forgets what was asked; the shown list stays until the new first page comes.
  // When the shown list is already that key's (the page opened again), nothing is asked again.
  setKey(key: string): void {
    if (key === this.key) return;
    this.key = key;
    this.asked.clear();
    this.held.clear();
    if (this.shown?.key === key) for (const page of this.shown.rows.keys()) this.asked.add(page);
  }

  // The pages of `pages` to ask now (marked asked); page 0 is always among them until it came.
  toAsk(pages: readonly number[]): number[] {
    if (this.key === null) return [];
    const wanted = this.shown?.key === this.key ? pages : [0, ...pages];
    const out: number[] = [];
    for (const page of wanted) {
      if (this.asked.has(page)) continue;
      this.asked.add(page);
      out.push(page);
    }
    return out;
  }

  failed(key: string, page: number): void {
    if (key === this.key) this.asked.delete(page);
  }

  // Takes a page's answer; answers whether the shown list changed.
  received(key: string, page: number, answer: PlayersPageAnswer): boolean {
    if (key !== this.key) return false;
    if (this.shown?.key === key) {
      this.shown = { ...this.shown, rows: new Map(this.shown.rows).set(page, answer.players) };
      return true;
    }
    this.held.set(page, answer);
    const first = this.held.get(0);
    if (!first) return false;
    const rows = new Map<number, PlayerRow[]>();
    for (const [number, held] of this.held) rows.set(number, held.players);
    this.held.clear();
    this.shown = { key, total: first.total, first, pageSize: this.pageSize, rows };
    return true;
  }
}
