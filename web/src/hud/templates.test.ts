import { describe, expect, it } from 'vitest';
import { readHudSettings } from './settings';
import { canAddTemplate, deleteTemplate, nextTemplateName, renameTemplate, saveAsTemplate, useTemplate } from './templates';

const named = (...names: string[]) =>
  readHudSettings({ hudTemplates: names.map((name, i) => ({ id: `t${i + 1}`, name, settings: { format: i % 2 ? 'tiles' : 'chips' } })) });

describe('HUD templates', () => {
  it.each([
    [[], 'Template 1'],
    [['Template 1', 'Template 3'], 'Template 2'],
    [['Template 2', 'Mine'], 'Template 1'],
  ])('after %o the next name is %s', (names, next) => {
    expect(nextTemplateName(named(...names), 'Template')).toBe(next);
  });

  it('saves a new template as the active one, after storing the current settings in the old active one', () => {
    const start = { ...named('A'), format: 'tower' as const, dragKey: 'alt' as const };
    const saved = saveAsTemplate(start, '  Mine  ');
    expect(saved.hudTemplates!.map((t) => [t.id, t.name, t.settings.format])).toEqual([
      ['t1', 'A', 'tower'],
      ['t2', 'Mine', 'tower'],
    ]);
    expect(saved.activeHudTemplate).toBe('t2');
    expect('dragKey' in saved.hudTemplates![1].settings).toBe(false);
  });

  it('takes the first free id from the number of templates plus one', () => {
    const settings = readHudSettings({ hudTemplates: [{ id: 't2', name: 'A' }] });
    expect(saveAsTemplate(settings, 'B').activeHudTemplate).toBe('t3');
  });

  it.each([
    ['three exist', named('A', 'B', 'C'), 'D'],
    ['the name is blank', named('A'), '   '],
  ])('saving changes nothing when %s', (_, settings, name) => {
    expect(saveAsTemplate(settings, name)).toBe(settings);
  });

  it('says whether another template fits', () => {
    expect(canAddTemplate(named('A', 'B'))).toBe(true);
    expect(canAddTemplate(named('A', 'B', 'C'))).toBe(false);
  });

  it('uses a template: its settings in place, the user-wide keys kept, the old one updated', () => {
    const start = {
      ...named('A', 'B'),
      format: 'ruler' as const,
      dragKey: 'shift' as const,
      compactWhenCrowded: false,
      savedColors: { stat: ['#123456'] },
    };
    const used = useTemplate(start, 't2');
    expect(used.format).toBe('tiles');
    expect(used.dragKey).toBe('shift');
    expect(used.compactWhenCrowded).toBe(false);
    expect(used.savedColors).toEqual({ stat: ['#123456'] });
    expect(used.activeHudTemplate).toBe('t2');
    expect(used.hudTemplates![0].settings.format).toBe('ruler');
    expect(useTemplate(used, 't2')).toBe(used);
    expect(useTemplate(used, 'nope')).toBe(used);
  });

  it('renames to the cleaned name and ignores a blank one', () => {
    expect(renameTemplate(named('A'), 't1', ` ${'x'.repeat(35)}`).hudTemplates![0].name).toBe('x'.repeat(30));
    const settings = named('A');
    expect(renameTemplate(settings, 't1', ' ')).toBe(settings);
  });

  it.each([
    // templates, id deleted, ids left, active after, format after
    [['A', 'B'], 't1', ['t2'], 't2', 'tiles'],
    [['A', 'B'], 't2', ['t1'], 't1', 'ruler'],
    [['A'], 't1', undefined, undefined, 'ruler'],
    [['A', 'B'], 'zz', ['t1', 't2'], 't1', 'ruler'],
  ])('deleting from %o the template %s', (names, id, left, active, format) => {
    const settings = { ...named(...names), format: 'ruler' as const };
    const after = deleteTemplate(settings, id);
    expect(after.hudTemplates?.map((t) => t.id)).toEqual(left);
    expect(after.activeHudTemplate).toBe(active);
    expect(after.format).toBe(format);
  });
});
