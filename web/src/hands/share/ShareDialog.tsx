// The replay window's share dialog: the hand as text, as a hand history and as a picture of
// the table, within each site's rules. Made anew at each opening; one action runs at a time.
import { ReactNode, useEffect, useState, useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { Check, Copy, Download } from 'lucide-react';
import type { ParsedHand } from '../../format/parsedHand';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { logWarning } from '../../platform/logging';
import { canShareHand, textFile, type SharingActions } from '../../shell/sharing';
import { WINAMAX_BLOCKED } from '../exportRules';
import { handText } from '../handText';
import { handFileName, handHistoryFileName } from './handFiles';
import { ShareDialogState, type ShareKind, type ShareNote, type ShareSection } from './shareDialogState';
import { shareTablePicture } from './tablePicture';
import { writeHandHistory } from './writeHandHistory';

export interface ShareDialogProps {
  hand: ParsedHand;
  // The table's element on the page, none when it is not on screen.
  table: () => HTMLElement | null;
  actions: SharingActions;
  onClose: () => void;
}

export function ShareDialog({ hand, table, actions, onClose }: ShareDialogProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const [state] = useState(() => new ShareDialogState());
  const snapshot = useSyncExternalStore(state.subscribe, state.snapshot);
  const allowed = canShareHand(hand.site);
  const [text] = useState(() => (allowed ? handText(hand, t, numberLocale(i18n.language)) : ''));
  const [ownHistory] = useState(() => (allowed ? writeHandHistory(hand) : ''));

  useEffect(() => {
    if (!allowed) return;
    let live = true;
    actions.handHistory(hand, writeHandHistory).then(
      (history) => live && state.takeHistory(history),
      (error: unknown) => {
        logWarning('Could not read the hand history', error);
        if (live) state.takeHistory({ text: ownHistory, writer: 'pages' });
      },
    );
    return () => {
      live = false;
    };
  }, [actions, allowed, hand, ownHistory, state]);
  useEffect(() => () => state.end(), [state]);

  const run = (kind: ShareKind, action: () => Promise<boolean>) => () => void state.run(kind, action);
  const history = snapshot.history;
  const picture = (destination: 'clipboard' | 'file') => () =>
    shareTablePicture(destination, {
      element: table,
      actions,
      saveFile: actions.saveFile,
      fileName: handFileName(hand.id, 'png'),
      conceal: (hidden) => state.conceal(hidden),
    });
  const busy = snapshot.busy !== null;
  const blocked = allowed ? undefined : t(WINAMAX_BLOCKED);
  const site = siteName(hand.site);

  return (
    <div className={snapshot.concealed ? 'invisible' : undefined} data-share-dialog data-concealed={snapshot.concealed || undefined}>
      <Dialog title={t('Share this hand')} width="md" onDismiss={onClose}>
        <div className="flex flex-col gap-5">
          <Section
            name="text"
            label={t('As text')}
            hint={t('The seats, then each street with its cards, pot and actions: for a forum post or a chat.')}
            blocked={blocked}
            note={snapshot.notes.text}
          >
            {allowed && (
              <pre className="max-h-40 overflow-auto rounded-md border border-line bg-raised p-2 font-mono text-xs" data-share-text>
                {text}
              </pre>
            )}
            <Buttons note={snapshot.notes.text}>
              <ShareButton
                kind="copyText"
                icon={<Copy size={14} />}
                label={t('Copy text')}
                title={blocked}
                disabled={!allowed || busy}
                onClick={run('copyText', () => actions.copyText(text))}
              />
              <ShareButton
                kind="saveText"
                icon={<Download size={14} />}
                label={t('Save as text…')}
                title={blocked}
                disabled={!allowed || busy}
                onClick={run('saveText', () => actions.saveFile(handFileName(hand.id, 'txt'), textFile(text)))}
              />
            </Buttons>
          </Section>
          <Section
            name="history"
            label={t('As a hand history')}
            hint={
              history?.writer === 'pages'
                ? t(
                    'The hand as Tarvo HUD writes it, in the PokerStars layout: a .txt file that Tarvo HUD, other trackers and replayers open. For a coach, or to keep.',
                  )
                : t(
                    'The hand as {{site}} wrote it: a .txt file that Tarvo HUD, other trackers and replayers open. For a coach, or to keep.',
                    {
                      site,
                    },
                  )
            }
            blocked={blocked}
            note={snapshot.notes.history}
          >
            <Buttons note={snapshot.notes.history}>
              <ShareButton
                kind="copyHistory"
                icon={<Copy size={14} />}
                label={t('Copy hand history')}
                title={blocked}
                disabled={!allowed || busy || !history}
                onClick={run('copyHistory', () => actions.copyText(history?.text ?? ''))}
              />
              <ShareButton
                kind="saveHistory"
                icon={<Download size={14} />}
                label={t('Save hand history…')}
                title={blocked}
                disabled={!allowed || busy || !history}
                onClick={run('saveHistory', () => actions.saveFile(handHistoryFileName(hand.id), textFile(history?.text ?? '')))}
              />
            </Buttons>
          </Section>
          <Section
            name="picture"
            label={t('As a picture')}
            hint={t('The table as it is now, at this step, with the cards and the stacks. Step to the moment you want first.')}
            note={snapshot.notes.picture}
          >
            <Buttons note={snapshot.notes.picture}>
              <ShareButton
                kind="copyPicture"
                icon={<Copy size={14} />}
                label={t('Copy picture')}
                disabled={busy}
                onClick={run('copyPicture', picture('clipboard'))}
              />
              <ShareButton
                kind="savePicture"
                icon={<Download size={14} />}
                label={t('Save as PNG…')}
                disabled={busy}
                onClick={run('savePicture', picture('file'))}
              />
            </Buttons>
          </Section>
        </div>
        <div className="mt-6 flex justify-end">
          <Button variant="primary" onClick={onClose} data-share-done>
            {t('Done')}
          </Button>
        </div>
      </Dialog>
    </div>
  );
}

function Section(props: { name: ShareSection; label: string; hint: string; blocked?: string; note?: ShareNote; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2" data-share-section={props.name} data-blocked={props.blocked ? true : undefined}>
      <h3 className="text-sm font-semibold">{props.label}</h3>
      <p className="text-sm text-muted" data-share-hint>
        {props.hint}
      </p>
      {props.blocked && (
        <p className="text-sm text-hot" data-share-blocked>
          {props.blocked}
        </p>
      )}
      {props.children}
    </section>
  );
}

function Buttons({ note, children }: { note?: ShareNote; children: ReactNode }) {
  const t = useT();
  return (
    <div className="flex flex-wrap items-center gap-2">
      {children}
      {note && (
        <span
          className={`inline-flex items-center gap-1 text-sm ${note.tone === 'done' ? 'text-emerald-500' : 'text-hot'}`}
          role="status"
          data-share-note={note.tone}
        >
          {note.tone === 'done' && <Check size={14} />}
          {t(note.text)}
        </span>
      )}
    </div>
  );
}

function ShareButton(props: { kind: ShareKind; icon: ReactNode; label: string; title?: string; disabled: boolean; onClick: () => void }) {
  return (
    // A disabled button takes no pointer: its tooltip is given by the span around it.
    <span title={props.title}>
      <Button size="sm" icon={props.icon} disabled={props.disabled} onClick={props.onClick} data-share-action={props.kind}>
        {props.label}
      </Button>
    </span>
  );
}
