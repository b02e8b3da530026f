// What the helpers that write sentences are given to translate them: the English sentence
// (the key) and its values, as the pages' `translate` and `useT` take them.

export type Translate = (key: string, values?: Record<string, unknown>) => string;

// A sentence kept untranslated until it is shown.
export interface Sentence {
  key: string;
  values?: Record<string, string | number>;
}
