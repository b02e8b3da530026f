import { describe, expect, it } from 'vitest';
import { ALL_CLIENT_SITES, type ClientCheck, restrictionsOf, sameSites } from './restrictions';

const answer = (sites: string[]): ClientCheck => ({ sites, answered: true, failed: false });
const starting: ClientCheck = { sites: ALL_CLIENT_SITES, answered: false, failed: false };
const failure: ClientCheck = { sites: ALL_CLIENT_SITES, answered: true, failed: true };

describe('the running-clients answer', () => {
  it.each([
    ['takes [] after [winamax]: the client was closed', answer(['winamax']), answer([]), false],
    ['takes [winamax] after []', answer([]), answer(['winamax']), false],
    ['takes a swapped client', answer(['winamax']), answer(['pokerstars']), false],
    ['takes fewer clients', answer(['winamax', 'pokerstars']), answer(['pokerstars']), false],
    ['takes a new client after a list that repeated a site', answer(['winamax', 'winamax']), answer(['winamax', 'pokerstars']), false],
    ['keeps the same clients in another order', answer(['winamax', 'pokerstars']), answer(['pokerstars', 'winamax']), true],
    ['takes all four after the starting list', starting, answer([...ALL_CLIENT_SITES]), false],
    ['takes all four after a failure', failure, answer([...ALL_CLIENT_SITES]), false],
    ['takes a failure after an answer of all four', answer([...ALL_CLIENT_SITES]), failure, false],
  ])('%s', (_, current, next, same) => {
    expect(sameSites(current, next)).toBe(same);
  });

  it('counts every client as running until answered and after a failure', () => {
    for (const check of [starting, failure]) {
      const restrictions = restrictionsOf(check);
      expect(restrictions.anyClientOpen && restrictions.equityBanningClientOpen && restrictions.ggpokerOpen).toBe(true);
      expect(restrictions.openClients).toEqual([]);
    }
    expect(restrictionsOf(answer([])).anyClientOpen).toBe(false);
  });
});
