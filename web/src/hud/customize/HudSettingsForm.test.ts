import fc from 'fast-check';
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../testSetup';
import { defaultHudSettings, HudSettings, readHudSettings } from '../settings';
import { HudCustomizer } from './HudCustomizer';
import type { HudSettingsFormProps } from './HudSettingsForm';
import { HudSettingsForm } from './HudSettingsForm';
import { chooseBandsSize, HostState } from './hostRules';
import { ThresholdsBody } from './ThresholdsSection';

beforeAll(englishForTests);

const base = defaultHudSettings();
const noop = () => {};
const props = (settings: HudSettings, host: HostState): HudSettingsFormProps => ({
  settings,
  onChange: noop,
  host,
  onForTables: noop,
  onBandsSize: noop,
  onChoosePreset: noop,
  onChooseSlot: noop,
  onExplain: noop,
  sampleChoice: true,
});
const all: HostState = { forTables: 'all', bandsSize: 6, followed: false };
const checkedSwitches = (html: string) =>
  [...html.matchAll(/<input type="checkbox" role="switch" aria-label="([^"]+)"[^>]*checked=""/g)].map((m) => m[1]);

describe('the settings form', () => {
  it('shows the statistics of every table, or of 6-max with its own and the way back', () => {
    const sixMax: HudSettings = {
      ...base,
      statsByTable: { sixMax: { visibleStats: ['vpip', 'wsd'], customStats: ['afFlop', null, null] } },
    };
    const forAll = renderToStaticMarkup(createElement(HudSettingsForm, props(sixMax, all)));
    expect(checkedSwitches(forAll)).toEqual(expect.arrayContaining(['VPIP', 'PFR', '3B', 'AF', 'CB', 'WTSD']));
    expect(forAll).toContain('6 of 17 shown');
    expect(forAll).not.toContain('Back to the stats for all tables');
    const forSixMax = renderToStaticMarkup(createElement(HudSettingsForm, props(sixMax, { ...all, forTables: 'sixMax' })));
    expect(checkedSwitches(forSixMax).filter((label) => label !== 'Compact on crowded Winamax tables')).toEqual(['VPIP', 'W$SD']);
    expect(forSixMax).toContain('2 of 17 shown + 1 custom');
    expect(forSixMax).toContain('Back to the stats for all tables');
    // The class with its own statistics is marked in the "Tables" choice.
    expect(forSixMax).toMatch(/aria-checked="true"[^>]*>6-max<span aria-hidden="true"/);
  });

  it('names the matching preset, or "Custom"', () => {
    expect(renderToStaticMarkup(createElement(HudSettingsForm, props(base, all)))).toMatch(/data-preset-name="">Classic</);
    expect(renderToStaticMarkup(createElement(HudSettingsForm, props({ ...base, fontSize: 16 }, all)))).toMatch(
      /data-preset-name="">Custom</,
    );
  });

  it('says, once threshold size 9 is chosen under "All", that the statistics above now change for full ring tables', () => {
    const followed = chooseBandsSize(all, 9);
    const html = renderToStaticMarkup(createElement(ThresholdsBody, props(base, followed)));
    expect(html).toContain('The stats above now change for full ring tables only.');
    expect(html).toContain('Back to all tables');
    expect(renderToStaticMarkup(createElement(ThresholdsBody, props(base, { ...followed, followed: false })))).not.toContain(
      'now change for',
    );
  });

  it('offers the sample choice of the thresholds only when no client runs', () => {
    const shown = renderToStaticMarkup(createElement(ThresholdsBody, props(base, all)));
    expect(shown).toContain('aria-label="Sample player"');
    // The fish by default: VPIP 44 at 6 seats, loose.
    expect(shown).toMatch(/data-threshold-stat="vpip"[^]*?>44</);
    const hidden = renderToStaticMarkup(createElement(ThresholdsBody, { ...props(base, all), sampleChoice: false }));
    expect(hidden).not.toContain('aria-label="Sample player"');
    expect(hidden).toMatch(/data-threshold-stat="vpip"[^]*?>44</);
  });
});

describe('a stored section of any shape', () => {
  it('opens the form on what reads of it, whatever it holds', () => {
    fc.assert(
      fc.property(
        fc.jsonValue(),
        fc.dictionary(
          fc.constantFrom(
            'format',
            'visibleStats',
            'customStats',
            'widths',
            'statBandsBySize',
            'statsByTable',
            'hudTemplates',
            'savedColors',
            'fontSize',
            'borderColor',
          ),
          fc.jsonValue(),
        ),
        (any, shaped) => {
          for (const value of [any, shaped]) {
            const html = renderToStaticMarkup(
              createElement(HudCustomizer, {
                settings: readHudSettings(value),
                onChange: noop,
                tableLook: { felt: 'green', shape: 'ellipse', holeCards: 'tilted', design: 'simple' },
              }),
            );
            expect(html).toContain('data-hud-form');
          }
        },
      ),
      { numRuns: 25 },
    );
  }, 60_000);
});
