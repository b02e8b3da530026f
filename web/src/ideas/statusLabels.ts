// The words of the board's statuses: each status's label, its meaning (a chip's tooltip) and
// the tone of its dot; a bug says "Reported" and "Being fixed" where an idea says "Under
// review" and "In progress".
import { msg } from '../i18n/msg';
import type { IdeaStatus, Kind } from './ideasRecords';

export type Tone = 'neutral' | 'cold' | 'warm' | 'positive' | 'negative';

interface StatusWords {
  label: string;
  meaning: string;
  tone: Tone;
}

const WORDS: Record<IdeaStatus, StatusWords> = {
  review: { label: msg('Under review'), meaning: msg('New, and read by the team'), tone: 'neutral' },
  planned: { label: msg('Planned'), meaning: msg('We will build it'), tone: 'cold' },
  progress: { label: msg('In progress'), meaning: msg('Being built now'), tone: 'warm' },
  shipped: { label: msg('Shipped'), meaning: msg('In the app: update to get it'), tone: 'positive' },
  declined: { label: msg('Not planned'), meaning: msg('Not for now, and the team says why'), tone: 'negative' },
  confirmed: { label: msg('Confirmed'), meaning: msg('The team sees it too'), tone: 'cold' },
  fixed: { label: msg('Fixed'), meaning: msg('Fixed in the version named: update to get it'), tone: 'positive' },
  cantReproduce: {
    label: msg('Can’t reproduce'),
    meaning: msg('The team could not make it happen, and asks for what would help'),
    tone: 'neutral',
  },
  notBug: { label: msg('Not a bug'), meaning: msg('It works as meant, and the team says why'), tone: 'negative' },
};

const BUG_WORDS: Partial<Record<IdeaStatus, StatusWords>> = {
  review: { label: msg('Reported'), meaning: msg('New, and the team will look at it'), tone: 'neutral' },
  progress: { label: msg('Being fixed'), meaning: msg('Being fixed now'), tone: 'warm' },
};

export function statusWords(kind: Kind, status: IdeaStatus): StatusWords {
  return (kind === 'bug' ? BUG_WORDS[status] : undefined) ?? WORDS[status];
}

export const TONE_DOTS: Record<Tone, string> = {
  neutral: 'bg-muted',
  cold: 'bg-cold',
  warm: 'bg-amber-500',
  positive: 'bg-emerald-500',
  negative: 'bg-negative',
};
