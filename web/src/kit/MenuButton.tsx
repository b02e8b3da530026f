// A small secondary button that opens a popover card anchored to it; the card's content gets a
// function that closes it.
import { ButtonHTMLAttributes, ReactNode, useRef, useState } from 'react';
import { Button } from './Button';
import { Popover } from './Popover';

export function MenuButton({
  label,
  icon,
  width,
  align = 'end',
  children,
  ...rest
}: Omit<ButtonHTMLAttributes<HTMLButtonElement>, 'children' | 'onClick'> & {
  label: string;
  icon: ReactNode;
  width: number;
  align?: 'start' | 'end';
  children: (close: () => void) => ReactNode;
}) {
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);
  return (
    <>
      <Button ref={anchor} size="sm" icon={icon} aria-expanded={open} onClick={() => setOpen((was) => !was)} {...rest}>
        {label}
      </Button>
      <Popover anchor={anchor} open={open} onClose={close} width={width} align={align} label={label}>
        {children(close)}
      </Popover>
    </>
  );
}
