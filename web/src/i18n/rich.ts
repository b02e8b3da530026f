// Splits a translated sentence into text and the parts its tags (`<name>…</name>`) wrap. The
// values of the sentence stand in it as markers and come back as plain text, so that a value
// holding "<b>" (a player's name) is shown as written and never read as markup.

export type RichPart = string | { tag: string; parts: RichPart[] };

// The marker of the i-th value: characters no sentence or value holds.
export function valueMarker(index: number): string {
  return `\u0001${index}\u0002`;
}

// The markers are control characters on purpose.
// eslint-disable-next-line no-control-regex
const TOKEN = /<(\/?)([A-Za-z][\w-]*)>|\u0001(\d+)\u0002/g;

// The parts of `text`, whose tags are those of `tags` (any other stays text) and whose markers
// are replaced by `values`. A tag left open or closed out of turn stays text as well.
export function richParts(text: string, tags: ReadonlySet<string>, values: readonly string[]): RichPart[] {
  const root: RichPart[] = [];
  const open: { tag: string; parts: RichPart[]; source: string }[] = [];
  const current = () => (open.length ? open[open.length - 1].parts : root);
  const addText = (piece: string) => {
    if (!piece) return;
    const parts = current();
    const last = parts[parts.length - 1];
    if (typeof last === 'string') parts[parts.length - 1] = last + piece;
    else parts.push(piece);
  };
  let at = 0;
  for (const match of text.matchAll(TOKEN)) {
    addText(text.slice(at, match.index));
    at = match.index + match[0].length;
    const [source, closing, tag, value] = match;
    if (value !== undefined) {
      addText(values[Number(value)] ?? '');
    } else if (!tags.has(tag)) {
      addText(source);
    } else if (!closing) {
      open.push({ tag, parts: [], source });
    } else if (open.length && open[open.length - 1].tag === tag) {
      const done = open.pop()!;
      current().push({ tag: done.tag, parts: done.parts });
    } else {
      addText(source);
    }
  }
  addText(text.slice(at));
  // Tags never closed: their opening stays text, their parts follow it.
  while (open.length) {
    const left = open.pop()!;
    addText(left.source);
    for (const part of left.parts) {
      if (typeof part === 'string') addText(part);
      else current().push(part);
    }
  }
  return root;
}

// The names of the tags in a sentence, in order, openings and closings ("b", "/b").
export function tagsOf(text: string): string[] {
  return [...text.matchAll(/<(\/?[A-Za-z][\w-]*)>/g)].map((m) => m[1]);
}

// The names of the placeholders in a sentence, sorted.
export function placeholdersOf(text: string): string[] {
  return [...text.matchAll(/\{\{\s*([\w.]+)\s*\}\}/g)].map((m) => m[1]).sort();
}
