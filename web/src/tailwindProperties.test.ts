// Tailwind's custom properties registered (scripts/registered-tailwind-properties.mjs) read as
// its universal starting values did: for each set of classes on one element, the declarations
// of their rules, every var() put in, give the same values with and without the step.
import postcss, { Root } from 'postcss';
import tailwindcss from 'tailwindcss';
import { describe, expect, test } from 'vitest';
import { registeredTailwindProperties } from '../scripts/registered-tailwind-properties.mjs';

const CASES: readonly (readonly string[])[] = [
  ['blur'],
  ['grayscale', 'blur-sm', 'drop-shadow'],
  ['backdrop-blur', 'backdrop-opacity-50'],
  ['ring-2', 'ring-offset-2'],
  ['ring', 'ring-inset'],
  ['shadow'],
  ['shadow-lg', 'ring-1'],
  ['tabular-nums'],
  ['ordinal', 'slashed-zero'],
  ['translate-x-1', 'rotate-3'],
  ['scale-95'],
  ['bg-gradient-to-r', 'from-red-500', 'via-white', 'to-blue-500'],
  ['bg-gradient-to-b', 'from-red-500', 'from-10%'],
  ['touch-pan-x', 'touch-pinch-zoom'],
  ['snap-x', 'snap-mandatory'],
  ['border-spacing-2'],
];

async function sheet(withStep: boolean): Promise<Root> {
  const content = [{ raw: CASES.flat().join(' '), extension: 'html' }];
  const plugins = [tailwindcss({ content, corePlugins: { preflight: false } }), ...(withStep ? [registeredTailwindProperties()] : [])];
  return (await postcss(plugins).process('@tailwind base;\n@tailwind utilities;', { from: undefined })).root;
}

// The values an element starts with: the universal rule's, or the registered initial values
// (none for a property registered without one).
function startingValues(root: Root): Map<string, string | undefined> {
  const values = new Map<string, string | undefined>();
  root.walkRules((rule) => {
    if (rule.selector.replace(/\s+/g, ' ') !== '*, ::before, ::after') return;
    rule.walkDecls((decl) => {
      if (decl.prop.startsWith('--tw-')) values.set(decl.prop, decl.value.trim());
    });
  });
  root.walkAtRules('property', (rule) => {
    let initial: string | undefined;
    rule.walkDecls('initial-value', (decl) => void (initial = decl.value.trim()));
    values.set(rule.params, initial);
  });
  return values;
}

const VAR = /var\(\s*(--[\w-]+)\s*(?:,((?:[^()]|\([^()]*\))*))?\)/;

// `value` with every var() put in; "INVALID" where a property has no value and its use no fallback.
function resolve(value: string, vars: Map<string, string | undefined>, depth = 0): string {
  if (depth > 20) return 'CYCLE';
  let out = value;
  for (let found = VAR.exec(out); found; found = VAR.exec(out)) {
    const [use, name, fallback] = found;
    const set = vars.get(name);
    const put = set !== undefined ? resolve(set, vars, depth + 1) : fallback !== undefined ? resolve(fallback, vars, depth + 1) : 'INVALID';
    out = out.replace(use, put);
  }
  return out
    .replace(/\s+/g, ' ')
    .replace(/\s*,\s*/g, ', ')
    .trim();
}

// The values of the element's properties other than custom ones, given its classes.
function computed(root: Root, classes: readonly string[]): Record<string, string> {
  const vars = startingValues(root);
  const plain: [string, string][] = [];
  root.walkRules((rule) => {
    if (!classes.some((name) => rule.selector === `.${name.replace('%', '\\%')}`)) return;
    rule.walkDecls((decl) => {
      if (decl.prop.startsWith('--')) vars.set(decl.prop, decl.value);
      else plain.push([decl.prop, decl.value]);
    });
  });
  return Object.fromEntries(plain.map(([prop, value]) => [prop, resolve(value, vars)]));
}

describe('Tailwind properties registered instead of set on every element', async () => {
  const before = await sheet(false);
  const after = await sheet(true);

  test.each(CASES.map((classes) => [classes.join(' '), classes]))('%s reads the same', (_, classes) => {
    const expected = computed(before, classes);
    expect(Object.keys(expected).length).toBeGreaterThan(0);
    expect(computed(after, classes)).toEqual(expected);
    expect(Object.values(computed(after, classes)).join(' ')).not.toContain('INVALID');
  });

  test('every starting value is registered and no rule sets them on every element', () => {
    const starting = startingValues(before);
    const registered = new Map<string, string | undefined>();
    after.walkAtRules('property', (rule) => {
      let initial: string | undefined;
      rule.walkDecls('initial-value', (decl) => void (initial = decl.value.trim()));
      registered.set(rule.params, initial);
    });
    expect(registered).toEqual(new Map([...starting].map(([prop, value]) => [prop, value === '' ? undefined : value])));
    after.walkDecls(/^--tw-/, (decl) => {
      expect((decl.parent as { selector?: string }).selector ?? '').not.toMatch(/^\*|::backdrop/);
    });
  });

  test('a stylesheet without the starting values is left as it was', async () => {
    const css = '.a { color: red; transform: var(--tw-rotate); }';
    const out = await postcss([registeredTailwindProperties()]).process(css, { from: undefined });
    expect(out.css).toBe(css);
  });
});
