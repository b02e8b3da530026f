// What a replayer's place shows instead of the hand: the refusal while the hand's site's
// client forbids review, or the state of its loading; none once the hand can be played.
import type { Translate } from '../format/translate';
import type { Restrictions } from '../shell/restrictions';
import type { LoadedHand } from './useReplayHand';

export function replayMessage(site: string | null, loaded: LoadedHand, restrictions: Restrictions, t: Translate): string | null {
  if (site === 'ggpoker' && restrictions.ggpokerOpen)
    return t('GGPoker hands are for review after play: close GGPoker to replay this hand.');
  if (site === 'partypoker' && restrictions.partypokerOpen)
    return t('Party Poker hands are for review after play: close Party Poker to replay this hand.');
  if (loaded.state === 'loading') return t('Loading the hand…');
  if (loaded.state === 'failed') return t('Could not load the hand. Close it and open it again.');
  if (loaded.state === 'gone') return t('This hand is gone: the import it came with was taken out, or its file was.');
  return null;
}
