// A name with a dotted underline that explains itself when the pointer rests on it (or it has
// the keyboard's focus): its name and a sentence, in a small card below it.
import type { ReactNode } from 'react';

// `focusable` false: the name holds a control of its own that takes the focus.
export function Explained({
  name,
  text,
  children,
  focusable = true,
}: {
  name: string;
  text: string;
  children: ReactNode;
  focusable?: boolean;
}) {
  return (
    <span className="group relative inline-block" data-explained={name}>
      <span
        tabIndex={focusable ? 0 : undefined}
        className="cursor-help underline decoration-muted decoration-dotted underline-offset-4 outline-none"
      >
        {children}
      </span>
      <span
        role="tooltip"
        className="pointer-events-none invisible absolute left-0 top-full z-30 mt-1 w-72 whitespace-normal rounded-md border border-line bg-raised p-2.5 text-left text-xs font-normal normal-case leading-relaxed text-ink shadow-lg group-focus-within:visible group-hover:visible"
      >
        <span className="block font-semibold">{name}</span>
        {text}
      </span>
    </span>
  );
}
