import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button } from '../kit/Button';
import { Delayed } from '../kit/Delayed';
import type { RebuildProgress } from '../query/dataVersion';
import { Restrictions } from './restrictions';

export type DatabaseProblem = { kind: 'couldNotOpen' } | { kind: 'newerVersion'; found: number; supported: number };

export function DatabaseBanner({ problem, onOpenFolder }: { problem: DatabaseProblem; onOpenFolder: (folder: 'data' | 'log') => void }) {
  const t = useT();
  const newer = problem.kind === 'newerVersion';
  return (
    <div role="alert" className="mb-4 rounded-lg border border-negative/40 bg-negative/10 p-4">
      <h2 className="font-semibold">
        {newer ? t('Your data was saved by a newer version of Tarvo HUD') : t('Tarvo HUD could not open its database')}
      </h2>
      <p className="mt-1 text-sm text-muted">
        {newer
          ? t(
              'This version cannot read it safely (database version {{found}}, this app reads up to {{supported}}), so it has not been changed. Install the newer version again to use it.',
              {
                found: problem.found,
                supported: problem.supported,
              },
            )
          : t(
              'Your hands can still be replayed from the poker client’s folder, but nothing can be saved until this is fixed. What went wrong is in the log.',
            )}
      </p>
      <Button className="mt-3" size="sm" onClick={() => onOpenFolder(newer ? 'data' : 'log')}>
        {newer ? t('Open data folder') : t('Open log folder')}
      </Button>
    </div>
  );
}

export function RebuildBanner({ progress, language }: { progress: RebuildProgress; language: string }) {
  const t = useT();
  const format = new Intl.NumberFormat(numberLocale(language), { useGrouping: true });
  return (
    <div role="status" className="mb-4 rounded-lg border border-line bg-raised p-3 text-sm">
      {t('Bringing your hands up to date with this version: {{done}} of {{total}}. The pages show what is done so far.', {
        done: format.format(progress.done),
        total: format.format(progress.total),
      })}
    </div>
  );
}

// Shown in place of the pages that must rest while GGPoker or Party Poker is open.
export function RestingNotice({ restrictions, onSettings }: { restrictions: Restrictions; onSettings: () => void }) {
  const t = useT();
  if (restrictions.stillChecking) {
    return (
      <Delayed>
        <p className="py-16 text-center text-muted">{t('Checking…')}</p>
      </Delayed>
    );
  }
  const gg = restrictions.ggpokerOpen;
  return (
    <div className="mx-auto flex max-w-lg flex-col items-center gap-3 py-16 text-center">
      <img src="/mascots/panda.svg" alt="" className="h-24 w-24" />
      <h2 className="text-lg font-semibold">{gg ? t('Resting while GGPoker is open') : t('Resting while Party Poker is open')}</h2>
      <p className="text-sm text-muted">
        {gg
          ? t(
              'GGPoker’s rules allow no outside help while you play, charts and stats included. Close GGPoker and everything comes back. Hands stays, to replay your other sites’ hands, and so does the HUD over their tables.',
            )
          : t(
              'Party Poker allows beside its running client only the tools it lists. Close Party Poker and everything comes back. Hands stays, to replay your other sites’ hands, and so does the HUD over their tables.',
            )}
      </p>
      <Button onClick={onSettings}>{t('Settings')}</Button>
    </div>
  );
}
