// The beginner's course: eight lessons on reading statistics with the user's own numbers. The
// left card lists them with the progress; the right side shows the lesson, its points and its
// panel. "Got it" marks a lesson finished (reported once, so that it is saved) and moves on;
// after the last the course is done. The texts are long texts, shown once they are loaded.
import { useState } from 'react';
import { Check } from 'lucide-react';
import { statDef, statFormula } from '../../hud/stats';
import { useLongTexts, useT } from '../../i18n';
import { Button } from '../../kit/Button';
import type { StatisticsAnswer } from '../statRecords';
import { LESSON_COUNT } from '../statisticsSettings';
import { finishedLessons, gotIt, LESSONS } from './lessonTable';
import { PositionsPanel, RangeOf, SamplePanel, StatisticPanel } from './LessonPanels';

export function Lessons({
  answer,
  rangeOf,
  saved,
  onFinished,
  onDone,
  onSkip,
}: {
  answer: StatisticsAnswer;
  rangeOf: RangeOf;
  // The lessons finished in earlier visits.
  saved: readonly number[];
  onFinished: (lesson: number) => void;
  onDone: () => void;
  onSkip: () => void;
}) {
  const t = useT();
  const ready = useLongTexts('lessons');
  const [current, setCurrent] = useState(0);
  const [thisVisit, setThisVisit] = useState<number[]>([]);
  const finished = finishedLessons(saved, thisVisit);
  const lesson = LESSONS[current];
  const last = current === LESSONS.length - 1;
  const next = () => {
    const step = gotIt(current, finished);
    if (step.report !== null) {
      setThisVisit((done) => [...done, step.report!]);
      onFinished(step.report);
    }
    if (step.next === null) onDone();
    else setCurrent(step.next);
  };
  if (!ready) return null;
  const stat = lesson.panel.kind === 'statistic' ? statDef(lesson.panel.stat) : undefined;
  return (
    <div className="grid gap-6 lg:grid-cols-[18rem_1fr]" data-lessons="" data-lesson={current}>
      <nav className="flex flex-col gap-3 self-start rounded-lg border border-line bg-raised p-4" aria-label={t('Lessons')}>
        <div className="text-sm font-semibold">{t('Read your stats in {{count}} steps', { count: LESSON_COUNT })}</div>
        <div className="flex items-center gap-2">
          <div className="h-1.5 flex-1 rounded-full bg-line">
            <div className="h-full rounded-full bg-accent" style={{ width: `${(finished.length / LESSON_COUNT) * 100}%` }} />
          </div>
          <span className="text-xs tabular-nums text-muted" data-progress="">
            {finished.length}/{LESSON_COUNT}
          </span>
        </div>
        <ol className="flex flex-col gap-0.5">
          {LESSONS.map((item, index) => (
            <li key={item.title}>
              <button
                type="button"
                aria-current={index === current ? 'step' : undefined}
                data-finished={finished.includes(index) || undefined}
                className={`flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm ${
                  index === current ? 'bg-accent/15 font-semibold text-ink' : 'text-muted hover:text-ink'
                }`}
                onClick={() => setCurrent(index)}
              >
                <span className="flex h-4 w-4 items-center justify-center">
                  {finished.includes(index) ? <Check size={14} className="text-positive" /> : <span className="text-xs">{index + 1}</span>}
                </span>
                {t(item.title)}
              </button>
            </li>
          ))}
        </ol>
        <Button variant="ghost" size="sm" data-lesson-skip="" onClick={onSkip}>
          {t('I’m an expert, skip the tutorial')}
        </Button>
      </nav>
      <article className="flex flex-col gap-5 rounded-lg border border-line bg-raised p-6">
        <div className="flex flex-col gap-2">
          <div className="text-xs font-semibold uppercase tracking-wide text-muted">
            {t('Lesson {{n}} of {{total}}', { n: current + 1, total: LESSON_COUNT })}
          </div>
          <h2 className="text-xl font-semibold">{t(lesson.title)}</h2>
          <p className="text-sm">{t(lesson.intro)}</p>
        </div>
        {stat && (
          <div className="rounded-md border border-line bg-surface p-3 text-sm">
            <div className="mb-1 text-xs font-semibold text-muted">{t('How it’s counted')}</div>
            {statFormula(stat, t)}
          </div>
        )}
        <div className="grid gap-6 xl:grid-cols-2">
          <ul className="flex flex-col gap-3">
            {lesson.points.map((point) => (
              <li key={point.title} className="flex flex-col gap-0.5">
                <span className="text-sm font-semibold">{t(point.title)}</span>
                <span className="text-sm text-muted">{t(point.text)}</span>
              </li>
            ))}
          </ul>
          <div className="rounded-md border border-line bg-surface p-4">
            {lesson.panel.kind === 'sample' && <SamplePanel answer={answer} />}
            {lesson.panel.kind === 'statistic' && (
              <StatisticPanel answer={answer} stat={lesson.panel.stat} beside={lesson.panel.beside} rangeOf={rangeOf} />
            )}
            {lesson.panel.kind === 'positions' && <PositionsPanel answer={answer} rangeOf={rangeOf} />}
          </div>
        </div>
        <div className="flex justify-between border-t border-line pt-4">
          <Button disabled={current === 0} onClick={() => setCurrent((n) => Math.max(0, n - 1))}>
            {t('Back')}
          </Button>
          <Button variant="primary" data-lesson-next="" onClick={next}>
            {last ? t('Got it, show me my stats') : t('Got it, next')}
          </Button>
        </div>
      </article>
    </div>
  );
}
