// The text an account control shows for a refused or failed addition: a known core sentence
// translated, any other text as the core wrote it, anything that is not text a fixed sentence.
import { coreSentence } from '../shell/coreSentences';

type Translate = (key: string, values?: Record<string, unknown>) => string;

export function refusalText(error: unknown, t: Translate): string {
  return typeof error === 'string' ? coreSentence(error, t) : t('The account could not be added.');
}

// At most the second to the fourth suggestion are offered beside the first.
export function otherSuggestions(suggestions: readonly string[]): string[] {
  return suggestions.slice(1, 4);
}

// "Add account" is allowed with a name of something other than blanks, the box ticked, and no
// addition under way.
export function canAdd(name: string, own: boolean, adding: boolean): boolean {
  return name.trim() !== '' && own && !adding;
}
