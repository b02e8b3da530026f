// Marks an English sentence kept in data (a label in a table, a sentence the core sends) as a
// translation key, so that the check of the translation tables finds it. It returns the key
// unchanged: the sentence is translated where it is shown.
export function msg<const T extends string>(key: T): T {
  return key;
}
