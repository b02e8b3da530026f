import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import i18next, { i18n as I18n } from 'i18next';
import { I18nextProvider, initReactI18next } from 'react-i18next';
import { afterEach, describe, expect, it } from 'vitest';
import { setLogSender } from '../platform/logging';
import englishPlurals from './english-plurals.json';
import { LONG_TEXTS, missingForm, sentence, translationOptions } from './index';
import { sourceKeys, unescapeSource } from './keys';
import {
  chooseLanguage,
  countedSentence,
  formatValues,
  Language,
  LANGUAGES,
  numberLocale,
  PLURAL_CATEGORIES,
  pluralCategory,
  pluralTag,
  Translations,
} from './languages';
import { placeholdersOf, richParts, tagsOf, valueMarker } from './rich';
import { Trans } from './Trans';

const TRANSLATED = LANGUAGES.map(([code]) => code).filter((code): code is Exclude<Language, 'en'> => code !== 'en');
const COUNTS = [0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 1_000_000];

async function translator(language: Language, table: Translations): Promise<I18n> {
  const i18n = i18next.createInstance();
  await i18n.use(initReactI18next).init(translationOptions(language, table));
  return i18n;
}

afterEach(() => setLogSender(undefined));

describe('the language', () => {
  it('is the stored code, else the first preferred listed language, else English', () => {
    expect(chooseLanguage('uk', ['de-DE'])).toBe('uk');
    expect(chooseLanguage('xx', ['ja-JP', 'PT-br', 'de'])).toBe('pt');
    expect(chooseLanguage(null, ['ja'])).toBe('en');
  });

  it('formats numbers in the locale of the language', () => {
    expect(numberLocale('en')).toBe('en-US');
    expect(numberLocale('pt')).toBe('pt-PT');
    expect(numberLocale('pt-PT')).toBe('pt-PT');
    expect(numberLocale('de')).toBe('de');
    expect(formatValues({ rate: 1.5, count: 2.5, hands: 1200, name: 'x' }, 'de')).toEqual({
      rate: '1,5',
      count: 2.5,
      hands: 1200,
      name: 'x',
    });
  });

  it('knows every plural category Intl.PluralRules gives each language', () => {
    for (const [code] of LANGUAGES) {
      const categories = new Intl.PluralRules(pluralTag(code)).resolvedOptions().pluralCategories;
      for (const category of categories) expect(PLURAL_CATEGORIES[code], code).toContain(category);
    }
  });
});

describe('a counted sentence', () => {
  const key = '{{count}} hands';
  const forms: Partial<Record<Language, Translations>> = {
    ru: {
      [`${key}_one`]: '{{count}} рука',
      [`${key}_few`]: '{{count}} руки',
      [`${key}_many`]: '{{count}} рук',
      [`${key}_other`]: '{{count}} руки*',
    },
    pl: {
      [`${key}_one`]: '{{count}} rozdanie',
      [`${key}_few`]: '{{count}} rozdania',
      [`${key}_many`]: '{{count}} rozdań',
      [`${key}_other`]: '{{count}} rozdania*',
    },
    cs: {
      [`${key}_one`]: '{{count}} hand',
      [`${key}_few`]: '{{count}} handy',
      [`${key}_many`]: '{{count}} handy*',
      [`${key}_other`]: '{{count}} handů',
    },
    pt: { [`${key}_one`]: '{{count}} mão', [`${key}_many`]: '{{count}} de mãos', [`${key}_other`]: '{{count}} mãos' },
    fr: { [`${key}_one`]: '{{count}} main', [`${key}_many`]: '{{count}} de mains', [`${key}_other`]: '{{count}} mains' },
  };

  it.each([
    ['ru', 1, '1 рука'],
    ['ru', 3, '3 руки'],
    ['ru', 5, '5 рук'],
    ['ru', 21, '21 рука'],
    ['ru', 22, '22 руки'],
    ['pl', 1, '1 rozdanie'],
    ['pl', 3, '3 rozdania'],
    ['pl', 5, '5 rozdań'],
    ['pl', 22, '22 rozdania'],
    ['pl', 25, '25 rozdań'],
    ['cs', 3, '3 handy'],
    ['cs', 5, '5 handů'],
    // Portugal's rule: 0 takes the plural form, not Brazil's "one".
    ['pt', 0, '0 mãos'],
    ['pt', 1, '1 mão'],
    ['pt', 1_000_000, '1000000 de mãos'],
    ['fr', 0, '0 main'],
    ['fr', 1_000_000, '1000000 de mains'],
  ] as const)('in %s for %d is "%s"', async (language, count, expected) => {
    const i18n = await translator(language, forms[language]!);
    expect(sentence(i18n, key, { count })).toBe(expected);
    expect(missingForm(i18n, key, { count })).toBeNull();
  });

  it('is chosen by count whatever the placeholder', async () => {
    const i18n = await translator('ru', {
      'Seen in {{hands}} hands_one': 'Замечен в {{hands}} раздаче',
      'Seen in {{hands}} hands_few': 'Замечен в {{hands}} раздачах',
      'Seen in {{hands}} hands_many': 'Замечен в {{hands}} раздачах!',
      'Seen in {{hands}} hands_other': 'Замечен в {{hands}} раздачи',
    });
    expect(sentence(i18n, 'Seen in {{hands}} hands', { count: 21, hands: '21' })).toBe('Замечен в 21 раздаче');
    expect(sentence(i18n, 'Seen in {{hands}} hands', { count: 5, hands: '5' })).toBe('Замечен в 5 раздачах!');
  });

  it('without the form of its category is shown in English and logged once', async () => {
    const logged: string[] = [];
    setLogSender((level, what, detail) => logged.push(`${level} ${what} ${detail}`));
    const i18n = await translator('pl', { [`${key}_one`]: '{{count}} rozdanie', [`${key}_other`]: '{{count}} rozdania' });
    i18n.addResourceBundle('en', 'translation', { [`${key}_one`]: '{{count}} hand', [`${key}_other`]: '{{count}} hands' });
    expect(sentence(i18n, key, { count: 3 })).toBe('3 hands');
    expect(sentence(i18n, key, { count: 4 })).toBe('4 hands');
    expect(sentence(i18n, key, { count: 1 })).toBe('1 rozdanie');
    expect(logged).toEqual(['warning Could not find the translation of a sentence pl: "{{count}} hands_few"']);
  });
});

describe('a missing sentence', () => {
  it.each([
    ['pl', 'Unknown words', {}, 'Unknown words'],
    ['pl', 'Known words', {}, null],
    ['en', 'Unknown words', {}, null],
    ['en', 'HUD over {{count}} tables', { count: 2 }, null],
    ['en', 'Nothing of {{count}}', { count: 2 }, 'Nothing of {{count}}_other'],
  ] as const)('in %s: "%s" lacks %j', async (language, key, values, missing) => {
    const i18n = await translator(language, { 'Known words': 'Znane słowa' });
    expect(missingForm(i18n, key, values)).toBe(missing);
  });

  it('is English in the page, its values put in unescaped', async () => {
    setLogSender(() => {});
    const i18n = await translator('de', {});
    expect(sentence(i18n, 'Is {{name}} you?', { name: '<b>x</b> & y' })).toBe('Is <b>x</b> & y you?');
  });
});

describe('a sentence with markup', () => {
  const tags = new Set(['b', 'name']);
  it.each([
    ['plain text', [], ['plain text']],
    ['Is <b>x</b> you?', [], ['Is ', { tag: 'b', parts: ['x'] }, ' you?']],
    [`Is <name>${valueMarker(0)}</name> you?`, ['<b>Bob</b>'], ['Is ', { tag: 'name', parts: ['<b>Bob</b>'] }, ' you?']],
    ['a <i>b</i> c', [], ['a <i>b</i> c']],
    ['a <b>b c', [], ['a <b>b c']],
    ['a </b> c', [], ['a </b> c']],
    ['<b>a <name>b</name></b>', [], [{ tag: 'b', parts: ['a ', { tag: 'name', parts: ['b'] }] }]],
    ['<b>a</name>', [], ['<b>a</name>']],
  ] as const)('"%s" with %j', (text, values, parts) => {
    expect(richParts(text, tags, values)).toEqual(parts);
  });

  it('shows a player named in markup literally, in the translated sentence', async () => {
    setLogSender(() => {});
    const i18n = await translator('de', { 'Is <bold>{{name}}</bold> you?': 'Bist du <bold>{{name}}</bold>?' });
    const html = renderToStaticMarkup(
      createElement(
        I18nextProvider,
        { i18n },
        createElement(Trans, {
          text: 'Is <bold>{{name}}</bold> you?',
          values: { name: '<b>x</b>' },
          tags: { bold: (children) => createElement('strong', null, children) },
        }),
      ),
    );
    expect(html).toBe('Bist du <strong>&lt;b&gt;x&lt;/b&gt;</strong>?');
  });
});

describe('the keys of a source', () => {
  it.each([
    [`t('Close')`, ['Close'], []],
    [`t(\n  'Long words',\n  { n },\n)`, ['Long words'], []],
    [`translate("It\\u2019s \\"here\\"")`, ['It’s "here"'], []],
    [`msg('That\\'s me') + set('x')`, ["That's me"], []],
    ['t(`Seat ${n}`)', [], ['Seat ${n}']],
    ['t(`Plain`)', ['Plain'], []],
    [`<Trans text="Is <bold>{{name}}</bold> you?" values={{ name }} />`, ['Is <bold>{{name}}</bold> you?'], []],
    [`<Trans text={'Two'} />`, ['Two'], []],
    [`<Trans\n  values={{ n }}\n  components={{ b: <b /> }}\n  text="After <b>{{n}}</b>"\n/>`, ['After <b>{{n}}</b>'], []],
    [`<Trans onClick={() => go()} text="Go" />`, ['Go'], []],
    [`<Trans values={{ a }} /> <p text="Not a key" />`, [], []],
    [`t(label)`, [], []],
  ] as const)('%s', (source, keys, built) => {
    expect(sourceKeys(source)).toEqual({ keys, built });
  });

  it('reads escapes', () => {
    expect(unescapeSource('a\\nb\\\\c\\x41\\u{1F600}')).toBe('a\nb\\cA😀');
  });
});

describe('the translation tables', () => {
  const sources = import.meta.glob<string>(['../**/*.{ts,tsx}', '!../**/*.test.ts'], { query: '?raw', import: 'default', eager: true });
  const tables = import.meta.glob<Translations>('./locales/*.json', { eager: true, import: 'default' });
  const longTables = import.meta.glob<Translations>('./long/*/*.json', { eager: true, import: 'default' });
  const plurals: Translations = englishPlurals;

  const used = new Set<string>();
  const built: string[] = [];
  for (const [path, source] of Object.entries(sources)) {
    const found = sourceKeys(source);
    found.keys.forEach((key) => used.add(key));
    built.push(...found.built.map((key) => `${path}: ${key}`));
  }
  const counted = new Set(Object.keys(plurals).map((key) => countedSentence(key) ?? key));
  // The sentences of a table, plural forms counted once.
  const sentencesOf = (table: Translations) => new Set(Object.keys(table).map((key) => countedSentence(key) ?? key));
  const allTables = (language: string) => [
    [`locales/${language}`, tables[`./locales/${language}.json`]] as const,
    ...LONG_TEXTS.map((name) => [`long/${name}/${language}`, longTables[`./long/${name}/${language}.json`]] as const),
  ];

  it('cover the twelve languages beside English, for the sentences and every long text', () => {
    const expected = [...TRANSLATED].sort();
    expect(
      Object.keys(tables)
        .map((path) => path.slice(10, 12))
        .sort(),
    ).toEqual(expected);
    for (const name of LONG_TEXTS) {
      const languages = Object.keys(longTables)
        .filter((path) => path.startsWith(`./long/${name}/`))
        .map((path) => path.slice(-7, -5))
        .sort();
      expect(languages, name).toEqual(expected);
    }
    expect(Object.keys(longTables).every((path) => LONG_TEXTS.some((name) => path.startsWith(`./long/${name}/`)))).toBe(true);
  });

  it('find every key the sources use, each written out', () => {
    expect(built).toEqual([]);
    for (const language of TRANSLATED) {
      const held = new Set(allTables(language).flatMap(([, table]) => [...sentencesOf(table)]));
      const missing = [...used].filter((key) => !held.has(key)).sort();
      expect(missing, language).toEqual([]);
    }
  });

  it('hold no key the sources no longer use, and the same sentences in every language', () => {
    const stale = (table: Translations) => [...sentencesOf(table)].filter((key) => !used.has(key)).sort();
    expect(stale(plurals), 'english-plurals').toEqual([]);
    for (const language of TRANSLATED) {
      for (const [name, table] of allTables(language)) expect(stale(table), name).toEqual([]);
    }
    for (const [index] of allTables('de').entries()) {
      const german = [...sentencesOf(allTables('de')[index][1])].sort();
      for (const language of TRANSLATED)
        expect([...sentencesOf(allTables(language)[index][1])].sort(), allTables(language)[index][0]).toEqual(german);
    }
  });

  it('keep their keys sorted, each with a translation', () => {
    for (const language of TRANSLATED) {
      for (const [name, table] of allTables(language)) {
        const keys = Object.keys(table);
        expect(keys, name).toEqual([...keys].sort());
        for (const [key, value] of Object.entries(table)) expect(value.trim(), `${name}: ${key}`).not.toBe('');
      }
    }
    expect(Object.keys(plurals)).toEqual(Object.keys(plurals).sort());
  });

  it('translate every sentence with the placeholders and tags of its key', () => {
    const check = (name: string, table: Translations) => {
      for (const [key, value] of Object.entries(table)) {
        const sentenceKey = countedSentence(key) ?? key;
        expect(placeholdersOf(value), `${name}: ${key}`).toEqual(placeholdersOf(sentenceKey));
        expect(tagsOf(value).sort(), `${name}: ${key}`).toEqual(tagsOf(sentenceKey).sort());
      }
    };
    check('english-plurals', plurals);
    for (const language of TRANSLATED) for (const [name, table] of allTables(language)) check(name, table);
  });

  it('give a counted sentence every plural category of its language, and nothing else', () => {
    const countedKeys = [...used].filter((key) => placeholdersOf(key).includes('count'));
    expect(countedKeys.filter((key) => !counted.has(key))).toEqual([]);
    for (const key of counted)
      expect(
        [`${key}_one`, `${key}_other`].filter((form) => !(form in plurals)),
        key,
      ).toEqual([]);
    expect(Object.keys(plurals).filter((form) => !/_(one|other)$/.test(form))).toEqual([]);
    for (const language of TRANSLATED) {
      for (const [name, table] of allTables(language)) {
        const formsOf = new Map<string, string[]>();
        for (const form of Object.keys(table)) {
          const key = countedSentence(form) ?? form;
          formsOf.set(key, [...(formsOf.get(key) ?? []), form]);
        }
        for (const [key, forms] of formsOf) {
          const expected = counted.has(key) ? PLURAL_CATEGORIES[language].map((category) => `${key}_${category}`) : [key];
          expect(forms.sort(), `${name}: ${key}`).toEqual(expected.sort());
        }
      }
    }
  });

  it('show a counted sentence in each language in its own form for every count', async () => {
    const english = await translator('en', {});
    for (const key of counted) {
      for (const count of COUNTS) {
        const form = plurals[`${key}_${pluralCategory('en', count)}`];
        expect(missingForm(english, key, { count }), key).toBeNull();
        expect(sentence(english, key, { count }), `${key} ${count}`).toBe(form.replaceAll('{{count}}', String(count)));
      }
    }
    for (const language of TRANSLATED) {
      const merged = Object.assign({}, ...allTables(language).map(([, table]) => table)) as Translations;
      const i18n = await translator(language, merged);
      for (const key of counted) {
        for (const count of COUNTS) expect(missingForm(i18n, key, { count }), `${language} ${key} ${count}`).toBeNull();
      }
    }
  });
});
