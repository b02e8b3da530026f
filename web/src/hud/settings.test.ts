import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  DEFAULT_HUD_SETTINGS,
  hudForTable,
  readHudSettings,
  setClassStats,
  setFormatWidth,
  setSizeBands,
  classWithOwnStats,
} from './settings';

describe('reading the hud section', () => {
  it.each([null, 3, 'x', [], [1, 2]])('gives the defaults for %o', (value) => {
    expect(readHudSettings(value)).toEqual(DEFAULT_HUD_SETTINGS);
  });

  it.each([
    // a stored field, and what reads back for it
    [{ fontSize: 17 }, { fontSize: 14 }],
    [{ fontSize: 16 }, { fontSize: 16 }],
    [{ format: 'bubbles' }, { format: 'extended' }],
    [{ format: 'chips' }, { format: 'chips' }],
    [{ backgroundColor: 'red' }, { backgroundColor: '#10141b' }],
    [{ backgroundColor: '#ABCDEF' }, { backgroundColor: '#ABCDEF' }],
    [{ backgroundTransparency: 101 }, { backgroundTransparency: 10 }],
    [{ backgroundTransparency: 100 }, { backgroundTransparency: 100 }],
    [{ statGlow: 7 }, { statGlow: 0 }],
    [{ nameGlow: 35 }, { nameGlow: 35 }],
    [{ textWeight: 'light' }, { textWeight: 'regular' }],
    [{ dragKey: 'meta' }, { dragKey: 'meta' }],
    [{ dragKey: 'capsLock' }, { dragKey: 'control' }],
    [{ compactWhenCrowded: 'no' }, { compactWhenCrowded: true }],
    [{ visibleStats: ['vpip', 'vpipBtn'] }, { visibleStats: DEFAULT_HUD_SETTINGS.visibleStats }],
    [{ visibleStats: ['wsd', 'vpip'] }, { visibleStats: ['wsd', 'vpip'] }],
    [{ customStats: ['vpipBtn', null] }, { customStats: [null, null, null] }],
    [{ customStats: ['vpipBtn', null, 'af'] }, { customStats: ['vpipBtn', null, 'af'] }],
  ])('reads %o leniently', (stored, expected) => {
    expect(readHudSettings({ ...stored, popupLook: 'light' })).toEqual({ ...DEFAULT_HUD_SETTINGS, ...expected, popupLook: 'light' });
  });

  it('drops invalid optional colours and keeps valid ones', () => {
    const read = readHudSettings({ borderColor: 'blue', nameColor: '#00f900', labelColor: '#12345' });
    expect(read.borderColor).toBeUndefined();
    expect(read.nameColor).toBe('#00f900');
    expect('labelColor' in read).toBe(false);
  });

  it('keeps widths only for width-adjustable formats within 2..120', () => {
    expect(readHudSettings({ widths: { compact: 1.5, extended: 130, strip: 20, tiles: 12.5, chips: 120 } }).widths).toEqual({
      tiles: 12.5,
      chips: 120,
    });
    expect('widths' in readHudSettings({ widths: { strip: 20 } })).toBe(false);
  });

  it('cleans own and hidden colours', () => {
    const many = ['#000001', '#000002', '#000003', '#000004', '#000005', '#000006', '#000007', '#000008', '#000009'];
    const read = readHudSettings({
      savedColors: { stat: ['#ABCDEF', '#abcdef', 'red', ...many], text: ['x'], other: ['#ffffff'] },
      hiddenPresets: { background: many },
    });
    expect(read.savedColors).toEqual({ stat: ['#abcdef', ...many.slice(0, 7)] });
    expect(read.hiddenPresets).toEqual({ background: many });
    expect('savedColors' in readHudSettings({ savedColors: { stat: ['nope'] } })).toBe(false);
  });

  it('moves old thresholds into the thresholds by size, the newest place winning', () => {
    const read = readHudSettings({
      statBands: { vpip: [20, 30], pfr: [10, 20], nonsense: [1, 2] },
      statBandsByTable: { sixMax: { pfr: [11, 21] }, fullRing: { vpip: [12, 18], af: [1, 30] } },
      statBandsBySize: { '6': { wsd: [40, 50] }, '9': { vpip: [13, 19] }, '11': { vpip: [1, 2] } },
    });
    expect(read.statBands).toEqual({});
    expect(read.statBandsBySize).toEqual({
      '5': { pfr: [11, 21] },
      '6': { vpip: [20, 30], pfr: [11, 21], wsd: [40, 50] },
      '7': { vpip: [12, 18] },
      '8': { vpip: [12, 18] },
      '9': { vpip: [13, 19] },
      '10': { vpip: [12, 18] },
    });
  });

  it('keeps statistics by table class only when both lists are valid', () => {
    const read = readHudSettings({
      statsByTable: {
        headsUp: { visibleStats: ['vpip'], customStats: [null, null, null] },
        short: { visibleStats: ['vpip'] },
        sixMax: { visibleStats: ['vpipBtn'], customStats: [null, null, null] },
        elsewhere: { visibleStats: ['vpip'], customStats: [null, null, null] },
      },
    });
    expect(read.statsByTable).toEqual({ headsUp: { visibleStats: ['vpip'], customStats: [null, null, null] } });
  });

  it.each([
    // stored templates, the ids read back, the active one
    [
      [
        { id: 't1', name: 'A' },
        { id: 't2', name: 'B' },
        { id: 't3', name: 'C' },
        { id: 't4', name: 'D' },
      ],
      ['t1', 't2', 't3'],
      't4',
      't1',
    ],
    [
      [
        { id: 't1', name: 'A' },
        { id: 't1', name: 'B' },
        { id: 't2', name: 'C' },
      ],
      ['t1', 't2'],
      't2',
      't2',
    ],
    [
      [
        { id: '', name: 'A' },
        { id: 't2', name: '   ' },
        { id: 't3', name: 'C' },
      ],
      ['t3'],
      undefined,
      't3',
    ],
    [[{ id: 7, name: 'A' }, 'x', null], [], 't1', undefined],
  ])('reads templates %o', (stored, ids, active, expectedActive) => {
    const read = readHudSettings({ hudTemplates: stored, activeHudTemplate: active });
    expect((read.hudTemplates ?? []).map((t) => t.id)).toEqual(ids);
    expect(read.activeHudTemplate).toBe(expectedActive);
  });

  it('trims template names, cuts them to 30 characters and reads their settings without the user-wide keys', () => {
    const [template] = readHudSettings({
      hudTemplates: [
        {
          id: 't1',
          name: `  ${'n'.repeat(40)}  `,
          settings: { fontSize: 17, format: 'tiles', dragKey: 'alt', hudTemplates: [{ id: 'x', name: 'y' }] },
        },
      ],
    }).hudTemplates!;
    expect(template.name).toBe('n'.repeat(30));
    expect(template.settings.format).toBe('tiles');
    expect(template.settings.fontSize).toBe(14);
    expect('dragKey' in template.settings).toBe(false);
    expect('hudTemplates' in template.settings).toBe(false);
  });

  it('reads any JSON back unchanged', () => {
    const known = fc.constantFrom(
      'vpip',
      'af',
      'vpipBtn',
      'chips',
      'extended',
      'tiles',
      '#10141b',
      '#ABCDEF',
      't1',
      'dark',
      'alt',
      null,
      6,
      14,
      100,
    );
    const keys = fc.constantFrom(
      ...Object.keys(DEFAULT_HUD_SETTINGS),
      'borderColor',
      'nameColor',
      'widths',
      'savedColors',
      'hiddenPresets',
      'hudTemplates',
      'activeHudTemplate',
      'statBandsByTable',
      'stat',
      'background',
      'sixMax',
      '6',
      'id',
      'name',
      'settings',
      'compact',
    );
    const value = fc.letrec((tie) => ({
      node: fc.oneof(
        { depthSize: 'small' },
        fc.jsonValue(),
        known,
        fc.array(tie('node'), { maxLength: 5 }),
        fc.dictionary(keys, tie('node'), { maxKeys: 6 }),
      ),
    })).node;
    fc.assert(
      fc.property(value, (stored) => {
        const once = readHudSettings(stored);
        expect(readHudSettings(JSON.parse(JSON.stringify(once)))).toEqual(once);
      }),
      { numRuns: 500 },
    );
  });
});

describe('settings at a table', () => {
  const settings = readHudSettings({
    statsByTable: { fullRing: { visibleStats: ['vpip', 'pfr'], customStats: ['vpipEp', null, null] } },
    statBandsBySize: { '9': { vpip: [10, 15] } },
  });

  it('takes the class statistics and the size thresholds', () => {
    const at9 = hudForTable(settings, 9);
    expect(at9.visibleStats).toEqual(['vpip', 'pfr']);
    expect(at9.customStats).toEqual(['vpipEp', null, null]);
    expect(at9.statBands).toMatchObject({ vpip: [10, 15], pfr: [11, 16] });
    const at6 = hudForTable(settings, 6);
    expect(at6.visibleStats).toEqual(DEFAULT_HUD_SETTINGS.visibleStats);
    expect(at6.statBands.vpip).toEqual([20, 28]);
    expect(hudForTable(settings, null).statBands.vpip).toEqual([20, 28]);
    expect(classWithOwnStats(settings, 8)).toBe('fullRing');
    expect(classWithOwnStats(settings, 2)).toBeNull();
  });

  it('sets and removes class statistics, size thresholds and widths', () => {
    expect(setClassStats(settings, 'fullRing', null).statsByTable).toEqual({});
    expect(setSizeBands(settings, 9, {}).statBandsBySize).toEqual({});
    expect(setSizeBands(settings, 3, { af: [1, 2] }).statBandsBySize['3']).toEqual({ af: [1, 2] });
    const wide = setFormatWidth(settings, 'compact', 8);
    expect(wide.widths).toEqual({ compact: 8 });
    expect('widths' in setFormatWidth(wide, 'compact', null)).toBe(false);
  });
});
