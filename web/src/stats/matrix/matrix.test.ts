import { describe, expect, it } from 'vitest';
import { matrixHandsFilter } from '../HandMatrixPage';
import { handAt, MATRIX_HANDS } from './handNames';
import { colorScale, colorShare, metricValue, readMatrixRows, squareKind, wonShare } from './matrixResults';
import { sortedByNet } from './MatrixTable';

describe('the starting hands on the grid', () => {
  it.each([
    [1, 0, 'AKo'],
    [0, 1, 'AKs'],
    [0, 0, 'AA'],
    [12, 12, '22'],
    [4, 8, 'T6s'],
    [12, 0, 'A2o'],
  ])('row %d, column %d is %s', (row, column, hand) => expect(handAt(row, column)).toBe(hand));

  it('hold the 169 hands once each, the pairs down the diagonal', () => {
    expect(new Set(MATRIX_HANDS.flat()).size).toBe(169);
    expect(MATRIX_HANDS.map((row, i) => row[i]).join(' ')).toBe('AA KK QQ JJ TT 99 88 77 66 55 44 33 22');
  });
});

describe('the colours of the matrix', () => {
  const rows = (values: number[]) =>
    readMatrixRows(values.map((netBb, i) => ({ hand: MATRIX_HANDS.flat()[i], dealt: i + 1, netBb, won: 0 })));

  it('scale by the 95th percentile: with 20 hands the 19th smallest absolute value', () => {
    const values = Array.from({ length: 20 }, (_, i) => (i % 2 ? -1 : 1) * (i + 1));
    const results = rows(values);
    expect(colorScale('net', results)).toBe(19);
    expect(colorShare(19, 19)).toBe(60);
    expect(colorShare(-20, 19)).toBe(60);
    expect(colorShare(9.5, 19)).toBe(35);
    expect(colorShare(0, 0)).toBe(10);
    expect(colorScale('net', readMatrixRows([]))).toBe(0);
  });

  it.each([
    ['net', -0.04, 'even'],
    ['net', 0.05, 'positive'],
    ['net', -0.05, 'negative'],
    ['perHand', 0.049, 'even'],
    ['dealt', 3, 'accent'],
  ] as const)('colour a %s of %d with %s', (metric, value, kind) => expect(squareKind(metric, value)).toBe(kind));

  it('read the metrics of a hand and its share won', () => {
    const result = { dealt: 8, netBb: -12, won: 3 };
    expect([metricValue('net', result), metricValue('perHand', result), metricValue('dealt', result)]).toEqual([-12, -1.5, 8]);
    expect(wonShare(result)).toBe(38);
  });

  it('read only rows of dealt hands, and sort the table by net won, most first', () => {
    const results = readMatrixRows([
      { hand: 'AA', dealt: 4, netBb: 30, won: 3 },
      { hand: 'KK', dealt: 0, netBb: 0, won: 0 },
      { hand: 'AKs', dealt: 2, netBb: 45.5, won: 1 },
      { hand: '72o', dealt: 9, netBb: -4, won: 1 },
      'junk',
    ]);
    expect(sortedByNet(results).map(([hand]) => hand)).toEqual(['AKs', 'AA', '72o']);
  });
});

describe('the hands behind a square', () => {
  it.each([
    ['all', 'any'],
    ['ep', 'early'],
    ['mp', 'middle'],
    ['btn', 'btn'],
  ] as const)('from the position %s open the Hands page at %s', (position, sent) => {
    expect(matrixHandsFilter('AKs', 'cash', position, 'winamax')).toEqual({
      heroCards: 'AKs',
      game: 'cash',
      position: sent,
      site: 'winamax',
    });
  });
});
