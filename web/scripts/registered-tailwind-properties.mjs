// A PostCSS step after Tailwind: its utilities' custom properties (`--tw-translate-x`,
// `--tw-ring-shadow`, …) are set to their starting values on every element and pseudo-element
// by one universal rule, which Chromium applies, and copies into each element's style, on every
// style recalculation. Registered instead as properties that do not inherit, with those values
// as their initial values, they cost nothing where no utility sets them and read the same
// everywhere. A property that starts empty has no initial value to register: its uses read it
// with an empty fallback (`var(--tw-blur,)`), which gives what the empty value gave.
const PLUGIN = 'registered-tailwind-properties';
const UNIVERSAL = new Set(['*, ::before, ::after', '::backdrop']);
const USE = /var\((--tw-[\w-]+)\)/g;

// Whether the rule is one of Tailwind's rules of starting values: only `--tw-` properties.
function isStartingRule(rule) {
  const selector = rule.selectors.map((s) => s.trim()).join(', ');
  return (
    UNIVERSAL.has(selector) && rule.nodes.length > 0 && rule.nodes.every((node) => node.type === 'decl' && node.prop.startsWith('--tw-'))
  );
}

// The starting values of the stylesheet `root`, by property, its rules of them taken out.
export function takeStartingValues(root) {
  const values = new Map();
  root.walkRules((rule) => {
    if (!isStartingRule(rule)) return;
    rule.each((decl) => {
      if (!values.has(decl.prop)) values.set(decl.prop, decl.value.trim());
    });
    rule.remove();
  });
  return values;
}

export function registeredTailwindProperties() {
  return {
    postcssPlugin: PLUGIN,
    OnceExit(root, { AtRule }) {
      const values = takeStartingValues(root);
      if (values.size === 0) return;
      const empty = new Set([...values].filter(([, value]) => value === '').map(([prop]) => prop));
      root.walkDecls((decl) => {
        if (decl.value.includes('var(--tw-'))
          decl.value = decl.value.replace(USE, (use, prop) => (empty.has(prop) ? `var(${prop},)` : use));
      });
      const registrations = [...values].map(([prop, value]) => {
        const rule = new AtRule({ name: 'property', params: prop });
        rule.append({ prop: 'syntax', value: "'*'" }, { prop: 'inherits', value: 'false' });
        if (value !== '') rule.append({ prop: 'initial-value', value });
        return rule;
      });
      root.prepend(...registrations);
    },
  };
}
registeredTailwindProperties.postcss = true;
