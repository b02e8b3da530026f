// The Help & Feedback page: three ways to reach the makers (a bug report, the ideas board, an
// e-mail), the search over every help text, stat and shortcut, and the topics. Its open topic,
// question, search, bug dialog and stat explanation start from the shell's values each time
// the page opens and live while it is shown.
import { Bug, Check, Copy, Lightbulb, Mail, Search, X } from 'lucide-react';
import { ReactNode, useCallback, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { statCatalogue, statDescription, statName, type StatKey } from '../hud/stats';
import { useLongTexts, useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button } from '../kit/Button';
import { KeyCap } from '../kit/KeyCap';
import { TextField } from '../kit/Fields';
import { useGrowingCount } from '../kit/useGrowingCount';
import { useCopied } from '../platform/useCopied';
import { StatExplainer } from '../stats/StatExplainer';
import { answered, closed, FRESH_BUG_DIALOG, sendStarted, typed, type BugDialogState, type BugReportDelivery } from './bugReport';
import { BugReportDialog } from './BugReportDialog';
import { buildHelpIndex, drawnGroups, GROUP_HEADINGS, highlightParts, searchHelp, searchWords, type HelpEntry } from './helpSearch';
import { CONTACT_INVITATION, QUESTIONS, TOPICS, topicOf, type TopicId } from './helpTopics';
import { reportBug } from './reportBug';
import { SUPPORT_ADDRESS } from './support';
import { TopicArticle } from './TopicArticle';
import { Tooltip } from '../kit/Tooltip';

// The rows of a search drawn with its keystroke, and those drawn a task after.
const FIRST_RESULT_ROWS = 20;
const RESULT_ROWS_A_TASK = 40;

export interface HelpPageProps {
  version: string | null;
  onNavigate: (target: string) => void;
  onOpenLogFolder: () => void;
  sendBugReport: (text: string) => Promise<BugReportDelivery | null>;
  // The ideas board's form for a new bug: given only while the board is available to the user.
  boardBugForm?: () => void;
  onOpenBoard: () => void;
  copyText?: (text: string) => Promise<boolean>;
  startTopic?: TopicId | null;
  startQuestion?: string | null;
  startSearch?: string;
  bugDialogOpen?: boolean;
}

function Marked({ text, words }: { text: string; words: readonly string[] }) {
  return (
    <>
      {highlightParts(text, words).map((part, i) =>
        part.marked ? (
          <mark key={i} className="rounded-sm bg-accent/25 text-inherit">
            {part.text}
          </mark>
        ) : (
          <span key={i}>{part.text}</span>
        ),
      )}
    </>
  );
}

function GroupHeading({ children }: { children: ReactNode }) {
  return <h3 className="mb-1 text-xs font-semibold uppercase tracking-wide text-muted">{children}</h3>;
}

function WayCard({ icon, title, text, children }: { icon: ReactNode; title: string; text: ReactNode; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3 rounded-xl border border-line bg-raised p-5">
      <div className="flex items-center gap-2">
        <span className="flex h-9 w-9 items-center justify-center rounded-lg bg-accent/10 text-accent">{icon}</span>
        <h2 className="font-semibold">{title}</h2>
      </div>
      <div className="flex-1 text-sm text-muted">{text}</div>
      <div>{children}</div>
    </section>
  );
}

function CopyAddress({ copyText }: { copyText: (text: string) => Promise<boolean> }) {
  const t = useT();
  const { copied, copy } = useCopied(copyText);
  const label = copied ? t('Copied') : t('Copy the address');
  return (
    <Tooltip content={label}>
      <Button
        size="sm"
        aria-label={`${SUPPORT_ADDRESS} · ${label}`}
        icon={copied ? <Check size={14} aria-hidden /> : <Copy size={14} aria-hidden />}
        onClick={() => copy(SUPPORT_ADDRESS)}
        data-copy-address={copied ? 'copied' : ''}
      >
        {SUPPORT_ADDRESS}
      </Button>
    </Tooltip>
  );
}

// Without a copy call the address is selectable text.
function AddressButton({ copyText }: { copyText?: (text: string) => Promise<boolean> }) {
  return copyText ? <CopyAddress copyText={copyText} /> : <span className="select-text font-medium text-ink">{SUPPORT_ADDRESS}</span>;
}

function ResultRow({ entry, words, onOpen }: { entry: HelpEntry; words: readonly string[]; onOpen: () => void }) {
  const t = useT();
  const topic = topicOf(entry.topic);
  let title = entry.title;
  let detail: string | null = entry.text;
  let tag: ReactNode = null;
  if (entry.kind === 'problem') detail = null;
  else if (entry.kind === 'stat') {
    const def = statCatalogue.find((d) => d.id === entry.stat)!;
    title = statName(def, t);
    detail = statDescription(def, t);
    tag = <span className="rounded bg-accent/10 px-1.5 text-xs font-semibold text-accent">{def.label}</span>;
  } else if (entry.kind === 'shortcut') {
    title = entry.text;
    detail = entry.title;
    tag = (
      <span className="inline-flex items-center">
        {entry.keys.split(' + ').map((cap, i) => (
          <span key={i} className="inline-flex items-center">
            {i > 0 && <span className="px-0.5 text-muted">+</span>}
            <KeyCap>{cap}</KeyCap>
          </span>
        ))}
      </span>
    );
  } else if (entry.kind === 'answer') {
    tag = <span className="rounded bg-line/60 px-1.5 text-xs text-muted">{t(topic.title)}</span>;
  }
  return (
    <li>
      <button
        type="button"
        className="flex w-full items-start gap-3 rounded-md px-3 py-2 text-left hover:bg-raised"
        onClick={onOpen}
        data-result={entry.key}
      >
        <topic.icon size={16} className="mt-0.5 shrink-0 text-muted" aria-hidden />
        <span className="min-w-0 flex-1">
          <span className="flex flex-wrap items-center gap-2 text-sm font-medium">
            <Marked text={title} words={words} />
            {tag}
          </span>
          {detail && (
            <span className="mt-0.5 block text-xs text-muted">
              <Marked text={detail} words={words} />
            </span>
          )}
        </span>
      </button>
    </li>
  );
}

export function HelpPage(props: HelpPageProps) {
  const { version, onNavigate, copyText } = props;
  const t = useT();
  const { i18n } = useTranslation();
  const ready = useLongTexts('help');
  const [topic, setTopic] = useState<TopicId | null>(props.startTopic ?? null);
  const [question, setQuestion] = useState<string | null>(props.startQuestion ?? null);
  const [query, setQuery] = useState(props.startSearch ?? '');
  const [bugOpen, setBugOpen] = useState(props.bugDialogOpen ?? false);
  const [bug, setBug] = useState<BugDialogState>(FRESH_BUG_DIALOG);
  const [stat, setStat] = useState<StatKey | null>(null);

  // Built once from the texts as shown, in the page's language.
  const index = useMemo(
    () =>
      ready
        ? buildHelpIndex(
            t,
            statCatalogue,
            (def) => statName(def, t),
            (def) => statDescription(def, t),
          )
        : [],
    // The language decides the texts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [ready, i18n.language],
  );
  const searching = query.trim() !== '';
  const words = useMemo(() => searchWords(query), [query]);
  const results = useMemo(() => (searching ? searchHelp(index, query) : []), [index, query, searching]);
  // A short search word finds much: its first rows come with the keystroke, the rest after.
  const drawnRows = useGrowingCount(results.length, FIRST_RESULT_ROWS, RESULT_ROWS_A_TASK, results);
  const groups = useMemo(() => drawnGroups(results, drawnRows), [results, drawnRows]);

  const send = useCallback(() => {
    const turn = bug.turn + 1;
    const text = bug.text;
    setBug(sendStarted);
    props.sendBugReport(text.trim()).then(
      (delivery) => setBug((state) => answered(state, turn, delivery)),
      () => setBug((state) => answered(state, turn, null)),
    );
  }, [bug, props]);
  const closeBug = () => {
    setBug(closed);
    setBugOpen(false);
  };
  const openSettings = () => {
    setBugOpen(false);
    onNavigate('settings');
  };
  const writeReport = () => reportBug({ boardForm: props.boardBugForm, helpDialog: () => setBugOpen(true) });

  const open = (entry: HelpEntry) => {
    if (entry.kind === 'stat' && entry.stat) {
      setStat(entry.stat as StatKey);
      return;
    }
    setQuery('');
    setTopic(entry.topic);
    setQuestion(entry.question ?? null);
  };

  // Built only once the long texts are in: the questions are among them.
  const list = () =>
    searching ? (
      results.length === 0 ? (
        <div className="py-8 text-center" data-help-nothing="">
          <p className="font-semibold">
            <Trans
              text="Nothing on <term>“{{query}}”</term>"
              values={{ query: query.trim() }}
              tags={{ term: (children) => <span className="text-accent">{children}</span> }}
            />
          </p>
          <p className="text-sm text-muted">{t('Try another word, or ask us with one of the three buttons above.')}</p>
        </div>
      ) : (
        <div className="space-y-4" data-help-results="">
          {groups.map((group) => (
            <section key={group.kind}>
              <GroupHeading>
                {t(GROUP_HEADINGS[group.kind])} <span className="tabular-nums">{group.entries.length}</span>
              </GroupHeading>
              <ul>
                {group.drawn.map((entry) => (
                  <ResultRow key={entry.key} entry={entry} words={words} onOpen={() => open(entry)} />
                ))}
              </ul>
            </section>
          ))}
        </div>
      )
    ) : (
      <div className="space-y-6" data-help-list="">
        <section>
          <GroupHeading>{t(GROUP_HEADINGS.problem)}</GroupHeading>
          <ul className="grid gap-x-4 md:grid-cols-2">
            {QUESTIONS.map((q) => (
              <li key={q.id}>
                <button
                  type="button"
                  className="w-full rounded-md px-3 py-1.5 text-left text-sm hover:bg-raised"
                  onClick={() => {
                    setTopic('troubleshooting');
                    setQuestion(q.id);
                  }}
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
                  onClick={() => {
                    setTopic(item.id);
                    setQuestion(null);
                  }}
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

  return (
    <div className="mx-auto max-w-5xl space-y-6" data-help-page="">
      <header>
        <h1 className="text-2xl font-semibold">{t('Help & Feedback')}</h1>
        <p className="mt-1 text-sm text-muted">{t('Something broke, an idea, a question: it reaches the people who make the app.')}</p>
      </header>
      <div className="grid gap-4 md:grid-cols-3">
        <WayCard
          icon={<Bug size={18} aria-hidden />}
          title={t('Report a bug')}
          text={
            props.boardBugForm
              ? t('Tell us what looks or works wrong. Others can say they see it too, and you hear when it is fixed.')
              : t('Tell us what went wrong. The app’s log goes with it, names and paths taken out.')
          }
        >
          <Button size="sm" variant="primary" onClick={writeReport} data-write-report="">
            {t('Write a report')}
          </Button>
        </WayCard>
        <WayCard
          icon={<Lightbulb size={18} aria-hidden />}
          title={t('Ideas board')}
          text={t('Suggest what to build next and upvote other players’ ideas. The team answers there.')}
        >
          <Button size="sm" onClick={props.onOpenBoard}>
            {t('Open the board')}
          </Button>
        </WayCard>
        <WayCard
          icon={<Mail size={18} aria-hidden />}
          title={t('Contact us')}
          text={
            <>
              {ready && <p>{t(CONTACT_INVITATION)}</p>}
              {version && <p className="mt-1">{t('You have Tarvo HUD {{version}}.', { version })}</p>}
            </>
          }
        >
          <AddressButton copyText={copyText} />
        </WayCard>
      </div>
      <div className="flex items-center gap-3">
        <TextField
          className="flex-1"
          icon={<Search size={16} aria-hidden />}
          aria-label={t('Search help')}
          placeholder={t('Search answers, stats and shortcuts')}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
          data-help-search=""
        />
        {searching && (
          <>
            <span className="text-sm tabular-nums text-muted" data-help-found="">
              {t('{{count}} found', { count: results.length })}
            </span>
            <Button size="sm" variant="ghost" icon={<X size={14} aria-hidden />} onClick={() => setQuery('')}>
              {t('Clear the search')}
            </Button>
          </>
        )}
      </div>
      {ready &&
        (topic && !searching ? (
          <TopicArticle
            topic={topic}
            question={question}
            onBack={() => {
              setTopic(null);
              setQuestion(null);
            }}
            onNavigate={onNavigate}
            onStat={setStat}
            onOpenLogFolder={props.onOpenLogFolder}
          />
        ) : (
          list()
        ))}
      {bugOpen && (
        <BugReportDialog
          state={bug}
          version={version}
          onText={(text) => setBug((state) => typed(state, text))}
          onSend={send}
          onClose={closeBug}
          onOpenSettings={openSettings}
        />
      )}
      <StatExplainer stat={stat} onClose={() => setStat(null)} />
    </div>
  );
}
