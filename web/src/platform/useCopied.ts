// A text copied to the clipboard, and whether it was, for a moment (1,500 ms): the mark a copy
// button shows. A copy the clipboard refused shows no mark.
import { useCallback, useEffect, useState } from 'react';
import { copyText } from './clipboard';

export const COPIED_MS = 1500;

export function useCopied(copy: (text: string) => Promise<boolean> = copyText): { copied: boolean; copy: (text: string) => void } {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);
  const copyNow = useCallback((text: string) => void copy(text).then((done) => setCopied(done)), [copy]);
  return { copied, copy: copyNow };
}
