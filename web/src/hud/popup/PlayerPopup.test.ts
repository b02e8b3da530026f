import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { ClassicPopup } from '../../overlay/ClassicPopup';
import { hudPlayerOf } from '../players';
import { readHudSettings } from '../settings';
import { englishForTests } from '../testSetup';
import { noteEditorOf, PlayerPopup, PlayerPopupProps } from './PlayerPopup';

beforeAll(englishForTests);

const player = hudPlayerOf('nitbox', { hands: 40 });
const EXTRA = 'EXTRA-SECTION';
const CATEGORIES = ['Preflop', 'Postflop', 'Showdown', 'By position'];
const text = (markup: string) => markup.replace(/<[^>]*>/g, '\n');

// The headings and marks of a pop-up in the order it draws them.
function order(markup: string, marks: string[]): string[] {
  const lines = text(markup)
    .split('\n')
    .map((line) => line.trim());
  return lines.filter((line) => marks.includes(line));
}

describe('the sections of a pop-up, in order', () => {
  const marks = ['Your note', EXTRA, ...CATEGORIES, 'Over 40 hands together'];
  it.each([
    { template: 'dense', notes: true, wanted: ['Over 40 hands together', EXTRA, 'Your note', ...CATEGORIES] },
    { template: 'dense', notes: false, wanted: ['Over 40 hands together', EXTRA, ...CATEGORIES] },
    { template: 'noteOnTop', notes: true, wanted: ['Over 40 hands together', 'Your note', ...CATEGORIES, EXTRA] },
    { template: 'noteOnTop', notes: false, wanted: ['Over 40 hands together', ...CATEGORIES, EXTRA] },
  ])('$template with notes $notes', ({ template, notes, wanted }) => {
    const markup = renderToStaticMarkup(
      createElement(PlayerPopup, {
        player,
        hero: false,
        settings: readHudSettings({ popupTemplate: template }),
        note: null,
        onSaveNote: async () => null,
        showdownsPart: EXTRA,
        notes,
        onClose: () => {},
      }),
    );
    expect(order(markup, marks)).toEqual(wanted);
  });

  it('the classic window: name, the tabs, then in the Stats tab the hands and the categories', () => {
    const markup = renderToStaticMarkup(
      createElement(ClassicPopup, {
        player,
        hero: true,
        settings: readHudSettings({ popupTemplate: 'classic' }),
        note: null,
        notes: true,
        onClose: () => {},
      }),
    );
    expect(order(markup, ['nitbox', 'Stats', 'Notes', '40 hands', ...CATEGORIES])).toEqual([
      'nitbox',
      'Stats',
      'Notes',
      '40 hands',
      ...CATEGORIES,
    ]);
  });
});

describe('the note editor of a pop-up', () => {
  const props = (site: string, name: string): PlayerPopupProps => ({
    site,
    player: hudPlayerOf(name, { hands: 40 }),
    hero: false,
    settings: readHudSettings({}),
    note: null,
    onSaveNote: async () => null,
    onClose: () => {},
  });
  const keyOf = (site: string, name: string) => noteEditorOf(props(site, name), 2, false).key;

  it.each([
    { name: 'another player', site: 'pokerstars', player: 'fishbowl', same: false },
    { name: 'the same name at another site', site: 'winamax', player: 'nitbox', same: false },
    { name: 'the same player drawn again', site: 'pokerstars', player: 'nitbox', same: true },
  ])('is kept for $name: $same', ({ site, player, same }) => {
    expect(keyOf('pokerstars', 'nitbox')).not.toBeNull();
    expect(keyOf(site, player) === keyOf('pokerstars', 'nitbox')).toBe(same);
  });
});
