import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { HoverRelay, TRUSTED_MOVE_MS } from './hoverRelay';

// A page of two elements side by side (x below 100 is "a", the rest "b"), its clock and the
// events played on its elements.
function page() {
  const played: string[] = [];
  let clock = 0;
  let onMove: ((event: { isTrusted: boolean }) => void) | null = null;
  const element = (name: string) => {
    const target = new EventTarget();
    for (const type of ['pointerover', 'pointerout'])
      target.addEventListener(type, (e) => played.push(`${type} ${name} ${(e as PointerEvent).relatedTarget === null ? '-' : 'related'}`));
    return target as unknown as Element;
  };
  const a = element('a');
  const b = element('b');
  const doc = {
    addEventListener: (_: string, listener: typeof onMove) => (onMove = listener),
    removeEventListener: () => (onMove = null),
    elementFromPoint: (x: number) => (x < 100 ? a : b),
  } as unknown as Document;
  const relay = new HoverRelay(doc, () => clock);
  return {
    relay,
    played,
    wait: (ms: number) => (clock += ms),
    realMove: () => onMove?.({ isTrusted: true }),
  };
}

describe('hover played over a click-through window', () => {
  beforeEach(() =>
    vi.stubGlobal(
      'PointerEvent',
      class extends Event {
        relatedTarget: EventTarget | null;
        constructor(type: string, init: PointerEventInit) {
          super(type, init);
          this.relatedTarget = init.relatedTarget ?? null;
        }
      },
    ),
  );
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    { name: 'a cursor over an element plays "pointerover" on it', steps: ['cursor 10'], played: ['pointerover a -'] },
    { name: 'the same element again plays nothing', steps: ['cursor 10', 'cursor 20'], played: ['pointerover a -'] },
    {
      name: 'another element plays "pointerout" on the last and "pointerover" on the new',
      steps: ['cursor 10', 'cursor 150'],
      played: ['pointerover a -', 'pointerout a related', 'pointerover b related'],
    },
    { name: 'a real move less than 500 ms ago wins', steps: ['real', `wait ${TRUSTED_MOVE_MS - 1}`, 'cursor 10'], played: [] },
    { name: 'after 500 ms the cursor plays again', steps: ['real', `wait ${TRUSTED_MOVE_MS}`, 'cursor 10'], played: ['pointerover a -'] },
    {
      name: 'the cursor leaving every rectangle ends the hover',
      steps: ['cursor 10', 'left', 'cursor 10'],
      played: ['pointerover a -', 'pointerout a -', 'pointerover a -'],
    },
    {
      name: 'a real move just before leaving does not hold back the cursor coming back',
      steps: ['cursor 10', 'wait 600', 'real', 'left', 'wait 100', 'cursor 150'],
      played: ['pointerover a -', 'pointerout a -', 'pointerover b -'],
    },
  ])('$name', ({ steps, played }) => {
    const p = page();
    for (const step of steps) {
      const [what, n] = step.split(' ');
      if (what === 'cursor') p.relay.cursor(Number(n), 0);
      if (what === 'wait') p.wait(Number(n));
      if (what === 'real') p.realMove();
      if (what === 'left') p.relay.left();
    }
    expect(p.played).toEqual(played);
  });
});
