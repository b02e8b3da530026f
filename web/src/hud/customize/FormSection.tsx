// A part of the settings form that folds away, its summary beside its title.
import { ReactNode, useState } from 'react';
import { ChevronDown } from 'lucide-react';

export function FormSection({
  title,
  summary,
  children,
  initiallyOpen = false,
  onOpenChange,
}: {
  title: string;
  summary?: ReactNode;
  children: ReactNode;
  initiallyOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
}) {
  const [open, setOpen] = useState(initiallyOpen);
  return (
    <section className="border-t border-line pt-3" data-form-section={title}>
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center gap-2 text-left"
        onClick={() => {
          setOpen(!open);
          onOpenChange?.(!open);
        }}
      >
        <ChevronDown
          size={16}
          aria-hidden="true"
          className="shrink-0 text-muted transition-transform"
          style={{ transform: open ? undefined : 'rotate(-90deg)' }}
        />
        <span className="font-semibold">{title}</span>
        {summary !== undefined && <span className="ml-auto truncate text-sm text-muted">{summary}</span>}
      </button>
      {open && <div className="mt-3 flex flex-col gap-4">{children}</div>}
    </section>
  );
}

// A labelled row of the form.
export function FormRow({ label, detail, children }: { label: ReactNode; detail?: ReactNode; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-baseline gap-2 text-sm">
        <span className="font-medium">{label}</span>
        {detail !== undefined && <span className="text-muted">{detail}</span>}
      </div>
      {children}
    </div>
  );
}
