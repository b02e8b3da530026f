// The timeline above the controls: a plain slider ("simple"), or the waveform of the steps
// reached so far with the stages under it ("waveform"), with a track above it to drag through
// the hand ("scrubber").
import { memo, PointerEvent, useEffect, useMemo, useRef } from 'react';
import { useBoxSize } from '../table/useBoxSize';
import type { ReplayStep } from '../format/replaySteps';
import { useT } from '../i18n';
import { Card } from '../table';
import type { TimelineStyle } from '../table';
import type { PlayerLook } from './playerLooks';
import { badgeOf } from './historyRows';
import { columnLooks, keepInView, ownWidth, spreadWidths, stageSpans, TIMELINE_CARD, type ColumnLook } from './timelineLayout';

export interface TimelineProps {
  style: TimelineStyle;
  steps: readonly ReplayStep[];
  current: number;
  // The furthest step reached while this hand is shown.
  reached: number;
  looks: Readonly<Record<string, PlayerLook>>;
  caption: (step: ReplayStep) => string;
  amount: (value: number) => string;
  onSeek: (step: number) => void;
}

const TONES: Record<string, string> = {
  call: 'bg-sky-500',
  bet: 'bg-amber-500',
  raise: 'bg-rose-500',
  win: 'bg-emerald-500',
  returned: 'bg-slate-400',
};

function ColumnFace({ look }: { look: ColumnLook }) {
  if (look.kind === 'bar') {
    return (
      <span className="absolute inset-x-2 bottom-0 flex flex-col items-center justify-end" style={{ top: 0 }}>
        {look.mark && <span className="mb-0.5 text-[10px] font-bold leading-none text-ink">{look.mark}</span>}
        <span className={`w-full rounded-t ${TONES[look.tone]}`} style={{ height: `${look.height * 100}%` }} />
      </span>
    );
  }
  if (look.kind === 'cards') {
    return (
      <span className="absolute inset-0 flex items-center justify-center gap-[2px]">
        {look.cards.map((card, i) => (
          <Card key={i} card={card} size={TIMELINE_CARD} />
        ))}
      </span>
    );
  }
  return <span className="absolute inset-0 flex items-center justify-center text-sm font-semibold text-muted">{look.letter}</span>;
}

// One column; drawn again only when what it shows changes, so that a step redraws two columns,
// not the whole waveform.
const Column = memo(function Column({
  step,
  face,
  width,
  future,
  current,
  title,
  onSeek,
}: {
  step: number;
  face: ColumnLook;
  width: number;
  future: boolean;
  current: boolean;
  title: string;
  onSeek: (step: number) => void;
}) {
  return (
    <button
      type="button"
      aria-label={title}
      title={future ? undefined : title}
      aria-current={current ? 'step' : undefined}
      data-step={step}
      onClick={() => onSeek(step)}
      className={`relative h-full shrink-0 border-r border-line/40 ${
        future ? 'border border-dashed border-line/60' : current ? 'bg-accent/15' : 'hover:bg-raised'
      }`}
      style={{ width }}
    >
      {!future && <ColumnFace look={face} />}
    </button>
  );
});

function Waveform({ steps, current, reached, looks, caption, amount, onSeek, scrubber }: TimelineProps & { scrubber: boolean }) {
  const t = useT();
  const view = useRef<HTMLDivElement>(null);
  const width = Math.floor(useBoxSize(view)?.width ?? 0);
  const faces = useMemo(() => columnLooks(steps), [steps]);
  const spans = useMemo(() => stageSpans(steps), [steps]);
  // Each column's name, and its name with the step's caption.
  const names = useMemo(() => steps.map((_, i) => t('Step {{n}}', { n: i + 1 })), [steps, t]);
  const titles = useMemo(() => steps.map((s, i) => `${names[i]}: ${caption(s)}`), [steps, names, caption]);
  const widths = useMemo(() => spreadWidths(faces.map(ownWidth), width), [faces, width]);
  const lefts = useMemo(() => widths.reduce<number[]>((at, w, i) => [...at, (at[i] ?? 0) + w], [0]), [widths]);

  // The current column kept in view. The scroll position is followed from the scroll events
  // and changed in the next frame, so that no step forces a layout of its own.
  const scrolled = useRef(0);
  useEffect(() => {
    if (!width || widths[current] === undefined) return;
    const wanted = keepInView(scrolled.current, width, lefts[current], widths[current]);
    if (wanted === scrolled.current) return;
    const frame = requestAnimationFrame(() => {
      view.current?.scrollTo({ left: wanted });
      scrolled.current = wanted;
    });
    return () => cancelAnimationFrame(frame);
  }, [current, lefts, widths, width]);

  const step = steps[current];
  const actor = step?.actor ? (looks[step.actor]?.name ?? step.actor) : null;
  const money = step ? faces[current] : null;

  const seekAt = (event: PointerEvent<HTMLDivElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    const x = event.clientX - box.left + (view.current?.scrollLeft ?? 0);
    const at = lefts.findIndex((left, i) => i < widths.length && x >= left && x < left + widths[i]);
    onSeek(at < 0 ? (x < 0 ? 0 : steps.length - 1) : at);
  };

  return (
    <div className="flex flex-col gap-1" data-timeline="waveform">
      <div className="flex h-5 items-baseline gap-2 text-xs text-muted" aria-live="polite">
        <span className="tabular-nums">{t('Step {{n}}', { n: current + 1 })}</span>
        {actor && <span className="font-semibold text-ink">{actor}</span>}
        {step && step.event.kind !== 'deal' && step.event.kind !== 'street' && <span>{t(badgeOf(step))}</span>}
        {money && money.kind === 'bar' && <span className="tabular-nums text-ink">{amount(money.money)}</span>}
      </div>
      <div
        ref={view}
        className="no-scrollbar overflow-x-auto overflow-y-hidden"
        onScroll={(event) => {
          scrolled.current = event.currentTarget.scrollLeft;
        }}
      >
        <div style={{ width: lefts[lefts.length - 1] ?? 0 }}>
          {scrubber && (
            <div
              role="slider"
              aria-label={t('Position in the hand')}
              aria-valuemin={1}
              aria-valuemax={steps.length}
              aria-valuenow={current + 1}
              tabIndex={-1}
              className="relative mb-1 h-3 cursor-ew-resize rounded-full bg-line"
              onPointerDown={(event) => {
                event.currentTarget.setPointerCapture(event.pointerId);
                seekAt(event);
              }}
              onPointerMove={(event) => {
                if (event.currentTarget.hasPointerCapture(event.pointerId)) seekAt(event);
              }}
            >
              <span
                className="absolute top-0 h-3 rounded-full bg-accent"
                style={{ left: 0, width: (lefts[current] ?? 0) + (widths[current] ?? 0) / 2 }}
              />
            </div>
          )}
          <div className="flex h-16">
            {faces.map((face, i) => (
              <Column
                key={i}
                step={i}
                face={face}
                width={widths[i]}
                future={i > reached}
                current={i === current}
                title={i > reached ? names[i] : titles[i]}
                onSeek={onSeek}
              />
            ))}
          </div>
          <div className="flex h-6">
            {spans.map((span) => {
              const spanWidth = widths.slice(span.from, span.to + 1).reduce((a, b) => a + b, 0);
              return (
                <button
                  key={span.stage}
                  type="button"
                  onClick={() => onSeek(span.from)}
                  className="shrink-0 truncate border-t border-line px-1 text-left text-xs text-muted hover:text-ink"
                  style={{ width: spanWidth }}
                >
                  {t(span.name)}
                </button>
              );
            })}
          </div>
        </div>
      </div>
    </div>
  );
}

export function Timeline(props: TimelineProps) {
  const t = useT();
  if (props.style === 'simple') {
    return (
      <input
        type="range"
        aria-label={t('Position in the hand')}
        className="w-full accent-[rgb(var(--accent))]"
        min={0}
        max={Math.max(0, props.steps.length - 1)}
        value={props.current}
        onChange={(event) => props.onSeek(Number(event.target.value))}
        data-timeline="simple"
      />
    );
  }
  return <Waveform {...props} scrubber={props.style === 'scrubber'} />;
}
