import { describe, expect, it } from 'vitest';
import {
  canSendReply,
  chooseFiles,
  displayScale,
  hintShown,
  isVersion,
  postOf,
  statusChanged,
  submitState,
  tooShortField,
  type Draft,
  type DraftFile,
} from './formRules';

const small = (name: string) => ({ name, size: 1000 });
const file = (key: number, fields: Partial<DraftFile> = {}): DraftFile => ({
  key,
  name: `f${key}.png`,
  bytes: 10,
  previewUrl: null,
  attachment: { id: `a${key}` },
  failed: null,
  ...fields,
});
const draft = (fields: Partial<Draft> = {}): Draft => ({
  title: 'Hot keys',
  description: 'One key hides every panel',
  name: '',
  files: [],
  follow: true,
  ...fields,
});
const ME = { name: 'Ann', email: 'a@b.invalid', team: false };

describe('choosing files', () => {
  it.each([
    [
      'seven small files on an empty form give five',
      0,
      ['a', 'b', 'c', 'd', 'e', 'f', 'g'].map(small),
      [0, 1, 2, 3, 4],
      { kind: 'tooMany', max: 5 },
    ],
    ['a file of exactly 10,000,000 bytes is taken', 0, [{ name: 'big', size: 10_000_000 }], [0], null],
    [
      'one byte more is refused and named, the other taken',
      0,
      [{ name: 'huge.png', size: 10_000_001 }, small('ok')],
      [1],
      { kind: 'tooBig', names: 'huge.png' },
    ],
    [
      'the refused are joined by commas',
      0,
      [
        { name: 'a', size: 2e7 },
        { name: 'b', size: 3e7 },
      ],
      [],
      { kind: 'tooBig', names: 'a, b' },
    ],
    ['the room counts the files held, failed ones too', 4, [small('x'), small('y')], [0], { kind: 'tooMany', max: 5 }],
    ['a full form takes nothing', 5, [small('x')], [], { kind: 'tooMany', max: 5 }],
    ['what fits says nothing', 2, [small('x'), small('y'), small('z')], [0, 1, 2], null],
  ] as const)('%s', (_, held, files, taken, notice) => {
    expect(chooseFiles(held, files)).toEqual({ taken, notice });
  });
});

describe('the length hints', () => {
  it.each([
    // text, as it stood at the last pause, forced, shown
    ['abcd', 'abcd', false, true],
    ['abcd', 'abcdefg', false, false],
    ['abcd', '', true, true],
    ['abcde', 'ab', true, false],
    ['   ', 'a', true, false],
    ['  ab  ', 'ab', false, true],
    ['ééé', 'ééé', false, true],
  ])('%j (paused at %j, forced %s): %s', (text, settled, forced, shown) => {
    expect(hintShown(text, settled, 5, forced)).toBe(shown);
  });
});

describe('the submit', () => {
  it.each([
    [draft(), false, false, { enabled: true, reason: null }],
    [draft({ title: ' ' }), false, false, { enabled: false, reason: 'fields' }],
    [draft(), true, false, { enabled: false, reason: 'fieldsAndName' }],
    [draft({ name: 'Annie' }), true, false, { enabled: true, reason: null }],
    [draft({ files: [file(1), file(2, { attachment: null })] }), false, false, { enabled: false, reason: 'uploading' }],
    [draft({ files: [file(1, { attachment: null, failed: 'That file is over 10 MB.' })] }), false, false, { enabled: true, reason: null }],
    [draft(), false, true, { enabled: false, reason: null }],
  ])('%j, name shown %s, posting %s: %j', (d, nameShown, posting, state) => {
    expect(submitState(d, nameShown, posting)).toEqual(state);
  });

  it.each([
    [draft({ title: 'Hotk' }), false, 'title'],
    [draft({ title: 'Hotk', description: 'short' }), false, 'title'],
    [draft({ description: ' short    ' }), false, 'description'],
    [draft({ name: ' Al ' }), true, 'name'],
    [draft({ name: ' Al ' }), false, null],
    [draft({ title: '  Hot k  ' }), false, null],
  ])('%j (name shown %s) stops at %s', (d, nameShown, field) => {
    expect(tooShortField(d, nameShown)).toBe(field);
  });

  it('sends the trimmed texts, the uploaded files in order, and the name only when it changed', () => {
    const d = draft({
      title: '  Hot keys ',
      description: ' One key hides every panel\n',
      name: ' Annie ',
      files: [file(1), file(2, { attachment: null, failed: 'no' }), file(3)],
      follow: false,
    });
    expect(postOf(d, 'bug', 125, true, ME)).toEqual({
      idea: {
        kind: 'bug',
        title: 'Hot keys',
        description: 'One key hides every panel',
        attachmentIds: ['a1', 'a3'],
        follow: false,
        scale: 125,
      },
      name: 'Annie',
    });
    expect(postOf(d, 'idea', 125, true, ME).idea.scale).toBeNull();
    expect(postOf(draft({ name: ' Ann ' }), 'idea', null, true, ME).name).toBeNull();
    expect(postOf(draft({ name: 'Annie' }), 'idea', null, false, ME).name).toBeNull();
    expect(postOf(draft({ name: 'Annie' }), 'idea', null, true, { ...ME, name: null }).name).toBe('Annie');
  });

  it.each([
    [1, 100],
    [1.25, 125],
    [1.3333, 133],
    [undefined, null],
    [Number.NaN, null],
  ])('the device pixel ratio %s is the scale %s', (ratio, scale) => {
    expect(displayScale(ratio)).toBe(scale);
  });
});

describe('the reply', () => {
  it.each([
    ['0.7.4', true],
    [' 1.2.10 ', true],
    ['0.7', false],
    ['0.7.4-beta', false],
    ['1.2.3.4', false],
    ['a.b.c', false],
    ['', false],
  ])('%j is a version: %s', (text, valid) => {
    expect(isVersion(text)).toBe(valid);
  });

  const post = { status: 'confirmed' as const, fixedIn: null };
  const fixedPost = { status: 'fixed' as const, fixedIn: '1.2.0' };
  it.each([
    [{ text: '', status: 'confirmed', fixedIn: '' }, post, false, false],
    [{ text: 'On it', status: 'confirmed', fixedIn: '' }, post, false, true],
    [{ text: '', status: 'progress', fixedIn: '' }, post, true, true],
    [{ text: 'Done', status: 'fixed', fixedIn: '' }, post, true, false],
    [{ text: '', status: 'fixed', fixedIn: '1.2.10' }, post, true, true],
    [{ text: '', status: 'fixed', fixedIn: ' 1.2.0 ' }, fixedPost, false, false],
    [{ text: '', status: 'fixed', fixedIn: '1.2.1' }, fixedPost, true, true],
  ] as const)('%j on %j: changed %s, can send %s', (draftReply, on, changed, sendable) => {
    expect(statusChanged(draftReply, on)).toBe(changed);
    expect(canSendReply(draftReply, on, false)).toBe(sendable);
    expect(canSendReply(draftReply, on, true)).toBe(false);
  });
});
