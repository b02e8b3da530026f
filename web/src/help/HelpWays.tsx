// The Help page's three ways to reach the makers: a bug report, the ideas board and an
// e-mail address (copied with a press when the shell can copy). Drawn again only when its
// props change, not at each keystroke of the search.
import { Bug, Check, Copy, Lightbulb, Mail } from 'lucide-react';
import { memo, ReactNode } from 'react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Tooltip } from '../kit/Tooltip';
import { useCopied } from '../platform/useCopied';
import { CONTACT_INVITATION } from './helpTopics';
import { SUPPORT_ADDRESS } from './support';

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

export const HelpWays = memo(function HelpWays({
  boardBugForm,
  onWriteReport,
  onOpenBoard,
  invitation,
  version,
  copyText,
}: {
  // Whether a bug is written on the ideas board.
  boardBugForm: boolean;
  onWriteReport: () => void;
  onOpenBoard: () => void;
  // Whether the invitation to write is shown (a long text, once loaded).
  invitation: boolean;
  version: string | null;
  copyText?: (text: string) => Promise<boolean>;
}) {
  const t = useT();
  return (
    <div className="grid gap-4 md:grid-cols-3">
      <WayCard
        icon={<Bug size={18} aria-hidden />}
        title={t('Report a bug')}
        text={
          boardBugForm
            ? t('Tell us what looks or works wrong. Others can say they see it too, and you hear when it is fixed.')
            : t('Tell us what went wrong. The app’s log goes with it, names and paths taken out.')
        }
      >
        <Button size="sm" variant="primary" onClick={onWriteReport} data-write-report="">
          {t('Write a report')}
        </Button>
      </WayCard>
      <WayCard
        icon={<Lightbulb size={18} aria-hidden />}
        title={t('Ideas board')}
        text={t('Suggest what to build next and upvote other players’ ideas. The team answers there.')}
      >
        <Button size="sm" onClick={onOpenBoard}>
          {t('Open the board')}
        </Button>
      </WayCard>
      <WayCard
        icon={<Mail size={18} aria-hidden />}
        title={t('Contact us')}
        text={
          <>
            {invitation && <p>{t(CONTACT_INVITATION)}</p>}
            {version && <p className="mt-1">{t('You have Tarvo HUD {{version}}.', { version })}</p>}
          </>
        }
      >
        <AddressButton copyText={copyText} />
      </WayCard>
    </div>
  );
});
