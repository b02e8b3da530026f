// The introduction of the Reports page, shown until it is closed: what the page counts, one
// card per tab the user has (choosing one opens that tab; the Tournaments card also switches
// the game to tournaments) and the hint about explained names.
import { X } from 'lucide-react';
import { useT } from '../../i18n';
import { msg } from '../../i18n/msg';
import { Button, IconButton } from '../../kit/Button';
import type { ReportsTab } from './reportsSettings';

export const TAB_NAMES: Readonly<Record<ReportsTab, string>> = {
  results: msg('Results'),
  where: msg('Where you win'),
  time: msg('Sessions and time'),
  tournaments: msg('Tournaments'),
  leaks: msg('Leak finder'),
};

const TAB_ABOUT: Readonly<Record<ReportsTab, string>> = {
  results: msg('What you won over your hands, and what your all-ins were worth when the money went in.'),
  where: msg('Your results by position, stakes, table size or the hand you held.'),
  time: msg('By month, day of the week, hour, and how long into a session.'),
  tournaments: msg('Your tournaments by buy-in: prizes, return on investment and places.'),
  leaks: msg('Your own stats beside the ranges winning regulars usually have.'),
};

export function ReportsIntro({
  tabs,
  onOpen,
  onDone,
}: {
  tabs: readonly ReportsTab[];
  onOpen: (tab: ReportsTab) => void;
  onDone: () => void;
}) {
  const t = useT();
  return (
    <section className="relative rounded-lg border border-line bg-raised p-5" data-reports-intro="">
      <IconButton label={t('Close')} icon={<X size={16} aria-hidden />} className="absolute right-3 top-3" onClick={onDone} />
      <h2 className="text-lg font-semibold">{t('Welcome to Reports')}</h2>
      <p className="mt-1 max-w-3xl text-sm text-muted">
        {t(
          'Your results, counted from your own hands on this computer. Pick a game, a period and a table size at the top; every tab follows them.',
        )}
      </p>
      <div className="mt-4 grid gap-3 sm:grid-cols-2 xl:grid-cols-5">
        {tabs.map((tab) => (
          <button
            key={tab}
            type="button"
            className="rounded-md border border-line bg-surface p-3 text-left hover:border-accent"
            onClick={() => onOpen(tab)}
            data-intro-card={tab}
          >
            <span className="block text-sm font-semibold">{t(TAB_NAMES[tab])}</span>
            <span className="mt-1 block text-xs text-muted">{t(TAB_ABOUT[tab])}</span>
          </button>
        ))}
      </div>
      <div className="mt-4 flex flex-wrap items-center justify-between gap-3">
        <p className="text-xs text-muted">{t('A name with a dotted underline explains itself when you rest the pointer on it.')}</p>
        <Button variant="primary" size="sm" onClick={onDone}>
          {t('Got it')}
        </Button>
      </div>
    </section>
  );
}
