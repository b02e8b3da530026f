import { describe, expect, it } from 'vitest';
import {
  backgroundLook,
  BRIGHT_PRESETS,
  changeBackground,
  contrast,
  glowShadow,
  hudStyleOf,
  isReadableBackground,
  lightHudOf,
  panelBackground,
  popupTones,
  removeColor,
  restorePresets,
  saveColor,
  shownPresets,
  toneStyleOf,
} from './colors';
import { DEFAULT_HUD_SETTINGS, HudSettings } from './settings';

const presets = BRIGHT_PRESETS.map(([, c]) => c);
const base: HudSettings = DEFAULT_HUD_SETTINGS;

describe('colour rules', () => {
  it.each([
    ['#10141b', 'dark'],
    ['#f2f3f5', 'light'],
    ['#ffffff', 'light'],
    ['#3f1320', 'dark'],
    ['#777777', 'dark'],
    ['#888888', 'light'],
  ])('%s is a %s background', (color, look) => {
    expect(backgroundLook(color)).toBe(look);
  });

  it('measures contrast by the sRGB rule', () => {
    expect(contrast('#000000', '#ffffff')).toBeCloseTo(21, 5);
    expect(contrast('#ffffff', '#ffffff')).toBe(1);
    expect(isReadableBackground('#10141b')).toBe(true);
    expect(isReadableBackground('#888888')).toBe(true);
    expect(isReadableBackground('#777777')).toBe(false);
  });

  it('switching Graphite to Paper turns default tones into light ones and keeps a chosen one', () => {
    const paper = changeBackground(base, '#f2f3f5');
    expect([paper.coldColor, paper.hotColor]).toEqual(['#0052ab', '#c50516']);
    const chosen = changeBackground({ ...base, coldColor: '#00F900', hotColor: '#FF5F5B' }, '#f2f3f5');
    expect([chosen.coldColor, chosen.hotColor]).toEqual(['#00F900', '#c50516']);
  });

  it('saving a ninth own colour drops the oldest; saving a hidden preset shows it again', () => {
    let settings = base;
    for (let i = 1; i <= 9; i++) settings = saveColor(settings, 'stat', `#00000${i}`, presets);
    expect(settings.savedColors!.stat).toEqual(['#000009', '#000008', '#000007', '#000006', '#000005', '#000004', '#000003', '#000002']);
    expect(saveColor(settings, 'stat', '#000005', presets).savedColors?.stat?.[0]).toBe('#000005');
    const hidden = removeColor(base, 'stat', '#FF2600', presets);
    expect(hidden.hiddenPresets).toEqual({ stat: ['#ff2600'] });
    expect(shownPresets(hidden, 'stat', presets)).not.toContain('#ff2600');
    const shown = saveColor(hidden, 'stat', '#ff2600', presets);
    expect('hiddenPresets' in shown).toBe(false);
    expect(shown.savedColors).toBeUndefined();
  });

  it('removes own colours and restores hidden presets, dropping empty lists', () => {
    const saved = saveColor(base, 'text', '#123456', presets);
    expect('savedColors' in removeColor(saved, 'text', '#123456', presets)).toBe(false);
    const hidden = removeColor(removeColor(base, 'border', '#ffffff', presets), 'stat', '#0433ff', presets);
    expect(restorePresets(hidden, 'border').hiddenPresets).toEqual({ stat: ['#0433ff'] });
    expect(shownPresets(hidden, 'border', presets, ['#ffffff'])).toContain('#ffffff');
  });

  it('renders a dark HUD light: white background, unreadable tones by the light palette or the light default', () => {
    const light = lightHudOf({ ...base, coldColor: '#6cd7e3', hotColor: '#fffb00' });
    expect([light.backgroundColor, light.coldColor, light.hotColor]).toEqual(['#ffffff', '#007283', '#c50516']);
    const paper = { ...base, backgroundColor: '#f2f3f5' };
    expect(lightHudOf(paper)).toBe(paper);
    expect(lightHudOf({ ...base, hotColor: '#0433ff' }).hotColor).toBe('#0433ff');
  });

  it('gives pop-up tones readable on the pop-up background', () => {
    expect(popupTones(base, 'dark')).toEqual({ cold: '#59aaf8', hot: '#ff5f5b' });
    expect(popupTones(base, 'light')).toEqual({ cold: '#0052ab', hot: '#c50516' });
    expect(popupTones({ ...base, coldColor: '#0052ab', hotColor: '#6f3bb2' }, 'dark')).toEqual({ cold: '#59aaf8', hot: '#b48df4' });
    expect(popupTones({ ...base, hotColor: '#fffb00' }, 'light').hot).toBe('#c50516');
  });

  it('computes the panel style values', () => {
    expect(hudStyleOf(base).fontWeight).toBeUndefined();
    expect(hudStyleOf({ ...base, textWeight: 'heavy' }).fontWeight).toBe(800);
    expect(glowShadow(0, '#ffffff')).toBeUndefined();
    expect(glowShadow(50, '#ffffff')).toBe('0 0 0.100em #ffffff, 0 0 0.450em rgba(255, 255, 255, 0.75)');
    expect(toneStyleOf(base)).toEqual({ cold: '#59aaf8', hot: '#ff5f5b' });
    expect(toneStyleOf({ ...base, coldColor: '#000000' }, 100).cold).toBe('#333333');
    expect(panelBackground(base)).toBe('rgba(16, 20, 27, 0.9)');
    expect(panelBackground({ ...base, backgroundTransparency: 100 })).toBe('rgba(16, 20, 27, 0)');
  });
});
