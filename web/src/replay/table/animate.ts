// Runs the table's moves between two drawn steps on the drawn elements (350 ms each), follows
// the system's reduced-motion wish (no moves at all), and holds the page's animation rate
// (double while a share playback records).
import { useSyncExternalStore } from 'react';
import type { Point } from '../../table';
import type { Motion } from './motion';

export const MOVE_MS = 350;

const QUERY = '(prefers-reduced-motion: reduce)';

function reducedNow(): boolean {
  return typeof window !== 'undefined' && typeof window.matchMedia === 'function' && window.matchMedia(QUERY).matches;
}

function followReduced(onChange: () => void): () => void {
  if (typeof window === 'undefined' || typeof window.matchMedia !== 'function') return () => {};
  const query = window.matchMedia(QUERY);
  query.addEventListener('change', onChange);
  return () => query.removeEventListener('change', onChange);
}

export function useReducedMotion(): boolean {
  return useSyncExternalStore(followReduced, reducedNow, () => false);
}

// The rate of the page's animations: 1, or another while a share playback records.
let pageRate = 1;

function rateAll(rate: number): void {
  if (typeof document === 'undefined' || !document.getAnimations) return;
  for (const animation of document.getAnimations()) animation.playbackRate = rate;
}

// Sets the rate of every animation running in the page and of those a drawn step starts
// later (1 puts them back).
export function setPageAnimationRate(rate: number): void {
  pageRate = rate;
  rateAll(rate);
}

// Gives the animations started since (the moves and transitions of a newly drawn step) the
// page's rate; nothing to do at the usual rate.
export function keepPageAnimationRate(): void {
  if (pageRate !== 1) rateAll(pageRate);
}

export interface MotionPlaces {
  // The seat's plate, the place of its bets, the pot's chips.
  seat: Point;
  spot: Point;
  pot: Point;
}

const shift = (from: Point, to: Point) => `translate(${from.x - to.x}px, ${from.y - to.y}px)`;
const BASE = 'translateX(-50%)';

// Every motion of the list on the elements registered under its key ("bet:<player>",
// "ghost:<index among the ghosts>" …); elements that are missing are passed over.
export function runMotions(
  motions: readonly Motion[],
  elements: ReadonlyMap<string, HTMLElement>,
  places: (player: string) => MotionPlaces,
): void {
  const timing: KeyframeAnimationOptions = { duration: MOVE_MS, easing: 'cubic-bezier(0.2, 0.7, 0.3, 1)' };
  const pulse = (element: HTMLElement | undefined, scale: number, base = BASE) =>
    element?.animate([{ transform: base }, { transform: `${base} scale(${scale})` }, { transform: base }], timing);
  let ghost = 0;
  for (const motion of motions) {
    switch (motion.kind) {
      case 'bet':
      case 'win': {
        const element = elements.get(`${motion.kind}:${motion.player}`);
        const p = places(motion.player);
        if (motion.how === 'pulse') pulse(element, 1.15);
        else if (motion.how === 'fadeIn') element?.animate([{ opacity: 0 }, { opacity: 1 }], timing);
        else {
          const from = motion.how === 'fromSeat' ? p.seat : p.pot;
          element?.animate(
            [
              { transform: `${shift(from, p.spot)} ${BASE}`, opacity: 0.4 },
              { transform: BASE, opacity: 1 },
            ],
            timing,
          );
        }
        break;
      }
      case 'betGhost': {
        const element = elements.get(`ghost:${ghost++}`);
        const p = places(motion.player);
        const to = motion.to === 'pot' ? p.pot : motion.to === 'seat' ? p.seat : p.spot;
        element?.animate(
          [
            { transform: BASE, opacity: 1 },
            { transform: `${shift(to, p.spot)} ${BASE}`, opacity: 0 },
          ],
          timing,
        );
        break;
      }
      case 'winGhost':
      case 'potGhost':
        elements.get(`ghost:${ghost++}`)?.animate([{ opacity: 1 }, { opacity: 0 }], timing);
        break;
      case 'boardGhost':
        elements.get(`ghost:${ghost++}`)?.animate(
          [
            { transform: 'none', opacity: 1 },
            { transform: 'translateY(-0.5rem) scale(0.9)', opacity: 0 },
          ],
          timing,
        );
        break;
      case 'board':
        elements.get(`board:${motion.index}`)?.animate(
          [
            { transform: 'translateY(-0.5rem) scale(0.9)', opacity: 0 },
            { transform: 'none', opacity: 1 },
          ],
          timing,
        );
        break;
      case 'pot':
        elements.get('pot')?.animate([{ opacity: 0 }, { opacity: 1 }], timing);
        break;
      case 'cards': {
        const element = elements.get(`cards:${motion.player}`);
        if (motion.how === 'flip') element?.animate([{ transform: `${BASE} rotateY(90deg)` }, { transform: BASE }], timing);
        else element?.animate([{ opacity: motion.how === 'in' ? 0 : 1 }, { opacity: motion.how === 'in' ? 1 : 0 }], timing);
        break;
      }
      case 'platePulse':
        pulse(elements.get(`plate:${motion.player}`), 1.08, 'none');
        break;
    }
  }
}
