// Answering for an account of a restored backup. The core may save the answer and still fail
// afterwards (for instance when the database did not open); the page's copy would then keep
// asking about an account that is already answered. So after any failure the restored
// accounts and screen names are read again.
import { refusalText } from './refusal';

type Translate = (key: string, values?: Record<string, unknown>) => string;

export interface AccountLists {
  restoredAccounts: string[];
  screenNames: string[];
}

export interface AnswerOutcome {
  lists: AccountLists | null;
  error: string | null;
}

function listsOf(value: unknown): AccountLists | null {
  if (!value || typeof value !== 'object') return null;
  const { restoredAccounts, screenNames } = value as Record<string, unknown>;
  const texts = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []);
  return { restoredAccounts: texts(restoredAccounts), screenNames: texts(screenNames) };
}

export async function answerRestoredAccount(
  call: (command: string, args?: Record<string, unknown>) => Promise<unknown>,
  name: string,
  mine: boolean,
  t: Translate,
): Promise<AnswerOutcome> {
  try {
    return { lists: listsOf(await call('answer_restored_account', { name, mine })), error: null };
  } catch (failure) {
    let lists: AccountLists | null = null;
    try {
      lists = listsOf(await call('get_settings'));
    } catch {
      // The lists stay as the page has them.
    }
    return { lists, error: refusalText(failure, t) };
  }
}

// Restored accounts other than the names given, when the page should show its dialog.
export function restoredAccountsOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((x): x is string => typeof x === 'string') : [];
}
