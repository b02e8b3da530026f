// The link buttons of the widgets' action areas: to Statistics, the hand matrix, Hands,
// Sessions, Players, or Reports in its beginner mode.
import { useT } from '../../../i18n';
import { msg } from '../../../i18n/msg';
import { LinkButton } from '../../../kit/Button';
import type { DashboardActions } from '../../scope';

export type WidgetLinkTarget = 'statistics' | 'handMatrix' | 'hands' | 'sessions' | 'players' | 'reports';

const LINKS: Record<WidgetLinkTarget, { label: string; go: (actions: DashboardActions) => void }> = {
  statistics: { label: msg('Statistics'), go: (a) => a.goTo('hero-statistics') },
  handMatrix: { label: msg('Hand matrix'), go: (a) => a.goTo('hand-matrix') },
  hands: { label: msg('Hands'), go: (a) => a.goTo('hands') },
  sessions: { label: msg('Sessions'), go: (a) => a.goTo('sessions') },
  players: { label: msg('Players'), go: (a) => a.goTo('players') },
  reports: { label: msg('Reports'), go: (a) => a.openReports('beginner') },
};

export function WidgetLink({ to, actions }: { to: WidgetLinkTarget; actions: DashboardActions }) {
  const t = useT();
  const link = LINKS[to];
  return (
    <LinkButton onClick={() => link.go(actions)} data-widget-link={to}>
      {t(link.label)}
    </LinkButton>
  );
}
