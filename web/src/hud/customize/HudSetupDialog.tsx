// The set-up's dialog "HUD Customization": the editor with its previews on a copy of the
// settings of its own, which "Back" and the confirm button hand to the set-up. With `intro`,
// the first opening shows the editor part by part, one a second (all at once with reduced
// motion, or on "Skip intro"); the buttons come once it is done.
import { ReactNode, useEffect, useRef, useState } from 'react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { useReducedMotion } from '../../replay/table/animate';
import { defaultHudSettings, HudSettings } from '../settings';
import type { HudPlayer } from '../types';
import { HudCustomizer, USUAL_TABLE_LOOK } from './HudCustomizer';
import { ALL_STEPS, introShows, IntroRun } from './intro';

export interface HudSetupDialogProps {
  open: boolean;
  initialSettings?: HudSettings;
  previewPlayer?: HudPlayer;
  intro?: boolean;
  step?: { current: number; total: number };
  headerAction?: ReactNode;
  confirmLabel?: string;
  onConfirm: (settings: HudSettings) => void;
  onBack?: (settings: HudSettings) => void;
  onDismiss?: () => void;
}

export function HudSetupDialog(props: HudSetupDialogProps) {
  const t = useT();
  const reduced = useReducedMotion();
  const [settings, setSettings] = useState<HudSettings>(() => props.initialSettings ?? defaultHudSettings());
  // Parts of the intro shown: all of them once it ran, or without one.
  const [shown, setShown] = useState(props.intro ? 0 : ALL_STEPS);
  const played = useRef(!props.intro);
  const run = useRef<IntroRun | null>(null);
  const [wasOpen, setWasOpen] = useState(false);

  // Each opening starts from the settings given.
  if (props.open !== wasOpen) {
    setWasOpen(props.open);
    if (props.open) setSettings(props.initialSettings ?? defaultHudSettings());
  }

  useEffect(() => {
    if (!props.open || played.current) return;
    played.current = true;
    const intro = new IntroRun(setShown);
    run.current = intro;
    intro.start(reduced);
    return () => intro.stop();
    // The intro starts once, at the first opening; the motion wish is read then.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [props.open]);

  if (!props.open) return null;
  const running = shown < ALL_STEPS;
  const footer = introShows(shown, 'footer');
  return (
    <Dialog title={t('HUD Customization')} width="full" step={props.step} headerAction={props.headerAction} onDismiss={props.onDismiss}>
      <div data-hud-setup="" data-intro-shown={shown}>
        <HudCustomizer
          settings={settings}
          onChange={setSettings}
          previewPlayer={props.previewPlayer}
          tableLook={USUAL_TABLE_LOOK}
          intro={props.intro ? shown : null}
        />
        <div className="mt-6 flex flex-wrap items-center justify-end gap-3">
          {running && (
            <Button variant="ghost" className="mr-auto" onClick={() => run.current?.skip()}>
              {t('Skip intro')}
            </Button>
          )}
          {footer && (
            <>
              {props.step && <p className="mr-auto text-sm text-muted">{t('You can change this any time on the Customize page.')}</p>}
              {props.onBack && <Button onClick={() => props.onBack?.(settings)}>{t('Back')}</Button>}
              <Button variant="primary" onClick={() => props.onConfirm(settings)}>
                {props.confirmLabel ?? t('Continue')}
              </Button>
            </>
          )}
        </div>
      </div>
    </Dialog>
  );
}
