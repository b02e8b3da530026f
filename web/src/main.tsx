// Start-up of every window: the failure hooks first, then the address decides the application
// (main window, replay window or HUD editor); the settings are read, the theme applied and the
// application rendered inside the poker-client restrictions.
import { installFailureHooks, logFailure } from './platform/logging';
installFailureHooks();

import { createRoot } from 'react-dom/client';
import { QueryClientProvider } from '@tanstack/react-query';
import { ReactNode, useEffect, useState } from 'react';
import './styles.css';
import { followLanguageOfOtherWindows, startTranslations } from './i18n';
import { subscribe } from './platform/events';
import { followThemeOfOtherWindows } from './settings/theme';
import { DATA_REPLACED_EVENT } from './shell/navigationTargets';
import { desktopShell } from './platform/desktop';
import { loadSettings, Settings } from './query/settings';
import { queryClient } from './query/useAsk';
import { HudEditorApp } from './hud/HudEditorApp';
import { ReplayApp } from './replay/ReplayApp';
import { MainApp } from './shell/MainApp';
import { RestrictionsProvider } from './shell/RestrictionsProvider';
import type { ReplayTarget } from './shell/handRefs';
import { chooseApplication } from './shell/route';
import { applyThemeMode } from './shell/theme';
import { clockStore } from './query/useClock';

declare global {
  interface Window {
    __tarvoShownAt?: number;
  }
}

// Marks the moment the first drawing of the application is on screen.
function Shown({ children }: { children: ReactNode }) {
  useEffect(() => {
    requestAnimationFrame(() => {
      window.__tarvoShownAt = Date.now();
      document.documentElement.dataset.shown = 'true';
    });
  }, []);
  return <>{children}</>;
}

// Whether the window has no system frame and the page draws its title bar, followed live.
function useCustomTitleBar(atStart: boolean): boolean {
  const [custom, setCustom] = useState(atStart);
  useEffect(() => desktopShell()?.onCustomTitleBar(setCustom), []);
  return custom;
}

function MainWindow({ settings, titleBar }: { settings: Settings; titleBar: boolean }) {
  return <MainApp initialSettings={settings} customTitleBar={useCustomTitleBar(titleBar)} />;
}

function ReplayWindow({ hand, settings, titleBar }: { hand: ReplayTarget; settings: Settings; titleBar: boolean }) {
  return <ReplayApp hand={hand} initialSettings={settings} titleBar={useCustomTitleBar(titleBar)} />;
}

async function start() {
  const route = chooseApplication(window.location.search);
  const shell = desktopShell();
  const [language, facts, settings] = await Promise.all([startTranslations(), shell ? shell.ready : Promise.resolve(null), loadSettings()]);
  applyThemeMode(settings.themeMode);
  followThemeOfOtherWindows();
  if (route.app !== 'main') {
    // The main window follows these itself, after its own pending saves. These windows hold
    // none yet: they reload at once.
    followLanguageOfOtherWindows(language, () => Promise.resolve());
    subscribe(DATA_REPLACED_EVENT, () => window.location.reload());
  }
  clockStore.setZone(settings.timeZone);
  const app =
    route.app === 'hud' ? (
      <HudEditorApp seats={route.seats} initialSettings={settings} />
    ) : route.app === 'replay' ? (
      <ReplayWindow hand={route.hand} settings={settings} titleBar={facts?.customTitleBar ?? false} />
    ) : (
      <MainWindow settings={settings} titleBar={facts?.customTitleBar ?? false} />
    );
  createRoot(document.getElementById('root')!).render(
    <QueryClientProvider client={queryClient}>
      <RestrictionsProvider>
        <Shown>{app}</Shown>
      </RestrictionsProvider>
    </QueryClientProvider>,
  );
}

start().catch((error) => logFailure('Could not start the pages', error));
