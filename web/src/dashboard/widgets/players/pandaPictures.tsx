// The pictures of the feedback card: the mascot pleading (hearts around it, none in the dark
// theme; it sways unless the user prefers reduced motion), and the small pandas, asleep or
// awake (awake ones blink now and then), the last one patted by a hand with a heart.
import { blinkDelayMs } from './pandaRules';

export function PleadingMascot({ still }: { still: boolean }) {
  return (
    <svg viewBox="0 0 120 120" className="h-24 w-24 shrink-0" aria-hidden data-mascot={still ? 'still' : 'animated'}>
      <g>
        {!still && (
          <animateTransform
            attributeName="transform"
            type="rotate"
            values="-4 60 100;4 60 100;-4 60 100"
            dur="2.6s"
            repeatCount="indefinite"
          />
        )}
        <circle cx="30" cy="30" r="14" fill="#1f2328" />
        <circle cx="90" cy="30" r="14" fill="#1f2328" />
        <ellipse cx="60" cy="62" rx="42" ry="38" fill="#fbfbfb" stroke="#1f2328" strokeWidth="2" />
        <ellipse cx="42" cy="58" rx="12" ry="15" fill="#1f2328" transform="rotate(-20 42 58)" />
        <ellipse cx="78" cy="58" rx="12" ry="15" fill="#1f2328" transform="rotate(20 78 58)" />
        <circle cx="43" cy="59" r="7" fill="#fff" />
        <circle cx="77" cy="59" r="7" fill="#fff" />
        <circle cx="44" cy="61" r="4.5" fill="#1f2328" />
        <circle cx="76" cy="61" r="4.5" fill="#1f2328" />
        <circle cx="42" cy="57" r="1.8" fill="#fff" />
        <circle cx="74" cy="57" r="1.8" fill="#fff" />
        <ellipse cx="60" cy="74" rx="5" ry="3.5" fill="#1f2328" />
        <path d="M54 82 Q60 79 66 82" stroke="#1f2328" strokeWidth="2" fill="none" strokeLinecap="round" />
        <ellipse cx="48" cy="98" rx="9" ry="7" fill="#1f2328" />
        <ellipse cx="72" cy="98" rx="9" ry="7" fill="#1f2328" />
      </g>
      <g className="dark:hidden" fill="#f2557a">
        <path d="M12 70 c-4-5 3-9 5-4 c2-5 9-1 5 4 l-5 5z" />
        <path d="M100 16 c-4-5 3-9 5-4 c2-5 9-1 5 4 l-5 5z" />
        <path d="M104 82 c-3-4 2-7 4-3 c2-4 7-1 4 3 l-4 4z" />
      </g>
    </svg>
  );
}

function Eye({ cx, awake, blinkMs }: { cx: number; awake: boolean; blinkMs: number | null }) {
  if (!awake)
    return <path d={`M${cx - 3} 17 Q${cx} 19.5 ${cx + 3} 17`} stroke="#fff" strokeWidth="1.4" fill="none" strokeLinecap="round" />;
  return (
    <ellipse cx={cx} cy="17" rx="2" ry="2.2" fill="#fff">
      {blinkMs !== null && (
        <animate
          attributeName="ry"
          values="2.2;2.2;0.3;2.2"
          keyTimes="0;0.9;0.95;1"
          dur="4s"
          begin={`${blinkMs}ms`}
          repeatCount="indefinite"
        />
      )}
    </ellipse>
  );
}

export function Panda({ index, awake, patted, still }: { index: number; awake: boolean; patted: boolean; still: boolean }) {
  const blinkMs = awake && !still ? blinkDelayMs(index) : null;
  return (
    <svg viewBox="0 0 36 40" className={`h-9 w-8 ${awake ? '' : 'opacity-60'}`} aria-hidden data-panda={awake ? 'awake' : 'asleep'}>
      <circle cx="9" cy="9" r="5" fill="#1f2328" />
      <circle cx="27" cy="9" r="5" fill="#1f2328" />
      <circle cx="18" cy="20" r="13" fill="#fbfbfb" stroke="#1f2328" strokeWidth="1.2" />
      <ellipse cx="12.5" cy="17.5" rx="4" ry="4.8" fill="#1f2328" />
      <ellipse cx="23.5" cy="17.5" rx="4" ry="4.8" fill="#1f2328" />
      <Eye cx={12.5} awake={awake} blinkMs={blinkMs} />
      <Eye cx={23.5} awake={awake} blinkMs={blinkMs} />
      <ellipse cx="18" cy="24" rx="2" ry="1.4" fill="#1f2328" />
      {!awake && (
        <text x="29" y="6" fontSize="7" fill="currentColor" className="text-muted">
          z
        </text>
      )}
      {patted && (
        <g data-patted="">
          {!still && (
            <animateTransform attributeName="transform" type="translate" values="0 0;0 2;0 0" dur="0.8s" repeatCount="indefinite" />
          )}
          <path d="M10 4 q8 -5 16 0 l-2 3 h-12z" fill="#f5c9a6" stroke="#8a5a3c" strokeWidth="0.8" />
          <path d="M16.5 -1 c-2-2.5 1.5-4.5 2.5-2 c1-2.5 4.5-0.5 2.5 2 l-2.5 2.5z" fill="#f2557a" />
        </g>
      )}
    </svg>
  );
}
