import { describe, expect, it } from 'vitest';
import { coveredBy, panelShowing } from './panelVisibility';

const panel = { left: 100, top: 100, width: 120, height: 60 };

describe('a panel drawn or not', () => {
  it.each([
    { name: 'measured and uncovered: drawn', measured: true, covered: [], drawn: true, reported: true },
    {
      name: 'covered: not drawn but still reported',
      measured: true,
      covered: [{ left: 200, top: 150, width: 50, height: 50 }],
      drawn: false,
      reported: true,
    },
    {
      name: 'a window touching its edge alone: drawn',
      measured: true,
      covered: [{ left: 220, top: 100, width: 50, height: 60 }],
      drawn: true,
      reported: true,
    },
    { name: 'unmeasured: neither drawn nor reported', measured: false, covered: [], drawn: false, reported: false },
    { name: 'unmeasured and covered: neither', measured: false, covered: [panel], drawn: false, reported: false },
  ])('$name', ({ measured, covered, drawn, reported }) => {
    expect(panelShowing(measured, panel, covered)).toEqual({ drawn, reported });
  });

  it('is covered by any one of the windows over it', () => {
    const far = { left: 0, top: 0, width: 10, height: 10 };
    expect(coveredBy(panel, [far])).toBe(false);
    expect(coveredBy(panel, [far, { left: 150, top: 90, width: 5, height: 15 }])).toBe(true);
  });
});
