// A table row that opens a session: by click, Enter or Space, with its title as the hint.
import type { CSSProperties, ReactNode } from 'react';

export function OpenRow({
  title,
  onOpen,
  children,
  style,
  hidden,
}: {
  title: string;
  onOpen: () => void;
  children: ReactNode;
  style?: CSSProperties;
  hidden?: true;
}) {
  return (
    <tr
      tabIndex={hidden ? -1 : 0}
      title={title}
      aria-hidden={hidden}
      style={style}
      className="cursor-pointer border-t border-line hover:bg-line/30 focus-visible:outline focus-visible:outline-2 focus-visible:outline-accent"
      onClick={onOpen}
      onKeyDown={(event) => {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        onOpen();
      }}
    >
      {children}
    </tr>
  );
}
