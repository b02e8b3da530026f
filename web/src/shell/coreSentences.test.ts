import { describe, expect, it } from 'vitest';
import { coreSentence } from './coreSentences';

describe('a sentence from the core', () => {
  const t = (key: string) => `«${key}»`;
  it.each([
    ['An import is already running', '«An import is already running»'],
    ['That is too long for a screen name', '«That is too long for a screen name»'],
    ['Could not read the hands: the database is not open', 'Could not read the hands: the database is not open'],
    ['an import is already running', 'an import is already running'],
    ['That is not a folder', '«That is not a folder»'],
    [
      'That is not the Winamax folder: choose the folder it was installed into',
      '«That is not the Winamax folder: choose the folder it was installed into»',
    ],
  ])('"%s" is shown as %s', (text, shown) => {
    expect(coreSentence(text, t)).toBe(shown);
  });
});
