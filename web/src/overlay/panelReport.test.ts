import { describe, expect, it } from 'vitest';
import { panelReport, PanelRect, ReportInput, reportSender } from './panelReport';

const box = (left: number, top = 0) => ({ left, top, width: 100, height: 40 });
const base: ReportInput = {
  offset: { left: 10, top: 5 },
  panels: [box(0), box(200)],
  dragging: false,
  popup: null,
  notice: null,
  bar: [box(400)],
};

describe('the report of the drawn rectangles', () => {
  it.each([
    { name: 'a panel to be shown unmeasured', input: { panels: [box(0), null] } },
    { name: 'the bar unmeasured', input: { bar: null } },
    { name: 'a panel dragged', input: { dragging: true } },
  ])('waits with $name', ({ input }) => {
    expect(panelReport({ ...base, ...input })).toBeNull();
  });

  it('lists panels, pop-up, notice with a width and the bar with its card, in page coordinates', () => {
    const report = panelReport({ ...base, popup: box(0, 100), notice: box(600), bar: [box(400), box(400, 40)] });
    expect(report?.map((r) => [r.left, r.top])).toEqual([
      [10, 5],
      [210, 5],
      [10, 105],
      [610, 5],
      [410, 5],
      [410, 45],
    ]);
    expect(panelReport({ ...base, notice: { left: 1, top: 1, width: 0, height: 9 } })).toHaveLength(3);
  });

  it('still reports the bar with every panel hidden', () => {
    expect(panelReport({ ...base, panels: [] })).toEqual([{ left: 410, top: 5, width: 100, height: 40 }]);
  });

  it('is sent only when it changed', () => {
    const sent: PanelRect[][] = [];
    const send = reportSender((p) => sent.push(p));
    send(panelReport(base));
    send(panelReport({ ...base }));
    send(null);
    send(panelReport({ ...base, panels: [box(1)] }));
    expect(sent).toHaveLength(2);
  });
});
