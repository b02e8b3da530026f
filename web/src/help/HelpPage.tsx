// The Help & Feedback page: three ways to reach the makers (a bug report, the ideas board, an
// e-mail), the search over every help text, stat and shortcut, and the topics. Its open topic,
// question, search, bug dialog and stat explanation start from the shell's values each time
// the page opens and live while it is shown.
import { Search, X } from 'lucide-react';
import { memo, ReactNode, useCallback, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { statCatalogue, statDescription, statName, type StatKey } from '../hud/stats';
import { useLongTexts, useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button } from '../kit/Button';
import { KeyCap } from '../kit/KeyCap';
import { TextField } from '../kit/Fields';
import { useGrowingCount } from '../kit/useGrowingCount';
import { StatExplainer } from '../stats/StatExplainer';
import { answered, closed, FRESH_BUG_DIALOG, sendStarted, typed, type BugDialogState, type BugReportDelivery } from './bugReport';
import { BugReportDialog } from './BugReportDialog';
import { buildHelpIndex, drawnGroups, GROUP_HEADINGS, highlightParts, searchHelp, searchWords, type HelpEntry } from './helpSearch';
import { topicOf, type TopicId } from './helpTopics';
import { GroupHeading } from './GroupHeading';
import { HelpList } from './HelpList';
import { HelpWays } from './HelpWays';
import { reportBug } from './reportBug';
import { TopicArticle } from './TopicArticle';

// The rows of a search drawn with its keystroke (a screen's worth), and those drawn a task after.
const FIRST_RESULT_ROWS = 12;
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
          part.text
        ),
      )}
    </>
  );
}

// Drawn again only when its entry or the search words change.
const ResultRow = memo(function ResultRow({
  entry,
  words,
  onOpen,
}: {
  entry: HelpEntry;
  words: readonly string[];
  onOpen: (entry: HelpEntry) => void;
}) {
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
        onClick={() => onOpen(entry)}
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
});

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
  const { boardBugForm } = props;
  const writeReport = useCallback(() => reportBug({ boardForm: boardBugForm, helpDialog: () => setBugOpen(true) }), [boardBugForm]);

  // Stable, so that the rows and the list are not drawn again for them.
  const open = useCallback((entry: HelpEntry) => {
    if (entry.kind === 'stat' && entry.stat) {
      setStat(entry.stat as StatKey);
      return;
    }
    setQuery('');
    setTopic(entry.topic);
    setQuestion(entry.question ?? null);
  }, []);
  const openQuestion = useCallback((id: string) => {
    setTopic('troubleshooting');
    setQuestion(id);
  }, []);
  const openTopic = useCallback((id: TopicId) => {
    setTopic(id);
    setQuestion(null);
  }, []);

  // Built only once the long texts are in: the questions are among them. The list of questions
  // and topics stays in the page, hidden, while a search shows its results: the first letter
  // typed and the search cleared neither take it down nor build it again.
  const list = () => (
    <>
      {searching &&
        (results.length === 0 ? (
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
                    <ResultRow key={entry.key} entry={entry} words={words} onOpen={open} />
                  ))}
                </ul>
              </section>
            ))}
          </div>
        ))}
      <HelpList hidden={searching} onQuestion={openQuestion} onTopic={openTopic} />
    </>
  );

  return (
    <div className="mx-auto max-w-5xl space-y-6" data-help-page="">
      <header>
        <h1 className="text-2xl font-semibold">{t('Help & Feedback')}</h1>
        <p className="mt-1 text-sm text-muted">{t('Something broke, an idea, a question: it reaches the people who make the app.')}</p>
      </header>
      <HelpWays
        boardBugForm={props.boardBugForm !== undefined}
        onWriteReport={writeReport}
        onOpenBoard={props.onOpenBoard}
        invitation={ready}
        version={version}
        copyText={copyText}
      />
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
