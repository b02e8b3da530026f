import { ReactNode, useMemo } from 'react';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { usePoll } from '../platform/usePoll';
import { ALL_CLIENT_SITES, ClientCheck, restrictionsOf, RestrictionsContext, sameSites } from './restrictions';

export function RestrictionsProvider({ children }: { children: ReactNode }) {
  const desktop = isDesktop();
  const check = usePoll<ClientCheck>({
    label: 'Poker client check',
    intervalMs: 3000,
    initial: { sites: desktop ? ALL_CLIENT_SITES : [], answered: !desktop, failed: false },
    // A plain browser has no clients to check.
    fetch: async () => ({ sites: desktop ? await callCommand<string[]>('poker_clients_running') : [], answered: true, failed: false }),
    same: sameSites,
    afterFailure: { sites: ALL_CLIENT_SITES, answered: true, failed: true },
  });
  const value = useMemo(() => restrictionsOf(check), [check]);
  return <RestrictionsContext.Provider value={value}>{children}</RestrictionsContext.Provider>;
}
