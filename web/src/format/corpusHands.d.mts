// The types of corpusHands.mjs.
import type { ParsedHand } from './parsedHand';

export function corpusHands(): ParsedHand[] | null;
