import { useEffect, useState } from 'react';

// Half of one pulse: the dot dims for a second, then brightens for a second.
export const PULSE_HALF_MS = 1000;

// A dot that pulses, stepped by a timer. A running CSS animation makes the web view hand the
// window a new frame every refresh, which under software GL keeps the UI thread drawing
// without pause; two steps a second cost two frames.
export function PulsingDot({ className }: { className: string }) {
  const [dim, setDim] = useState(false);
  useEffect(() => {
    const timer = setInterval(() => setDim((d) => !d), PULSE_HALF_MS);
    return () => clearInterval(timer);
  }, []);
  return <span className={className} style={{ opacity: dim ? 0.5 : 1 }} />;
}
