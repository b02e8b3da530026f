import { describe, expect, it } from 'vitest';
import { AnswerCache, MAX_ANSWERS_PER_QUERY, QueryLayer, RequestSequence } from './queryLayer';

function deferredCaller() {
  const calls: { command: string; args: unknown; resolve: (value: unknown) => void }[] = [];
  const call = (command: string, args: unknown) => new Promise<unknown>((resolve) => calls.push({ command, args, resolve }));
  return { calls, call };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('the query layer', () => {
  it('joins two asks with the same arguments into one command call', async () => {
    const { calls, call } = deferredCaller();
    const layer = new QueryLayer(call);
    const first = layer.fetch('report', { grouping: 'stakes', period: '7d' }, 0);
    const second = layer.fetch('report', { grouping: 'stakes', period: '7d' }, 0);
    expect(calls).toHaveLength(1);
    expect(calls[0].command).toBe('report');
    calls[0].resolve({ rows: [] });
    expect(await first).toEqual({ rows: [] });
    expect(await second).toEqual({ rows: [] });
    expect(layer.inFlightCount()).toBe(0);
  });

  it('makes a second call for a newer data version and caches the older answer all the same', async () => {
    const { calls, call } = deferredCaller();
    const layer = new QueryLayer(call);
    const args = { period: 'all' };
    const older = layer.fetch('report', args, 0);
    const newer = layer.fetch('report', args, 1);
    expect(calls).toHaveLength(2);
    const sequence = new RequestSequence();
    const olderRequest = sequence.next();
    const newerRequest = sequence.next();
    calls[0].resolve('old');
    await older;
    // The older answer refreshes the cache but is no longer the page's newest request.
    expect(layer.cache.get('report', JSON.stringify(args))).toBe('old');
    expect(sequence.isLatest(olderRequest)).toBe(false);
    calls[1].resolve('new');
    await newer;
    expect(sequence.isLatest(newerRequest)).toBe(true);
    expect(layer.cache.get('report', JSON.stringify(args))).toBe('new');
  });

  it('keeps at most 16 answers per name, dropping the least recently stored', () => {
    const cache = new AnswerCache();
    for (let i = 0; i < MAX_ANSWERS_PER_QUERY; i++) cache.store('handsPage', `k${i}`, i);
    cache.store('handsPage', 'k0', 'again');
    cache.store('handsPage', 'k16', 16);
    expect(cache.has('handsPage', 'k1')).toBe(false);
    expect(cache.get('handsPage', 'k0')).toBe('again');
    expect(cache.keys('handsPage')).toHaveLength(16);
    cache.store('dashboard', 'k', 1);
    expect(cache.keys('handsPage')).toHaveLength(16);
  });

  it('does not cache a failed call and lets the next ask call again', async () => {
    let count = 0;
    const layer = new QueryLayer(() => {
      count += 1;
      return Promise.reject('Could not make the report: the database is not open');
    });
    await expect(layer.fetch('report', {}, 0)).rejects.toBe('Could not make the report: the database is not open');
    await settle();
    await expect(layer.fetch('report', {}, 0)).rejects.toBeDefined();
    expect(count).toBe(2);
    expect(layer.cache.has('report', '{}')).toBe(false);
  });

  it('tells how much of the navigation window remains', () => {
    let now = 1000;
    const layer = new QueryLayer(
      () => Promise.resolve(null),
      () => now,
    );
    layer.openNavigationWindow(200);
    now = 1150;
    expect(layer.navigationRemaining()).toBe(50);
    now = 1300;
    expect(layer.navigationRemaining()).toBe(0);
  });
});
