// The names proposed for exported files (hands as text, sessions' hand histories, reports):
// "tarvo-hud-", the words made plain, "-", the day (year-month-day) and the extension.
// Plain words hold only a to z, 0 to 9 and single dashes: Cyrillic letters become Latin ones,
// accents go, a few letters without a decomposition are spelt out, anything else is a dash.

const CYRILLIC: Record<string, string> = {
  а: 'a',
  б: 'b',
  в: 'v',
  г: 'g',
  ґ: 'g',
  д: 'd',
  е: 'e',
  ё: 'e',
  є: 'ye',
  ж: 'zh',
  з: 'z',
  и: 'i',
  і: 'i',
  ї: 'yi',
  й: 'y',
  к: 'k',
  л: 'l',
  м: 'm',
  н: 'n',
  о: 'o',
  п: 'p',
  р: 'r',
  с: 's',
  т: 't',
  у: 'u',
  ф: 'f',
  х: 'kh',
  ц: 'ts',
  ч: 'ch',
  ш: 'sh',
  щ: 'shch',
  ъ: '',
  ь: '',
  ы: 'y',
  э: 'e',
  ю: 'yu',
  я: 'ya',
};

const SPELT: Record<string, string> = { ß: 'ss', ł: 'l', ø: 'o', æ: 'ae', œ: 'oe', đ: 'd', ı: 'i' };

// Letters are matched lower-cased; a capital's spelling starts with a capital.
function spell(text: string, table: Record<string, string>): string {
  return [...text]
    .map((char) => {
      const lower = char.toLowerCase();
      const spelt = table[lower];
      if (spelt === undefined) return char;
      return char === lower || spelt === '' ? spelt : spelt[0].toUpperCase() + spelt.slice(1);
    })
    .join('');
}

// The Cyrillic letters are spelt before the accents go, so that й and ї keep their own
// spellings rather than those of и and і.
export function plainWords(words: string): string {
  const latin = spell(words, CYRILLIC)
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '');
  const plain = spell(latin, SPELT)
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
  return plain === '' ? 'report' : plain;
}

export function exportFileName(words: string, extension: string, day: string): string {
  return `tarvo-hud-${plainWords(words)}-${day}.${extension}`;
}
