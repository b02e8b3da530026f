import { describe, expect, it } from 'vitest';
import { answerRestoredAccount } from './restoredAnswers';
import { canAdd, otherSuggestions, refusalText } from './refusal';

const t = (key: string) => `«${key}»`;

describe('the name confirmation', () => {
  it.each([
    [[], []],
    [['a'], []],
    [['a', 'b'], ['b']],
    [
      ['a', 'b', 'c', 'd', 'e'],
      ['b', 'c', 'd'],
    ],
  ])('with the suggestions %j offers %j beside the first', (suggestions, offered) => {
    expect(otherSuggestions(suggestions)).toEqual(offered);
  });
});

describe('the account form', () => {
  it.each([
    ['Hero', true, false, true],
    ['   ', true, false, false],
    ['Hero', false, false, false],
    ['Hero', true, true, false],
  ])('%j, ticked %s, adding %s: may add %s', (name, own, adding, allowed) => {
    expect(canAdd(name, own, adding)).toBe(allowed);
  });
});

describe('a refusal', () => {
  it.each([
    ['That account was not in the restored backup', '«That account was not in the restored backup»'],
    ['Could not save the screen name: disk full', 'Could not save the screen name: disk full'],
    [new Error('gone'), '«The account could not be added.»'],
  ])('%s shows as %s', (error, shown) => {
    expect(refusalText(error, t)).toBe(shown);
  });
});

describe('answering for a restored account', () => {
  it('takes the lists the answer saved', async () => {
    const asked: string[] = [];
    const outcome = await answerRestoredAccount(
      async (command, args) => {
        asked.push(`${command} ${JSON.stringify(args)}`);
        return { restoredAccounts: ['b'], screenNames: ['a'] };
      },
      'a',
      true,
      t,
    );
    expect(asked).toEqual(['answer_restored_account {"name":"a","mine":true}']);
    expect(outcome).toEqual({ lists: { restoredAccounts: ['b'], screenNames: ['a'] }, error: null });
  });

  // The core saved the answer, then failed (the database did not open): the lists are read
  // again, so the dialog no longer asks about the answered account.
  it('reads the lists again after a failure, and shows the failure', async () => {
    const outcome = await answerRestoredAccount(
      async (command) => {
        if (command === 'answer_restored_account') throw 'Could not read the hands again: the database is not open';
        return { restoredAccounts: [], screenNames: ['a'] };
      },
      'a',
      true,
      t,
    );
    expect(outcome).toEqual({
      lists: { restoredAccounts: [], screenNames: ['a'] },
      error: 'Could not read the hands again: the database is not open',
    });
  });

  it('keeps the lists when they cannot be read again either', async () => {
    const outcome = await answerRestoredAccount(
      async () => {
        throw 'That account was not in the restored backup';
      },
      'a',
      false,
      t,
    );
    expect(outcome).toEqual({ lists: null, error: '«That account was not in the restored backup»' });
  });
});
