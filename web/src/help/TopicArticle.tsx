// One help topic opened: its title and description, then its content: the numbered steps, the
// questions with their answers (the open one highlighted and brought into view), the stats by
// category, the shortcut groups, the HUD's two lists, the data topic and the requirements.
import { ArrowLeft, ArrowRight } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { useT } from '../i18n';
import { msg } from '../i18n/msg';
import { statCatalogue, STAT_CATEGORIES, statDescription, statName, type StatKey } from '../hud/stats';
import { Button } from '../kit/Button';
import { KeyCap } from '../kit/KeyCap';
import {
  BACKUPS_LINK,
  DATA_PARAGRAPH,
  HUD_NEVER_SHOWS,
  HUD_RULES_INTRO,
  HUD_SHOWS,
  keyCaps,
  ONLINE_LINES,
  OWN_STATS,
  QUESTIONS,
  REQUIREMENTS,
  SHORTCUT_GROUPS,
  SHORTCUTS,
  STATISTICS_LINK,
  STATS_INTRO,
  STEPS,
  topicOf,
  type HelpLink,
  type TopicId,
} from './helpTopics';

function LinkButton({ link, onNavigate }: { link: HelpLink; onNavigate: (target: string) => void }) {
  const t = useT();
  return (
    <button
      type="button"
      className="inline-flex items-center gap-1 text-sm font-medium text-accent hover:underline"
      onClick={() => onNavigate(link.target)}
      data-help-link={link.target}
    >
      {t(link.label)}
      <ArrowRight size={14} aria-hidden />
    </button>
  );
}

export function Keys({ keys, translated }: { keys: string; translated: boolean }) {
  const t = useT();
  const caps = keyCaps(translated ? t(keys) : keys);
  return (
    <span className="inline-flex flex-wrap items-center">
      {caps.map((cap, i) => (
        <span key={i} className="inline-flex items-center">
          {i > 0 && <span className="px-0.5 text-muted">+</span>}
          <KeyCap>{cap}</KeyCap>
        </span>
      ))}
    </span>
  );
}

function Questions({ open, onNavigate }: { open: string | null; onNavigate: (target: string) => void }) {
  const t = useT();
  const opened = useRef<HTMLElement>(null);
  useEffect(() => {
    opened.current?.scrollIntoView({ behavior: 'smooth', block: 'start' });
  }, [open]);
  return (
    <div className="space-y-3">
      {QUESTIONS.map((question) => {
        const isOpen = question.id === open;
        return (
          <section
            key={question.id}
            ref={isOpen ? opened : undefined}
            className={`scroll-mt-4 rounded-lg border p-4 ${isOpen ? 'border-accent bg-accent/5' : 'border-line'}`}
            data-question={question.id}
            data-open={isOpen ? '' : undefined}
          >
            <h3 className="font-semibold">{t(question.question)}</h3>
            {question.answers.map((answer) => (
              <p key={answer} className="mt-2 text-sm text-muted">
                {t(answer)}
              </p>
            ))}
            {question.links.length > 0 && (
              <div className="mt-2 flex flex-wrap gap-4">
                {question.links.map((link) => (
                  <LinkButton key={link.target} link={link} onNavigate={onNavigate} />
                ))}
              </div>
            )}
          </section>
        );
      })}
    </div>
  );
}

function Stats({ onStat, onNavigate }: { onStat: (stat: StatKey) => void; onNavigate: (target: string) => void }) {
  const t = useT();
  return (
    <div className="space-y-6">
      <p className="text-sm text-muted">{t(STATS_INTRO)}</p>
      <section className="space-y-2">
        <h3 className="font-semibold">{t('Your own stats')}</h3>
        {OWN_STATS.map((paragraph) => (
          <p key={paragraph} className="text-sm text-muted">
            {t(paragraph)}
          </p>
        ))}
        <LinkButton link={STATISTICS_LINK} onNavigate={onNavigate} />
      </section>
      {STAT_CATEGORIES.map(([category, name]) => (
        <section key={category} className="space-y-1">
          <h3 className="font-semibold">{t(name)}</h3>
          <ul className="divide-y divide-line rounded-lg border border-line">
            {statCatalogue
              .filter((def) => def.category === category)
              .map((def) => (
                <li key={def.id}>
                  <button
                    type="button"
                    className="flex w-full items-baseline gap-3 px-3 py-2 text-left hover:bg-raised"
                    onClick={() => onStat(def.id)}
                    data-stat={def.id}
                  >
                    <span className="w-20 shrink-0 text-sm font-semibold">{def.label}</span>
                    <span className="min-w-0 flex-1">
                      <span className="block text-sm">{statName(def, t)}</span>
                      <span className="block text-xs text-muted">{statDescription(def, t)}</span>
                    </span>
                  </button>
                </li>
              ))}
          </ul>
        </section>
      ))}
    </div>
  );
}

export function TopicArticle({
  topic,
  question,
  onBack,
  onNavigate,
  onStat,
  onOpenLogFolder,
}: {
  topic: TopicId;
  question: string | null;
  onBack: () => void;
  onNavigate: (target: string) => void;
  onStat: (stat: StatKey) => void;
  onOpenLogFolder: () => void;
}) {
  const t = useT();
  const shown = topicOf(topic);
  let content;
  if (topic === 'getting-started') {
    content = (
      <ol className="space-y-4">
        {STEPS.map((step, index) => (
          <li key={step.text} className="flex gap-4" data-step={index}>
            <span className="text-2xl font-bold tabular-nums text-accent">{String(index + 1).padStart(2, '0')}</span>
            <div className="space-y-1">
              <p className="text-sm">{t(step.text)}</p>
              <LinkButton link={step.link} onNavigate={onNavigate} />
            </div>
          </li>
        ))}
      </ol>
    );
  } else if (topic === 'troubleshooting') {
    content = <Questions open={question} onNavigate={onNavigate} />;
  } else if (topic === 'stats') {
    content = <Stats onStat={onStat} onNavigate={onNavigate} />;
  } else if (topic === 'shortcuts') {
    content = (
      <div className="space-y-6">
        {SHORTCUT_GROUPS.map((group) => (
          <section key={group} className="space-y-1">
            <h3 className="font-semibold">{t(group)}</h3>
            <ul className="divide-y divide-line rounded-lg border border-line">
              {SHORTCUTS.filter((s) => s.group === group).map((shortcut) => (
                <li key={shortcut.keys} className="flex flex-wrap items-center gap-3 px-3 py-2" data-shortcut={shortcut.keys}>
                  <span className="w-48 shrink-0">
                    <Keys keys={shortcut.keys} translated={shortcut.translated} />
                  </span>
                  <span className="min-w-0 flex-1 text-sm">{t(shortcut.does)}</span>
                </li>
              ))}
            </ul>
          </section>
        ))}
      </div>
    );
  } else if (topic === 'hud-rules') {
    content = (
      <div className="space-y-4">
        <p className="text-sm text-muted">{t(HUD_RULES_INTRO)}</p>
        <div className="grid gap-4 md:grid-cols-2">
          {(
            [
              [msg('Over a table, it shows'), HUD_SHOWS, 'text-emerald-500', '✓'],
              [msg('It never shows'), HUD_NEVER_SHOWS, 'text-negative', '✕'],
            ] as const
          ).map(([title, lines, tone, mark]) => (
            <section key={title} className="rounded-lg border border-line p-4">
              <h3 className="mb-2 font-semibold">{t(title)}</h3>
              <ul className="space-y-1.5 text-sm">
                {lines.map((line) => (
                  <li key={line} className="flex gap-2">
                    <span className={tone} aria-hidden>
                      {mark}
                    </span>
                    {t(line)}
                  </li>
                ))}
              </ul>
            </section>
          ))}
        </div>
      </div>
    );
  } else if (topic === 'data') {
    content = (
      <div className="space-y-4">
        <p className="text-sm text-muted">{t(DATA_PARAGRAPH)}</p>
        <section>
          <h3 className="mb-2 font-semibold">{t('The app goes online only')}</h3>
          <ul className="space-y-1 text-sm">
            {ONLINE_LINES.map((line) => (
              <li key={line} className="flex gap-2">
                <span className="text-accent" aria-hidden>
                  →
                </span>
                {t(line)}
              </li>
            ))}
          </ul>
        </section>
        <div className="flex flex-wrap gap-2">
          <Button size="sm" onClick={() => onNavigate(BACKUPS_LINK.target)}>
            {t(BACKUPS_LINK.label)}
          </Button>
          <Button size="sm" onClick={onOpenLogFolder}>
            {t('Open the log folder')}
          </Button>
        </div>
      </div>
    );
  } else {
    content = (
      <dl className="divide-y divide-line rounded-lg border border-line">
        {REQUIREMENTS.map((requirement) => (
          <div key={requirement.row} className="flex flex-wrap gap-3 px-4 py-3" data-requirement={requirement.row}>
            <dt className="w-32 shrink-0 text-sm font-semibold">{t(requirement.row)}</dt>
            <dd className="min-w-0 flex-1 text-sm text-muted">{t(requirement.text)}</dd>
          </div>
        ))}
      </dl>
    );
  }
  return (
    <article className="space-y-4" data-topic={topic}>
      <Button size="sm" variant="ghost" icon={<ArrowLeft size={14} aria-hidden />} onClick={onBack}>
        {t('All help')}
      </Button>
      <header className="flex items-start gap-3">
        <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-accent/10 text-accent">
          <shown.icon size={20} aria-hidden />
        </span>
        <div>
          <h2 className="text-xl font-semibold">{t(shown.title)}</h2>
          <p className="text-sm text-muted">{t(shown.description)}</p>
        </div>
      </header>
      {content}
    </article>
  );
}
