// The colours of the two tones on a statistics page: the user's chosen ones (the Statistics
// page's stat colours, the players page's own) or, where none are given, the theme's.
import type { CSSProperties } from 'react';
import type { Tone } from '../hud/stats';

export interface ChosenTones {
  cold: string | null;
  hot: string | null;
}

// The class and style that colour a text in a tone; neutral keeps the text colour.
export function toneText(tone: Tone, colors?: ChosenTones): { className: string; style?: CSSProperties } {
  if (tone === 'neutral') return { className: '' };
  const chosen = colors?.[tone];
  if (chosen) return { className: '', style: { color: chosen } };
  return { className: tone === 'cold' ? 'text-cold' : 'text-hot' };
}
