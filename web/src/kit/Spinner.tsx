// A spinning icon for work under way. It turns in steps on a timer rather than by a CSS
// animation: a running animation makes the web view draw a new frame at every refresh, which
// under software GL keeps the window's thread busy; ten steps a second cost ten frames.
import { useEffect, useState } from 'react';
import { Loader2 } from 'lucide-react';

export const SPIN_STEP_MS = 100;
const STEP_DEGREES = 36;

export function Spinner({ size = 16, className = '', label }: { size?: number; className?: string; label?: string }) {
  const [step, setStep] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setStep((s) => (s + 1) % (360 / STEP_DEGREES)), SPIN_STEP_MS);
    return () => clearInterval(timer);
  }, []);
  return (
    <Loader2
      size={size}
      className={`shrink-0 ${className}`}
      style={{ transform: `rotate(${step * STEP_DEGREES}deg)` }}
      role={label ? 'img' : undefined}
      aria-label={label}
      aria-hidden={label ? undefined : true}
      data-spinner=""
    />
  );
}
