// The search over every help text, stat and shortcut: an index built once from the texts as
// shown (in the page's language), each entry with its key, topic, title, text and kind; a
// search finds the entries that hold every word of it, those whose title or keys hold one of
// the words first, grouped by kind.
import { msg } from '../i18n/msg';
import type { StatDef } from '../hud/stats';
import {
  DATA_PARAGRAPH,
  HUD_NEVER_SHOWS,
  HUD_RULES_INTRO,
  HUD_SHOWS,
  ONLINE_LINES,
  OWN_STATS,
  QUESTIONS,
  REQUIREMENTS,
  SHORTCUTS,
  STEPS,
  TOPICS,
  type TopicId,
} from './helpTopics';

type Translate = (key: string, values?: Record<string, unknown>) => string;

export type EntryKind = 'problem' | 'topic' | 'stat' | 'shortcut' | 'answer';

export interface HelpEntry {
  key: string;
  topic: TopicId;
  title: string;
  text: string;
  kind: EntryKind;
  // A shortcut's keys as shown; a stat's short label.
  keys: string;
  // What the entry opens: its question, or a stat's explanation.
  question?: string;
  stat?: string;
  // The normalized title and keys, and all three joined.
  head: string;
  all: string;
}

export const GROUP_HEADINGS: Record<EntryKind, string> = {
  problem: msg('Common problems'),
  topic: msg('Topics'),
  stat: msg('Stats'),
  shortcut: msg('Shortcuts'),
  answer: msg('In the topics'),
};

// Lower-case, with the curly quotes made straight.
export function normalize(text: string): string {
  return text.toLowerCase().replace(/[‘’]/g, "'").replace(/[“”]/g, '"');
}

export function searchWords(query: string): string[] {
  return normalize(query).split(/\s+/).filter(Boolean);
}

function entry(parts: Omit<HelpEntry, 'head' | 'all'>): HelpEntry {
  const head = normalize(`${parts.title} ${parts.keys}`);
  return { ...parts, head, all: `${head} ${normalize(parts.text)}` };
}

export function buildHelpIndex(
  t: Translate,
  stats: readonly StatDef[],
  statName: (def: StatDef) => string,
  statText: (def: StatDef) => string,
): HelpEntry[] {
  const entries: HelpEntry[] = [];
  for (const topic of TOPICS) {
    const extra =
      topic.id === 'hud-rules'
        ? [HUD_RULES_INTRO, ...HUD_SHOWS, ...HUD_NEVER_SHOWS]
        : topic.id === 'data'
          ? [DATA_PARAGRAPH, ...ONLINE_LINES]
          : topic.id === 'stats'
            ? [...OWN_STATS]
            : [];
    entries.push(
      entry({
        key: `topic:${topic.id}`,
        topic: topic.id,
        title: t(topic.title),
        text: [topic.description, ...extra].map((text) => t(text)).join(' '),
        kind: 'topic',
        keys: '',
      }),
    );
  }
  STEPS.forEach((step, index) =>
    entries.push(
      entry({
        key: `step:${index}`,
        topic: 'getting-started',
        title: t('Step {{n}}', { n: index + 1 }),
        text: t(step.text),
        kind: 'answer',
        keys: '',
      }),
    ),
  );
  for (const question of QUESTIONS) {
    entries.push(
      entry({
        key: `question:${question.id}`,
        topic: 'troubleshooting',
        title: t(question.question),
        text: question.answers.map((answer) => t(answer)).join(' '),
        kind: 'problem',
        keys: '',
        question: question.id,
      }),
    );
  }
  for (const def of stats) {
    entries.push(
      entry({
        key: `stat:${def.id}`,
        topic: 'stats',
        title: `${def.label} · ${statName(def)}`,
        text: statText(def),
        kind: 'stat',
        keys: '',
        stat: def.id,
      }),
    );
  }
  for (const shortcut of SHORTCUTS) {
    const keys = shortcut.translated ? t(shortcut.keys) : shortcut.keys;
    entries.push(
      entry({
        key: `key:${shortcut.group}:${shortcut.keys}`,
        topic: 'shortcuts',
        title: t(shortcut.group),
        text: t(shortcut.does),
        kind: 'shortcut',
        keys,
      }),
    );
  }
  for (const requirement of REQUIREMENTS) {
    entries.push(
      entry({
        key: `requirement:${requirement.row}`,
        topic: 'requirements',
        title: t(requirement.row),
        text: t(requirement.text),
        kind: 'answer',
        keys: '',
      }),
    );
  }
  return entries;
}

// Every entry that holds each word, those whose title or keys hold one of them first, each
// part in index order.
export function searchHelp(index: readonly HelpEntry[], query: string): HelpEntry[] {
  const words = searchWords(query);
  if (words.length === 0) return [];
  const found = index.filter((e) => words.every((word) => e.all.includes(word)));
  const first: HelpEntry[] = [];
  const rest: HelpEntry[] = [];
  for (const e of found) (words.some((word) => e.head.includes(word)) ? first : rest).push(e);
  return [...first, ...rest];
}

export interface ResultGroup {
  kind: EntryKind;
  entries: HelpEntry[];
}

// The results by kind, the groups in the order of their first entry.
export function groupResults(results: readonly HelpEntry[]): ResultGroup[] {
  const groups: ResultGroup[] = [];
  for (const result of results) {
    const group = groups.find((g) => g.kind === result.kind);
    if (group) group.entries.push(result);
    else groups.push({ kind: result.kind, entries: [result] });
  }
  return groups;
}

// The groups of the results, each with the entries drawn so far: the first `rows` results in
// their order; a group's heading still counts all of its entries.
export function drawnGroups(results: readonly HelpEntry[], rows: number): (ResultGroup & { drawn: HelpEntry[] })[] {
  const groups = groupResults(results);
  const drawn = new Set(results.slice(0, Math.max(0, rows)));
  return groups.map((group) => ({ ...group, drawn: group.entries.filter((entry) => drawn.has(entry)) }));
}

export interface TextPart {
  text: string;
  marked: boolean;
}

// The text cut into parts, each occurrence of a word (without regard to case or curly quotes)
// marked.
export function highlightParts(text: string, words: readonly string[]): TextPart[] {
  // The normalized text, character by character, with where each character came from.
  let lower = '';
  const from: number[] = [];
  for (let i = 0; i < text.length; i++) {
    const piece = normalize(text[i]);
    lower += piece;
    for (let j = 0; j < piece.length; j++) from.push(i);
  }
  from.push(text.length);
  const marked = new Uint8Array(text.length);
  for (const word of words) {
    if (!word) continue;
    for (let at = lower.indexOf(word); at >= 0; at = lower.indexOf(word, at + 1)) {
      for (let i = from[at]; i < from[at + word.length]; i++) marked[i] = 1;
    }
  }
  const parts: TextPart[] = [];
  for (let i = 0; i < text.length;) {
    let j = i;
    while (j < text.length && marked[j] === marked[i]) j++;
    parts.push({ text: text.slice(i, j), marked: marked[i] === 1 });
    i = j;
  }
  return parts;
}
