import { describe, expect, it } from 'vitest';
import { describeDetail, logFailure, setLogSender, uncaughtErrorDetail } from './logging';

function errorWithStack(message: string, stack: string, cause?: unknown): Error {
  const error = new Error(message, cause === undefined ? undefined : { cause });
  error.stack = stack;
  return error;
}

describe('the detail of a logged failure', () => {
  it('writes an error whose stack already holds its message once', () => {
    const error = errorWithStack('disk full', 'Error: disk full\n    at save (a.js:1:2)\n  ');
    expect(describeDetail(error)).toBe('Error: disk full\n    at save (a.js:1:2)');
  });

  it('puts the name and message ahead of a stack that lacks them', () => {
    const error = errorWithStack('disk full', '    at save (a.js:1:2)');
    error.name = 'TypeError';
    expect(describeDetail(error)).toBe('TypeError: disk full\n    at save (a.js:1:2)');
  });

  it('adds one "Caused by: " line for each cause in the chain', () => {
    const root = errorWithStack('no space', 'Error: no space');
    const middle = errorWithStack('write failed', 'Error: write failed', root);
    const top = errorWithStack('save failed', 'Error: save failed', middle);
    expect(describeDetail(top)).toBe('Error: save failed\nCaused by: Error: write failed\nCaused by: Error: no space');
  });

  it('ends a chain that loops back on itself', () => {
    const a = errorWithStack('a', 'Error: a');
    const b = errorWithStack('b', 'Error: b', a);
    (a as { cause?: unknown }).cause = b;
    expect(describeDetail(a)).toBe('Error: a\nCaused by: Error: b');
  });

  it('writes strings as they are, values as JSON, and a cyclic object by its plain string form', () => {
    expect(describeDetail('Command x not allowed by ACL')).toBe('Command x not allowed by ACL');
    expect(describeDetail({ kind: 'couldNotOpen' })).toBe('{"kind":"couldNotOpen"}');
    const cyclic: Record<string, unknown> = {};
    cyclic.self = cyclic;
    expect(describeDetail(cyclic)).toBe('[object Object]');
    expect(describeDetail(undefined)).toBe('undefined');
  });
});

describe('uncaught errors', () => {
  it('log the error object, or the message with its place', () => {
    const error = new Error('boom');
    expect(uncaughtErrorDetail({ error })).toBe(error);
    expect(uncaughtErrorDetail({ message: 'Script error.', filename: 'tarvo://localhost/a.js', lineno: 3, colno: 9 })).toBe(
      'Script error. at tarvo://localhost/a.js:3:9',
    );
  });

  it('pass over the resize-observer notices that carry no error', () => {
    expect(uncaughtErrorDetail({ message: 'ResizeObserver loop completed with undelivered notifications.' })).toBeUndefined();
    expect(uncaughtErrorDetail({ message: 'ResizeObserver loop limit exceeded' })).toBeUndefined();
  });
});

describe('logging', () => {
  it('never throws towards the page', () => {
    setLogSender(() => {
      throw new Error('the channel is gone');
    });
    expect(() => logFailure('Could not load settings', new Error('x'))).not.toThrow();
    setLogSender(undefined);
  });
});
