// "How these are counted": a button that opens the explanations of a table's columns.
import { useState } from 'react';
import { useT } from '../../i18n';
import { Dialog, DialogClose } from '../../kit/Dialog';
import { LinkButton } from '../../kit/Button';
import type { Explanation } from './reportTexts';

export function ColumnExplanations({ columns }: { columns: readonly Explanation[] }) {
  const t = useT();
  const [open, setOpen] = useState(false);
  return (
    <>
      <LinkButton className="text-xs" onClick={() => setOpen(true)} data-explain-columns="">
        {t('How these are counted')}
      </LinkButton>
      {open && (
        <Dialog title={t('How these are counted')} width="md" onDismiss={() => setOpen(false)} dismissOnOutsideClick closeButton>
          <dl className="flex flex-col gap-3 text-sm">
            {columns.map((column) => (
              <div key={column.name}>
                <dt className="font-semibold">{t(column.name)}</dt>
                <dd className="text-muted">{column.text.map((s) => t(s)).join(' ')}</dd>
              </div>
            ))}
          </dl>
          <DialogClose onClose={() => setOpen(false)} />
        </Dialog>
      )}
    </>
  );
}
