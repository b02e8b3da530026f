// The types of readBackHands.mjs.
import type { ParsedHand } from '../../format/parsedHand';

export function canReadBack(): boolean;
export function readBackHands(files: string[][]): ParsedHand[];
