// "Recent notes": the latest notes on players of the widget's sites, newest first; each row
// gives the player, the day of the note (its full time as tooltip) and the note cut to two
// lines (in full as tooltip). A row opens the player on the Players page.
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { Button, LinkButton } from '../../../kit/Button';
import { Tooltip } from '../../../kit/Tooltip';
import type { WidgetProps, WidgetScope } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { sitesList } from '../common/siteChoice';
import { fittedRowProps, useFittingRows } from '../common/useFittingRows';
import { WidgetCard, WidgetMessage } from '../common/WidgetCard';
import { openOnKeys } from './openKeys';
import { noteTime, NOTES_MIN_ROWS, recentNotes, type RecentNote } from './recentNotesRules';

const ROW_PX = 68;

function NoteRow({
  note,
  index,
  shown,
  scope,
  locale,
}: {
  note: RecentNote;
  index: number;
  shown: number;
  scope: WidgetScope;
  locale: string;
}) {
  const t = useT();
  const time = noteTime(note.at, scope.clock, scope.zone, locale, t);
  const open = () => scope.actions.openPlayer(note.site, note.name);
  const hidden = fittedRowProps(index, shown);
  return (
    <li
      tabIndex={hidden['aria-hidden'] ? -1 : 0}
      title={t('Open {{name}}', { name: note.name })}
      className="flex cursor-pointer flex-col justify-center gap-0.5 rounded border-b border-line/60 px-2 outline-none hover:bg-line/30 focus-visible:bg-line/30"
      style={{ height: ROW_PX, ...hidden.style }}
      aria-hidden={hidden['aria-hidden']}
      onClick={open}
      onKeyDown={openOnKeys(open)}
      data-recent-note={index}
    >
      <span className="flex items-baseline justify-between gap-2 text-sm">
        <span className="truncate font-medium">{note.name}</span>
        {time && (
          <span className="shrink-0 text-xs tabular-nums text-muted" title={time.full}>
            {time.day}
          </span>
        )}
      </span>
      <Tooltip content={<span className="whitespace-pre-wrap break-words">{note.note}</span>} className="min-w-0">
        <span className="line-clamp-2 whitespace-pre-line break-words text-xs text-muted">{note.note}</span>
      </Tooltip>
    </li>
  );
}

export function RecentNotesWidget({ id, scope }: WidgetProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const notes = useMemo(() => (scope.notes ? recentNotes(scope.notes, scope.sites) : null), [scope.notes, scope.sites]);
  const { box, style, shown } = useFittingRows(notes?.length ?? 0, NOTES_MIN_ROWS, ROW_PX);

  const actions = (
    <>
      <SiteChoice id={id} scope={scope} />
      {notes && notes.length > 0 && (
        <LinkButton onClick={() => scope.actions.goTo('players')} data-widget-link="players">
          {t('All players')}
        </LinkButton>
      )}
    </>
  );
  const listed = notes !== null && notes.length > 0;
  // The list box is there from the first drawing on, so that it is measured.
  return (
    <WidgetCard title={t('Recent notes')} actions={actions}>
      <div ref={box} style={listed ? style : undefined} className={listed ? '' : 'flex flex-1 flex-col'}>
        {!notes ? (
          <WidgetMessage text={t('Reading your notes…')} />
        ) : listed ? (
          <ul aria-label={t('Recent notes')}>
            {notes.map((note, index) => (
              <NoteRow key={`${note.site}/${note.name}`} note={note} index={index} shown={shown} scope={scope} locale={locale} />
            ))}
          </ul>
        ) : scope.sites.length > 0 ? (
          <WidgetMessage text={t('No notes on players on {{site}}.', { site: sitesList(scope.sites, i18n.language) })} />
        ) : (
          <div
            className="flex flex-1 flex-col items-center justify-center gap-3 py-6 text-center text-sm text-muted"
            data-widget-message=""
          >
            <p>{t('No notes yet. Write one on a player’s profile, on the Players page.')}</p>
            <Button size="sm" onClick={() => scope.actions.goTo('players')}>
              {t('Go to Players')}
            </Button>
          </div>
        )}
      </div>
    </WidgetCard>
  );
}
