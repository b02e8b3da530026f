import { describe, expect, it } from 'vitest';
import type { TablePoint } from '../hud/geometry';
import {
  keptPositions,
  ownPlaces,
  PlaceCommand,
  placesAfterDrop,
  placesAfterPutBack,
  placesAfterSwitch,
  PlacesStep,
  TableOf,
  TableOnlyPlaces,
} from './tableOnlyPlaces';

const A: TablePoint = { x: 0.25, y: 0.5 };
const B: TablePoint = { x: 0.75, y: 0.5 };
const SIX: TableOf = { site: 'pokerstars', tableSize: 6 };
const NINE: TableOf = { site: 'pokerstars', tableSize: 9 };

type Step =
  | { drop: number; at: TablePoint; tableOnly: boolean; table?: TableOf }
  | { putBack: number; positions: Record<string, TablePoint> }
  | { remember: boolean; table?: TableOf };

// Runs the gestures from no table-only places; gives the commands sent and the places left at the last table.
function walk(steps: Step[]): { sent: PlaceCommand[]; own: Record<number, TablePoint> } {
  let places: TableOnlyPlaces | null = null;
  let table = SIX;
  const sent: PlaceCommand[] = [];
  for (const step of steps) {
    let next: PlacesStep;
    if ('drop' in step) {
      table = step.table ?? table;
      next = placesAfterDrop(places, table, step.tableOnly, step.drop, step.at);
    } else if ('putBack' in step) {
      next = placesAfterPutBack(places, table, step.positions, step.putBack);
    } else {
      table = step.table ?? table;
      next = placesAfterSwitch(places, table, !step.remember);
    }
    places = next.places;
    sent.push(...next.send);
  }
  return { sent, own: ownPlaces(places, table) };
}

const dropped = (seat: number, at: TablePoint): PlaceCommand => ({ command: 'overlay_panel_dropped', args: { seat, at } });
const told = (on: boolean): PlaceCommand => ({ command: 'overlay_table_only_positions', args: { on } });

describe('panel places of this table alone', () => {
  it.each<{ name: string; steps: Step[]; sent: PlaceCommand[]; own: Record<number, TablePoint> }>([
    {
      name: 'a drop while not remembering sends nothing and is kept here',
      steps: [{ drop: 2, at: A, tableOnly: true }],
      sent: [],
      own: { 2: A },
    },
    {
      name: 'switching remembering on hands the core one drop per panel dropped here, after saying so',
      steps: [
        { drop: 2, at: A, tableOnly: true },
        { drop: 4, at: B, tableOnly: true },
        { drop: 2, at: B, tableOnly: true },
        { remember: true },
      ],
      sent: [told(false), dropped(2, B), dropped(4, B)],
      own: {},
    },
    {
      name: 'switching remembering off only says so',
      steps: [{ drop: 2, at: A, tableOnly: true }, { remember: false }],
      sent: [told(true)],
      own: { 2: A },
    },
    {
      name: 'a remembered drop is sent and forgets the place kept here for its seat alone',
      steps: [
        { drop: 2, at: A, tableOnly: true },
        { drop: 4, at: A, tableOnly: true },
        { drop: 2, at: B, tableOnly: false },
      ],
      sent: [dropped(2, B)],
      own: { 4: A },
    },
    {
      name: 'a put-back of a seat the core keeps asks it to forget the seat',
      steps: [
        { drop: 2, at: A, tableOnly: true },
        { putBack: 2, positions: { 2: B } },
      ],
      sent: [{ command: 'overlay_panel_reset', args: { seat: 2 } }],
      own: {},
    },
    {
      name: 'a put-back of a seat kept here alone sends nothing',
      steps: [
        { drop: 2, at: A, tableOnly: true },
        { putBack: 2, positions: { 3: B } },
      ],
      sent: [],
      own: {},
    },
    {
      name: 'places made at another table size do not hold and are not handed on',
      steps: [
        { drop: 2, at: A, tableOnly: true },
        { remember: true, table: NINE },
      ],
      sent: [told(false)],
      own: {},
    },
    {
      name: 'a drop at another table size starts again from no places',
      steps: [
        { drop: 2, at: A, tableOnly: true },
        { drop: 5, at: B, tableOnly: true, table: NINE },
      ],
      sent: [],
      own: { 5: B },
    },
  ])('$name', ({ steps, sent, own }) => {
    expect(walk(steps)).toEqual({ sent, own });
  });

  it('leaves the places as they were when a gesture changes none', () => {
    const places: TableOnlyPlaces = { site: 'pokerstars', size: 6, at: { 2: A } };
    expect(placesAfterDrop(places, SIX, false, 3, B).places).toBe(places);
    expect(placesAfterPutBack(places, SIX, {}, 3).places).toBe(places);
  });

  it.each<{ name: string; tableOnly: boolean; own: Record<number, TablePoint>; kept: Record<string, TablePoint>; same: boolean }>([
    { name: 'the core’s themselves, while remembering', tableOnly: false, own: { 2: A }, kept: { 1: B }, same: true },
    { name: 'the core’s themselves, with nothing kept here', tableOnly: true, own: {}, kept: { 1: B }, same: true },
    { name: 'the core’s overridden by those kept here', tableOnly: true, own: { 1: A, 2: A }, kept: { 1: A, 2: A }, same: false },
  ])('the panels keep $name', ({ tableOnly, own, kept, same }) => {
    const positions = { 1: B };
    const result = keptPositions(positions, tableOnly, own);
    expect(result).toEqual(kept);
    expect(result === positions).toBe(same);
    expect(positions).toEqual({ 1: B });
  });
});
