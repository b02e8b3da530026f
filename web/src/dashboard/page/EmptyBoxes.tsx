// What stands in place of the grid: "No hands yet" for a new user, the text for a game never
// played, and the text of a dashboard without widgets with its "Add widgets" button.
import { Inbox } from 'lucide-react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import type { DashboardGame } from '../scope';

export function NoHands({ onImport }: { onImport: () => void }) {
  const t = useT();
  return (
    <section className="flex flex-col items-center gap-3 rounded-xl border border-line bg-raised px-6 py-12 text-center" data-no-hands="">
      <Inbox size={28} className="text-muted" aria-hidden />
      <h2 className="text-lg font-semibold">{t('No hands yet')}</h2>
      <p className="max-w-md text-sm text-muted">
        {t(
          'Your results show up here after your first session. Already have hand histories? Import them and see your whole record right away.',
        )}
      </p>
      <Button variant="primary" onClick={onImport}>
        {t('Import hands')}
      </Button>
    </section>
  );
}

export function NoGamePlay({ game }: { game: DashboardGame }) {
  const t = useT();
  return (
    <p className="rounded-xl border border-dashed border-line px-6 py-10 text-center text-sm text-muted" data-no-game-play={game}>
      {game === 'tournaments' ? t('No tournaments yet.') : t('No cash games yet.')}
    </p>
  );
}

export function NoWidgets({ onAdd }: { onAdd: () => void }) {
  const t = useT();
  return (
    <section
      className="flex flex-col items-center gap-3 rounded-xl border border-dashed border-line px-6 py-10 text-center"
      data-no-widgets=""
    >
      <p className="text-sm text-muted">{t('There are no widgets on the dashboard.')}</p>
      <Button variant="primary" onClick={onAdd}>
        {t('Add widgets')}
      </Button>
    </section>
  );
}
