// The Help page's list of common problems and topics, each opening its answer or topic. Drawn
// again only when the language or its callbacks change: it stays in the page, hidden, while a
// search shows its results, so that typing costs it nothing.
import { memo } from 'react';
import { useT } from '../i18n';
import { GroupHeading } from './GroupHeading';
import { GROUP_HEADINGS } from './helpSearch';
import { QUESTIONS, TOPICS, type TopicId } from './helpTopics';

export const HelpList = memo(function HelpList({
  hidden,
  onQuestion,
  onTopic,
}: {
  hidden: boolean;
  onQuestion: (id: string) => void;
  onTopic: (id: TopicId) => void;
}) {
  const t = useT();
  return (
    <div className="space-y-6" data-help-list="" hidden={hidden}>
      <section>
        <GroupHeading>{t(GROUP_HEADINGS.problem)}</GroupHeading>
        <ul className="grid gap-x-4 md:grid-cols-2">
          {QUESTIONS.map((q) => (
            <li key={q.id}>
              <button
                type="button"
                className="w-full rounded-md px-3 py-1.5 text-left text-sm hover:bg-raised"
                onClick={() => onQuestion(q.id)}
                data-open-question={q.id}
              >
                {t(q.question)}
              </button>
            </li>
          ))}
        </ul>
      </section>
      <section>
        <GroupHeading>{t(GROUP_HEADINGS.topic)}</GroupHeading>
        <ul className="grid gap-2 md:grid-cols-2">
          {TOPICS.map((item) => (
            <li key={item.id}>
              <button
                type="button"
                className="flex w-full items-start gap-3 rounded-lg border border-line p-3 text-left hover:border-accent"
                onClick={() => onTopic(item.id)}
                data-open-topic={item.id}
              >
                <item.icon size={18} className="mt-0.5 shrink-0 text-accent" aria-hidden />
                <span>
                  <span className="block text-sm font-semibold">{t(item.title)}</span>
                  <span className="block text-xs text-muted">{t(item.description)}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      </section>
    </div>
  );
});
