// The panels of a board that cannot answer: the LaLiga panel (Spanish users, while their
// providers block Cloudflare during matches) and the unreachable panel for the one sentence of
// a board out of reach, any other error as its text; each with "Try again" and an e-mail link.
// And the closed board's body, in a build without a board.
import { ExternalLink, Bug, Lightbulb } from 'lucide-react';
import { useT } from '../i18n';
import { Button, LinkButton } from '../kit/Button';
import { coreSentence } from '../shell/coreSentences';
import { boardMailLink, SUPPORT_ADDRESS } from './boardAddresses';
import { UNREACHABLE } from './boardRules';
import type { Kind } from './ideasRecords';

export interface PanelPlace {
  kind: Kind;
  country: string | null;
  version: string | null;
  onRetry: () => void;
  onOpenLaliga: () => void;
}

function MailLink({ kind, version }: { kind: Kind; version: string | null }) {
  const t = useT();
  return (
    <a href={boardMailLink(kind, version)} className="text-sm text-accent underline-offset-2 hover:underline" data-board-mail="">
      {t('E-mail {{address}}', { address: SUPPORT_ADDRESS })}
    </a>
  );
}

// The panel of an error text: a picture panel for the unreachable sentence, else the text.
export function ErrorPanel({
  error,
  place,
  dashed = false,
  heading,
}: {
  error: string;
  place: PanelPlace;
  dashed?: boolean;
  heading?: string;
}) {
  const t = useT();
  const frame = `rounded-xl p-8 text-center ${dashed ? 'border border-dashed border-line' : ''}`;
  if (error === UNREACHABLE) {
    const laliga = place.country === 'ES';
    return (
      <div className={frame} data-board-panel={laliga ? 'laliga' : 'unreachable'} role="status">
        <img src={laliga ? '/pictures/board-laliga.svg' : '/pictures/board-unplugged.svg'} alt="" className="mx-auto h-24 w-24" />
        <h2 className="mt-3 text-lg font-semibold">{laliga ? t('Is LaLiga on?') : t('Can’t reach the board')}</h2>
        <p className="mx-auto mt-1 max-w-md text-sm text-muted">
          {laliga
            ? t('Spain’s internet providers block Cloudflare during matches. We’re back at the final whistle.')
            : t('Check your internet connection. If it works, we’re down for a moment and back soon.')}
        </p>
        {laliga && (
          <LinkButton className="mt-3 inline-flex items-center gap-1 text-sm" onClick={place.onOpenLaliga}>
            {t('See if Cloudflare is blocked now')}
            <ExternalLink size={14} aria-hidden="true" />
          </LinkButton>
        )}
        <div className="mt-4 flex items-center justify-center gap-4">
          <Button onClick={place.onRetry}>{t('Try again')}</Button>
          <MailLink kind={place.kind} version={place.version} />
        </div>
      </div>
    );
  }
  return (
    <div className={frame} data-board-panel="error" role="status">
      {heading && <h2 className="text-lg font-semibold">{heading}</h2>}
      <p className="mt-1 text-sm text-muted">{coreSentence(error, t)}</p>
      <div className="mt-4 flex items-center justify-center gap-4">
        <Button onClick={place.onRetry}>{t('Try again')}</Button>
        {heading && place.kind === 'bug' && (
          <a
            href={boardMailLink('bug', place.version)}
            className="text-sm text-accent underline-offset-2 hover:underline"
            data-board-mail=""
          >
            {t('E-mail instead')}
          </a>
        )}
      </div>
    </div>
  );
}

// The body of the closed board: what comes instead, and the way there now.
export function ClosedBody({
  kind,
  onOpenWebBoard,
  onReportBugElsewhere,
}: {
  kind: Kind;
  onOpenWebBoard: () => void;
  onReportBugElsewhere: () => void;
}) {
  const t = useT();
  const Icon = kind === 'bug' ? Bug : Lightbulb;
  return (
    <div className="mt-6 rounded-xl border border-dashed border-line p-10 text-center" data-board-closed={kind}>
      <Icon size={32} className="mx-auto text-muted" aria-hidden="true" />
      {kind === 'idea' ? (
        <>
          <h2 className="mt-3 text-lg font-semibold">{t('The board opens here soon')}</h2>
          <p className="mx-auto mt-1 max-w-md text-sm text-muted">
            {t('Posting and voting come in an update. Until then, send us your idea at {{email}}: we read every one.', {
              email: SUPPORT_ADDRESS,
            })}
          </p>
          <Button variant="primary" className="mt-4" onClick={onOpenWebBoard}>
            {t('E-mail your idea')}
          </Button>
        </>
      ) : (
        <>
          <h2 className="mt-3 text-lg font-semibold">{t('Bug reports open here soon')}</h2>
          <p className="mx-auto mt-1 max-w-md text-sm text-muted">
            {t('Until then, Report a bug on Help & Feedback sends yours straight to the team.')}
          </p>
          <Button variant="primary" className="mt-4" onClick={onReportBugElsewhere}>
            {t('Report a bug')}
          </Button>
        </>
      )}
    </div>
  );
}
