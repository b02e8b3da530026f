import { describe, expect, it, vi } from 'vitest';
import { statCatalogue, statDescription, statName } from '../hud/stats';
import {
  answered,
  canSend,
  closed,
  FRESH_BUG_DIALOG,
  isDelivery,
  sendBugReport,
  sendStarted,
  typed,
  type BugDialogState,
} from './bugReport';
import { QUESTIONS, TOPICS } from './helpTopics';
import { buildHelpIndex, drawnGroups, groupResults, highlightParts, normalize, searchHelp, searchWords } from './helpSearch';
import { reportBug } from './reportBug';
import { bugReportMailBody, bugReportMailLink, SUPPORT_ADDRESS } from './support';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/{{(\w+)}}/g, (_, name) => String(values?.[name]));
const index = buildHelpIndex(
  t,
  statCatalogue,
  (def) => statName(def, t),
  (def) => statDescription(def, t),
);

describe('the help search', () => {
  it('reads words without regard to case or curly quotes', () => {
    expect(normalize('Don’t “Show”')).toBe('don\'t "show"');
    expect(searchWords('  HUD   doesn’t ')).toEqual(['hud', "doesn't"]);
    expect(searchHelp(index, '   ')).toEqual([]);
  });

  it('finds a question typed with a straight quote, and with a curly one', () => {
    for (const query of ["doesn't show", 'doesn’t show']) {
      const keys = searchHelp(index, query).map((e) => e.key);
      expect(keys[0]).toBe('question:hud-missing');
    }
  });

  it('holds every word of the search in each entry found', () => {
    const found = searchHelp(index, 'panel control');
    expect(found.length).toBeGreaterThan(0);
    for (const entry of found) expect(entry.all.includes('panel') && entry.all.includes('control')).toBe(true);
    expect(searchHelp(index, 'panel zzzz')).toEqual([]);
  });

  it('lists first the entries whose title or keys hold a word', () => {
    const found = searchHelp(index, 'esc');
    expect(found[0]).toMatchObject({ kind: 'shortcut', keys: 'Esc' });
    const vpip = searchHelp(index, 'vpip');
    expect(vpip[0]).toMatchObject({ kind: 'stat', stat: 'vpip' });
  });

  it('indexes every topic, question, stat, shortcut and requirement once', () => {
    const keys = index.map((e) => e.key);
    expect(new Set(keys).size).toBe(keys.length);
    for (const topic of TOPICS) expect(keys).toContain(`topic:${topic.id}`);
    for (const question of QUESTIONS) expect(keys).toContain(`question:${question.id}`);
    for (const def of statCatalogue) expect(keys).toContain(`stat:${def.id}`);
  });

  it('groups the results by kind, in the order of their first entry', () => {
    const found = searchHelp(index, 'hud');
    const groups = groupResults(found);
    expect(groups.map((g) => g.kind)).toEqual([...new Set(found.map((e) => e.kind))]);
    expect(groups.flatMap((g) => g.entries)).toHaveLength(found.length);
  });

  it.each([0, 1, 20, 10_000])('draws the first %i results first, each group still counting all', (rows) => {
    const found = searchHelp(index, 'a');
    const groups = drawnGroups(found, rows);
    expect(groups.map((g) => g.entries.length)).toEqual(groupResults(found).map((g) => g.entries.length));
    const drawn = new Set(groups.flatMap((g) => g.drawn));
    expect(drawn).toEqual(new Set(found.slice(0, rows)));
  });

  it.each([
    ['The HUD doesn’t show', ['hud', "doesn't"], ['The ', '+HUD', ' ', '+doesn’t', ' show']],
    ['aaa', ['aa'], ['+aaa']],
    ['No match', ['zz'], ['No match']],
    ['Bet, BET', ['bet'], ['+Bet', ', ', '+BET']],
    ['', ['x'], []],
  ])('marks in %j the words %j', (text, words, parts) => {
    expect(highlightParts(text, words).map((p) => (p.marked ? `+${p.text}` : p.text))).toEqual(parts);
  });
});

describe('the bug report dialog', () => {
  const written = typed(FRESH_BUG_DIALOG, 'The HUD froze on my second table.');

  it('sends ten characters or more, not while sending or once sent', () => {
    expect(canSend(typed(FRESH_BUG_DIALOG, '  123456789  '))).toBe(false);
    expect(canSend(typed(FRESH_BUG_DIALOG, '1234567890'))).toBe(true);
    expect(canSend(sendStarted(written))).toBe(false);
    expect(canSend(answered(sendStarted(written), 1, 'sent'))).toBe(false);
  });

  it.each([
    ['sent', 'sent'],
    ['reportsOff', 'reportsOff'],
    ['unavailable', 'unavailable'],
    ['notDelivered', 'notDelivered'],
    [null, 'notDelivered'],
  ] as const)('takes the answer %j as the phase %s', (delivery, phase) => {
    expect(answered(sendStarted(written), 1, delivery).phase).toBe(phase);
  });

  it('drops the answer of an earlier send, and one that comes after a close', () => {
    const twice = sendStarted(answered(sendStarted(written), 1, 'notDelivered'));
    expect(answered(twice, 1, 'sent')).toBe(twice);
    expect(answered(twice, 2, 'sent').phase).toBe('sent');
    const gone = closed(sendStarted(written));
    expect(answered(gone, 1, 'sent')).toBe(gone);
    expect(gone).toEqual<BugDialogState>({ text: written.text, phase: 'writing', turn: 2 });
  });

  it('keeps the text over a close, unless it was sent', () => {
    expect(closed(answered(sendStarted(written), 1, 'notDelivered')).text).toBe(written.text);
    expect(closed(answered(sendStarted(written), 1, 'sent')).text).toBe('');
  });

  it('returns to writing when typed into after an alert, not while sending', () => {
    const alert = answered(sendStarted(written), 1, 'reportsOff');
    expect(typed(alert, 'more').phase).toBe('writing');
    expect(typed(sendStarted(written), 'more').phase).toBe('sending');
  });

  it('is "unavailable" outside the application', async () => {
    await expect(sendBugReport('The HUD froze.')).resolves.toBe('unavailable');
    expect([isDelivery('sent'), isDelivery('lost'), isDelivery(undefined)]).toEqual([true, false, false]);
  });
});

describe('the e-mail of a bug report', () => {
  it('holds the text, an empty line, a dash and the version', () => {
    expect(bugReportMailBody('  It froze.  ', '0.7.4')).toBe('It froze.\n\n—\nTarvo HUD 0.7.4');
    expect(bugReportMailBody('It froze.', null)).toBe('It froze.\n\n—\nTarvo HUD (version unknown)');
  });

  it('goes to the support address with its subject, the body encoded', () => {
    const link = bugReportMailLink('A & B?', '1.0');
    expect(link).toBe(
      `mailto:${SUPPORT_ADDRESS}?subject=Tarvo%20HUD%3A%20bug%20report&body=A%20%26%20B%3F%0A%0A%E2%80%94%0ATarvo%20HUD%201.0`,
    );
    const url = new URL(link);
    expect(url.searchParams.get('subject')).toBe('Tarvo HUD: bug report');
    expect([...url.searchParams.keys()]).toEqual(['subject', 'body']);
  });
});

describe('writing a report', () => {
  it("opens Help's dialog, or the board's form while the board is there", () => {
    const helpDialog = vi.fn();
    const boardForm = vi.fn();
    reportBug({ helpDialog });
    expect(helpDialog).toHaveBeenCalledTimes(1);
    reportBug({ helpDialog, boardForm });
    expect(boardForm).toHaveBeenCalledTimes(1);
    expect(helpDialog).toHaveBeenCalledTimes(1);
  });
});
