// Sentences kept once made: the same text as the translation library gives, made once per
// language, key and values, and made again once the table changes.
import i18next, { i18n as I18n } from 'i18next';
import { describe, expect, it } from 'vitest';
import { setLogSender } from '../platform/logging';
import { sentence, translationOptions, Values } from './index';
import { Language, Translations } from './languages';
import { madeSentence } from './madeSentences';

async function translator(language: Language, table: Translations): Promise<I18n> {
  const i18n = i18next.createInstance();
  await i18n.init(translationOptions(language, table));
  return i18n;
}

// How many times `make` ran for each call, in order.
function makings(i18n: I18n, calls: readonly [string, Values | undefined][]): number[] {
  let made = 0;
  return calls.map(([key, values]) => {
    madeSentence(i18n, key, values, () => String(++made));
    return made;
  });
}

describe('a sentence kept once made', () => {
  it.each<[string, [string, Values | undefined][], number[]]>([
    [
      'the same key twice',
      [
        ['Hands', undefined],
        ['Hands', undefined],
      ],
      [1, 1],
    ],
    [
      'the same values twice',
      [
        ['{{n}} of {{total}}', { n: '3', total: '40' }],
        ['{{n}} of {{total}}', { n: '3', total: '40' }],
      ],
      [1, 1],
    ],
    [
      'other values',
      [
        ['{{n}} of {{total}}', { n: '3', total: '40' }],
        ['{{n}} of {{total}}', { n: '4', total: '40' }],
      ],
      [1, 2],
    ],
    [
      'a number and its text',
      [
        ['{{n}} hands', { n: 1 }],
        ['{{n}} hands', { n: '1' }],
      ],
      [1, 2],
    ],
    [
      '0 and -0',
      [
        ['{{n}} bb', { n: 0 }],
        ['{{n}} bb', { n: -0 }],
      ],
      [1, 2],
    ],
    [
      'another key',
      [
        ['Hands', undefined],
        ['Hand', undefined],
      ],
      [1, 2],
    ],
    [
      'a value that is an object, never kept',
      [
        ['Is {{name}} you?', { name: { toString: () => 'x' } }],
        ['Is {{name}} you?', { name: { toString: () => 'x' } }],
      ],
      [1, 2],
    ],
    [
      'no values and empty values',
      [
        ['Hands', undefined],
        ['Hands', {}],
      ],
      [1, 1],
    ],
  ])('%s', async (_, calls, expected) => {
    expect(makings(await translator('en', {}), calls)).toEqual(expected);
  });

  it('reads as the library does, in English and in a table', async () => {
    const de = await translator('de', {
      '{{n}} of {{total}}': '{{n}} von {{total}}',
      '{{count}} hands_one': '{{count}} Hand',
      '{{count}} hands_other': '{{count}} Hände',
    });
    const en = await translator('en', {});
    const cases: [I18n, string, Values | undefined, string][] = [
      [de, '{{n}} of {{total}}', { n: '3', total: '40' }, '3 von 40'],
      [de, '{{count}} hands', { count: 1 }, '1 Hand'],
      [de, '{{count}} hands', { count: 2 }, '2 Hände'],
      [en, '{{count}} hands', { count: 1 }, '1 hand'],
      [en, 'Up {{amount}}', { amount: 2.5 }, 'Up 2.5'],
    ];
    for (const [i18n, key, values, text] of cases) for (let i = 0; i < 2; i++) expect(sentence(i18n, key, values)).toBe(text);
  });

  it('is made again once the table gains sentences or the language changes, a missing one logged once', async () => {
    const logged: string[] = [];
    setLogSender((level, what, detail) => logged.push(`${level} ${what} ${detail}`));
    const i18n = await translator('de', {});
    expect(sentence(i18n, 'Hands')).toBe('Hands');
    expect(sentence(i18n, 'Hands')).toBe('Hands');
    expect(logged).toEqual(['warning Could not find the translation of a sentence de: "Hands"']);
    setLogSender(undefined);
    i18n.addResourceBundle('de', 'translation', { Hands: 'Hände' }, true, false);
    expect(sentence(i18n, 'Hands')).toBe('Hände');
    await i18n.changeLanguage('en');
    expect(sentence(i18n, 'Hands')).toBe('Hands');
  });
});
