// Finds the translation keys a source file uses: the first argument of `t(…)`, `translate(…)`
// and `msg(…)` and the `text` of `<Trans … text=…>` (among its props in any place), when it is
// a string written out. A key
// kept in data is marked with `msg()` where it is written; a key put together at run time
// (a template with `${…}`) is reported, since no table could hold it.

const CALL = /\b(?:t|translate|msg)\(\s*(['"`])((?:\\[\s\S]|(?!\1)[^\\])*)\1/g;
const TRANS = /<Trans\b/g;
const TEXT_PROP = /^\stext=\{?\s*(['"`])((?:\\[\s\S]|(?!\1)[^\\])*)\1/;

// The `text` prop of the `<Trans` tag that starts at `from`: its props are walked up to the
// tag's end, braces counted, so that `=>` or a tag inside a prop's value ends nothing.
function transText(source: string, from: number): RegExpMatchArray | null {
  let depth = 0;
  for (let i = from; i < source.length; i++) {
    const c = source[i];
    if (c === '{') depth++;
    else if (c === '}') depth--;
    else if (depth === 0 && c === '>') return null;
    else if (depth === 0 && /\s/.test(c)) {
      const found = TEXT_PROP.exec(source.slice(i, i + 4000));
      if (found) return found;
    }
  }
  return null;
}

const ESCAPES: Record<string, string> = { n: '\n', t: '\t', r: '\r', b: '\b', f: '\f', v: '\v', '0': '\0' };

// The text of a string written in a source, its escapes read.
export function unescapeSource(body: string): string {
  return body.replace(/\\(u\{[0-9a-fA-F]+\}|u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|\r?\n|[\s\S])/g, (_, escape: string) => {
    if (escape.startsWith('u{')) return String.fromCodePoint(parseInt(escape.slice(2, -1), 16));
    if (escape.length === 5 && escape[0] === 'u') return String.fromCharCode(parseInt(escape.slice(1), 16));
    if (escape.length === 3 && escape[0] === 'x') return String.fromCharCode(parseInt(escape.slice(1), 16));
    if (escape === '\n' || escape === '\r\n') return '';
    return ESCAPES[escape] ?? escape;
  });
}

export interface SourceKeys {
  keys: string[];
  // Keys put together at run time, as written.
  built: string[];
}

export function sourceKeys(source: string): SourceKeys {
  const keys: string[] = [];
  const built: string[] = [];
  const take = (quote: string, body: string) => {
    if (quote === '`' && body.includes('${')) built.push(body);
    else keys.push(unescapeSource(body));
  };
  for (const [, quote, body] of source.matchAll(CALL)) take(quote, body);
  for (const tag of source.matchAll(TRANS)) {
    const found = transText(source, tag.index + tag[0].length);
    if (found) take(found[1], found[2]);
  }
  return { keys, built };
}
