// The small pieces every screen of the ideas board draws: avatars, the team badge, the status
// pill, the vote button, attachment tiles (an image opens large in a dialog) and the relative
// times. Names, titles and file names are outside input: they are put in as text only.
import i18next from 'i18next';
import { FileText } from 'lucide-react';
import { createContext, ReactNode, useContext, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { effectiveZone } from '../format/zones';
import { relativeTime } from '../format/dates';
import type { Translate } from '../format/translate';
import { translate, useT } from '../i18n';
import { Dialog } from '../kit/Dialog';
import { Tooltip } from '../kit/Tooltip';
import { avatarColor, fileSizeText, initials } from './boardRules';
import type { Attachment, IdeaStatus, Kind, Person } from './ideasRecords';
import { statusWords, TONE_DOTS } from './statusLabels';

// The words of the board's screens: the translation, the language and the time zone, read once
// by the page for all its pieces (a translation hook in each piece of a hundred rows costs more
// than drawing the rows). Outside a page: the application's translation and the computer's zone.
export interface BoardWords {
  t: Translate;
  language: string;
  zone: string;
}

const BoardWordsContext = createContext<BoardWords | null>(null);

// The sentences a translation gave, kept while its language holds: a list repeats most of them.
export function rememberingSentences(t: Translate, most = 2000): Translate {
  const said = new Map<string, string>();
  return (key, values) => {
    const name = values === undefined ? key : `${key}\u0000${JSON.stringify(values)}`;
    let text = said.get(name);
    if (text === undefined) {
      if (said.size >= most) said.clear();
      text = t(key, values);
      said.set(name, text);
    }
    return text;
  };
}

export function BoardWordsScope({ timeZone, children }: { timeZone: string | null; children: ReactNode }) {
  const t = useT();
  const { i18n } = useTranslation();
  const zone = effectiveZone(timeZone);
  const words = useMemo(() => ({ t: rememberingSentences(t), language: i18n.language, zone }), [t, i18n.language, zone]);
  return <BoardWordsContext.Provider value={words}>{children}</BoardWordsContext.Provider>;
}

export function useBoardWords(): BoardWords {
  return useContext(BoardWordsContext) ?? { t: translate, language: i18next.language, zone: effectiveZone(null) };
}

const numberFormats = new Map<string, Intl.NumberFormat>();

// A count in the language's digits and grouping.
export function countText(count: number, language: string): string {
  let format = numberFormats.get(language);
  if (!format) {
    format = new Intl.NumberFormat(language);
    numberFormats.set(language, format);
  }
  return format.format(count);
}

// "3 hours ago" of an instant, in the user's language and zone.
export function useAgo(): (ms: number) => string {
  const { t, language, zone } = useBoardWords();
  return (ms) => relativeTime(ms, Date.now(), language, zone, t);
}

const AVATAR_SIZES = { xs: 'h-5 w-5 text-[9px]', sm: 'h-6 w-6 text-[10px]', md: 'h-8 w-8 text-xs' } as const;

export function Avatar({ person, size = 'sm' }: { person: Person; size?: keyof typeof AVATAR_SIZES }) {
  if (person.team) {
    return (
      <span aria-hidden="true" className={`inline-flex shrink-0 items-center justify-center rounded-full bg-accent ${AVATAR_SIZES[size]}`}>
        <svg viewBox="0 0 64 64" className="h-3/5 w-3/5">
          <path d="M18 20h28v7H35.5v19h-7V27H18z" fill="#fff" />
        </svg>
      </span>
    );
  }
  return (
    <span
      aria-hidden="true"
      data-avatar={person.name}
      className={`inline-flex shrink-0 items-center justify-center rounded-full font-semibold text-white ${AVATAR_SIZES[size]}`}
      style={{ backgroundColor: avatarColor(person.name) }}
    >
      {initials(person.name)}
    </span>
  );
}

export function TeamBadge() {
  const { t } = useBoardWords();
  return <span className="rounded-full bg-accent/15 px-2 py-0.5 text-[11px] font-medium text-accent">{t('Tarvo HUD team')}</span>;
}

export function StatusDot({ kind, status }: { kind: Kind; status: IdeaStatus }) {
  return <span aria-hidden="true" className={`h-2 w-2 shrink-0 rounded-full ${TONE_DOTS[statusWords(kind, status).tone]}`} />;
}

export function StatusPill({ kind, status, fixedIn }: { kind: Kind; status: IdeaStatus; fixedIn?: string | null }) {
  const { t } = useBoardWords();
  const label = status === 'fixed' && fixedIn ? t('Fixed in {{version}}', { version: fixedIn }) : t(statusWords(kind, status).label);
  return (
    <span data-status={status} className="inline-flex items-center gap-1.5 rounded-full border border-line px-2 py-0.5 text-xs font-medium">
      <StatusDot kind={kind} status={status} />
      {label}
    </span>
  );
}

// The vote button's upward arrow (the icon set's), drawn as one path: a list holds a hundred.
function VoteArrow({ size }: { size: number }) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
    >
      <path d="m5 12 7-7 7 7M12 19V5" />
    </svg>
  );
}

const VOTE_SIZES = { sm: 'w-10 py-1 text-xs', md: 'w-12 py-1.5 text-sm', lg: 'w-16 py-2 text-base' } as const;

// An upward arrow over the count, accent-coloured when voted; on bugs it says "me too".
export function VoteButton({
  kind,
  votes,
  voted,
  size = 'md',
  disabled,
  onVote,
}: {
  kind: Kind;
  votes: number;
  voted: boolean;
  size?: keyof typeof VOTE_SIZES;
  disabled?: boolean;
  onVote: (voted: boolean) => void;
}) {
  const { t, language } = useBoardWords();
  const bug = kind === 'bug';
  const label = bug
    ? voted
      ? t('You said me too: {{count}} players see it', { count: votes })
      : t('Me too: {{count}} players see it', { count: votes })
    : voted
      ? t('Upvoted: {{count}} votes', { count: votes })
      : t('Upvote: {{count}} votes', { count: votes });
  const tip = bug ? (voted ? t('Take back your me too') : t('I see it too')) : voted ? t('Take back your vote') : t('Upvote');
  return (
    <Tooltip content={tip}>
      <button
        type="button"
        aria-label={label}
        aria-pressed={voted}
        disabled={disabled}
        data-vote=""
        className={`flex shrink-0 flex-col items-center rounded-lg border font-semibold transition-colors disabled:opacity-50 ${VOTE_SIZES[size]} ${
          voted ? 'border-accent bg-accent/10 text-accent' : 'border-line bg-raised text-ink hover:border-muted'
        }`}
        onClick={(event) => {
          event.stopPropagation();
          onVote(!voted);
        }}
      >
        <VoteArrow size={size === 'lg' ? 18 : 14} />
        <span>{countText(votes, language)}</span>
        {bug && size !== 'sm' && <span className="text-[10px] font-medium">{t('Me too')}</span>}
      </button>
    </Tooltip>
  );
}

export function isImage(contentType: string): boolean {
  return contentType.startsWith('image/');
}

// A tile of a post's attachment: a 4:3 picture for images, a file icon otherwise, with the
// name and the size; an image opens large.
export function AttachmentTile({ attachment }: { attachment: Attachment }) {
  const { i18n } = useTranslation();
  const [open, setOpen] = useState(false);
  const image = isImage(attachment.contentType);
  const body = (
    <>
      <span className="flex aspect-[4/3] w-full items-center justify-center overflow-hidden rounded-md bg-raised">
        {image ? <img src={attachment.url} alt="" className="h-full w-full object-cover" /> : <FileText size={28} className="text-muted" />}
      </span>
      <span className="mt-1 block truncate text-xs font-medium">{attachment.name}</span>
      <span className="block text-[11px] text-muted">{fileSizeText(attachment.bytes, i18n.language)}</span>
    </>
  );
  return (
    <div className="w-36" data-attachment={attachment.name}>
      {image ? (
        <button type="button" className="w-full text-left" onClick={() => setOpen(true)}>
          {body}
        </button>
      ) : (
        <div>{body}</div>
      )}
      {open && (
        <Dialog title={attachment.name} width="xl" onDismiss={() => setOpen(false)} dismissOnOutsideClick closeButton>
          <img src={attachment.url} alt={attachment.name} className="mx-auto max-h-[75vh] max-w-full object-contain" />
        </Dialog>
      )}
    </div>
  );
}
