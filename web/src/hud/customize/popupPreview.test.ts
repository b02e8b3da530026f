import { describe, expect, it } from 'vitest';
import { MIN_POPUP_PREVIEW_HEIGHT, placePreviewPopup, popupGap, popupPreviewHeight, sampleShowdowns } from './popupPreview';

describe('the pop-up preview', () => {
  it.each([
    ['close-up', 'closeUp', true, 44],
    ['table', 'table', true, 28],
    ['close-up without the handle', 'closeUp', false, 8],
    ['table without the handle', 'table', false, 8],
  ] as const)('keeps its gap from the panel in the %s', (_, kind, handle, gap) => {
    expect(popupGap(kind, handle)).toBe(gap);
  });

  it('stands beside the panel, past the width handle', () => {
    const anchor = { left: 100, top: 20, width: 120, height: 60 };
    const placed = placePreviewPopup(anchor, { width: 200, height: 150 }, { width: 600, content: 100 }, 'closeUp', true);
    expect(placed.rect.left).toBe(100 + 120 + 44);
    expect(placed.height).toBe(MIN_POPUP_PREVIEW_HEIGHT);
  });

  it.each([
    ['a small preview grows to 224 pixels', 80, 100, 224],
    ['a taller content keeps its height', 300, 100, 300],
    ['a taller pop-up with its margins', 100, 400, 416],
  ])('%s', (_, content, popup, height) => {
    expect(popupPreviewHeight(content, { height: popup })).toBe(height);
  });

  it('shows five sample showdowns of other players, named as the previewed one', () => {
    const hands = sampleShowdowns('luckyduck');
    expect(hands).toHaveLength(5);
    for (const hand of hands) {
      expect(hand.shown.some((s) => s.player === 'luckyduck')).toBe(true);
      expect(hand.seats.map((s) => s.player)).toContain('luckyduck');
      expect(JSON.stringify(hand)).not.toContain('Villain');
    }
    // The hand in which only the hero showed is passed over.
    expect(hands.map((h) => h.id)).toEqual([6, 5, 3, 2, 1]);
  });
});
