// A translated sentence with markup: the parts its tags wrap are drawn by `tags`, its values
// are put in as text (never as HTML).
import { Fragment, ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { sentence, Values } from './index';
import { formatValues } from './languages';
import { RichPart, richParts, valueMarker } from './rich';

export type TagRenderers = Record<string, (children: ReactNode) => ReactNode>;

function draw(parts: RichPart[], tags: TagRenderers): ReactNode {
  return parts.map((part, i) =>
    typeof part === 'string' ? <Fragment key={i}>{part}</Fragment> : <Fragment key={i}>{tags[part.tag](draw(part.parts, tags))}</Fragment>,
  );
}

export function Trans({ text, values, tags = {} }: { text: string; values?: Values; tags?: TagRenderers }) {
  const { i18n } = useTranslation();
  const shown = formatValues(values, i18n.language) ?? {};
  const names = Object.keys(shown);
  const markers = Object.fromEntries(names.map((name, i) => [name, valueMarker(i)]));
  const translated = sentence(i18n, text, values, markers);
  return (
    <>
      {draw(
        richParts(
          translated,
          new Set(Object.keys(tags)),
          names.map((name) => String(shown[name] ?? '')),
        ),
        tags,
      )}
    </>
  );
}
