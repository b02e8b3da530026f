// Logging the pages' failures into the core's log (`log_from_frontend`), and the global hooks
// that log uncaught errors and unhandled rejections. Nothing here ever throws to its caller.
import { callCommand } from './commands';
import { isDesktop } from './desktop';

export type FrontendLevel = 'error' | 'warning';

const MAX_CAUSES = 16;

function errorText(error: Error): string {
  const stack = typeof error.stack === 'string' ? error.stack : '';
  const head = `${error.name}: ${error.message}`;
  if (stack && error.message && stack.includes(error.message)) return stack.trimEnd();
  if (stack) return `${head}\n${stack}`.trimEnd();
  return head.trimEnd();
}

function plainText(value: unknown): string {
  try {
    const json = JSON.stringify(value);
    if (json !== undefined) return json;
  } catch {
    // a cycle or a value JSON cannot hold: fall through to its plain string form
  }
  try {
    return String(value);
  } catch {
    return Object.prototype.toString.call(value);
  }
}

function oneText(value: unknown): string {
  if (value instanceof Error) return errorText(value);
  if (typeof value === 'string') return value;
  return plainText(value);
}

// The detail of a log entry: an error with its chain of causes, a string as it is, anything
// else as its JSON text or, when that cannot be written, its plain string form.
export function describeDetail(detail: unknown): string {
  let text = oneText(detail);
  if (!(detail instanceof Error)) return text;
  const seen = new Set<unknown>([detail]);
  let cause: unknown = (detail as { cause?: unknown }).cause;
  for (let i = 0; i < MAX_CAUSES && cause !== undefined && !seen.has(cause); i++) {
    seen.add(cause);
    text += `\nCaused by: ${oneText(cause)}`;
    cause = cause instanceof Error ? (cause as { cause?: unknown }).cause : undefined;
  }
  return text;
}

type Sender = (level: FrontendLevel, what: string, detail: string) => void;

const sendToCore: Sender = (level, what, detail) => {
  if (isDesktop()) {
    callCommand('log_from_frontend', { level, what, detail }).catch(() => {});
  } else if (level === 'error') {
    console.error(what, detail);
  } else {
    console.warn(what, detail);
  }
};

let sender: Sender = sendToCore;

// Tests replace where entries go.
export function setLogSender(next: Sender | undefined): void {
  sender = next ?? sendToCore;
}

function write(level: FrontendLevel, what: string, detail: unknown): void {
  try {
    sender(level, what, describeDetail(detail));
  } catch {
    // logging never fails towards the page
  }
}

// `what` is one sentence beginning "Could not ..." for a failed call.
export function logFailure(what: string, detail?: unknown): void {
  write('error', what, detail ?? '');
}

export function logWarning(what: string, detail?: unknown): void {
  write('warning', what, detail ?? '');
}

const RESIZE_OBSERVER_NOISE = ['ResizeObserver loop completed with undelivered notifications', 'ResizeObserver loop limit exceeded'];

interface ErrorEventLike {
  error?: unknown;
  message?: string;
  filename?: string;
  lineno?: number;
  colno?: number;
}

// What an uncaught error event logs, or nothing for the resize-observer notices.
export function uncaughtErrorDetail(event: ErrorEventLike): unknown | undefined {
  if (event.error) return event.error;
  const message = event.message ?? '';
  if (RESIZE_OBSERVER_NOISE.some((noise) => message.includes(noise))) return undefined;
  return `${message} at ${event.filename ?? ''}:${event.lineno ?? 0}:${event.colno ?? 0}`;
}

// Installed first in every window.
export function installFailureHooks(target: Window = window): void {
  target.addEventListener('error', (event) => {
    const detail = uncaughtErrorDetail(event);
    if (detail !== undefined) logFailure('Uncaught error', detail);
  });
  target.addEventListener('unhandledrejection', (event) => {
    logFailure('Unhandled promise rejection', event.reason);
  });
}
