// The names of the hand categories, from weakest (index 0) to strongest (8).

import { msg } from '../i18n/msg';

export const CATEGORY_NAMES = [
  msg('High card'),
  msg('Pair'),
  msg('Two pair'),
  msg('Three of a kind'),
  msg('Straight'),
  msg('Flush'),
  msg('Full house'),
  msg('Four of a kind'),
  msg('Straight flush'),
] as const;
