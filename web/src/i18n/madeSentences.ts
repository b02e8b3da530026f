// The sentences a page has already put together, kept for each table of translations: a page
// shows the same sentence with the same values many times (every row, every cell), and the
// translation library's lookup costs more than the rest of such a row. Kept by language, key
// and values (only when every value is a plain string, number or boolean), emptied when the
// table gains or loses sentences and held to a bounded number.
import type { i18n as I18n } from 'i18next';
import type { Values } from './index';

const MOST = 4000;

type Store = NonNullable<I18n['store']>;

const tables = new WeakMap<Store, Map<string, string>>();

function madeOf(store: Store): Map<string, string> {
  let made = tables.get(store);
  if (!made) {
    const fresh = new Map<string, string>();
    const empty = () => fresh.clear();
    store.on('added', empty);
    store.on('removed', empty);
    tables.set(store, (made = fresh));
  }
  return made;
}

// The sentence's place among those made, or null when its values cannot name it.
function placeOf(language: string, key: string, values?: Values): string | null {
  let place = `${language}\u0000${key}`;
  if (!values) return place;
  for (const name in values) {
    const value = values[name];
    const kind = typeof value;
    if (kind !== 'string' && kind !== 'number' && kind !== 'boolean') return null;
    place += `\u0000${name}\u0001${kind[0]}${Object.is(value, -0) ? '-0' : String(value)}`;
  }
  return place;
}

// The sentence made once by `make` for this table, language, key and values.
export function madeSentence(i18n: I18n, key: string, values: Values | undefined, make: () => string): string {
  const store = i18n.store as Store | undefined;
  const place = store ? placeOf(i18n.language, key, values) : null;
  if (!store || place === null) return make();
  const made = madeOf(store);
  const known = made.get(place);
  if (known !== undefined) return known;
  const text = make();
  if (made.size >= MOST) made.clear();
  made.set(place, text);
  return text;
}
