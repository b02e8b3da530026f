import { describe, expect, it } from 'vitest';
import { chooseLanguage, formatValues, numberLocale, withPluralCategories } from './languages';

describe('the language', () => {
  it('is the stored code, else the first preferred listed language, else English', () => {
    expect(chooseLanguage('uk', ['de-DE'])).toBe('uk');
    expect(chooseLanguage('xx', ['ja-JP', 'PT-br', 'de'])).toBe('pt');
    expect(chooseLanguage(null, ['ja'])).toBe('en');
  });

  it('formats numbers in the locale of the language', () => {
    expect(numberLocale('en')).toBe('en-US');
    expect(numberLocale('pt')).toBe('pt-PT');
    expect(numberLocale('de')).toBe('de');
    expect(formatValues({ rate: 1.5, count: 2.5, hands: 1200, name: 'x' }, 'de')).toEqual({
      rate: '1,5',
      count: 2.5,
      hands: 1200,
      name: 'x',
    });
  });

  it('lets the "_other" form serve every plural category beside "one"', () => {
    const forms = withPluralCategories({ '{{count}} hands_one': '{{count}} рука', '{{count}} hands_other': '{{count}} рук' });
    const pick = (count: number) => forms[`{{count}} hands_${new Intl.PluralRules('ru').select(count)}`];
    expect(pick(1)).toBe('{{count}} рука');
    expect(pick(21)).toBe('{{count}} рука');
    expect(pick(3)).toBe('{{count}} рук');
    expect(pick(5)).toBe('{{count}} рук');
  });
});

describe('the translation tables', () => {
  const tables = import.meta.glob<Record<string, string>>('./locales/*.json', { eager: true, import: 'default' });
  const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();

  it('cover the twelve languages beside English', () => {
    expect(
      Object.keys(tables)
        .map((path) => path.slice(10, 12))
        .sort(),
    ).toEqual(['cs', 'de', 'es', 'fr', 'it', 'nl', 'pl', 'pt', 'ro', 'ru', 'sv', 'uk']);
  });

  it('translate every sentence with the same placeholders', () => {
    const german = tables['./locales/de.json'];
    for (const [path, table] of Object.entries(tables)) {
      expect(Object.keys(table).sort(), path).toEqual(Object.keys(german).sort());
      for (const [key, value] of Object.entries(table)) {
        expect(placeholders(value), `${path}: ${key}`).toEqual(placeholders(key));
      }
    }
  });
});
