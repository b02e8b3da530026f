// The main window's page "Customize the HUD": the default look, the templates and the editor
// with its previews, in wide mode once the page's content is 1,400 pixels wide.
import { useLayoutEffect, useRef, useState } from 'react';
import { RotateCcw } from 'lucide-react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import type { HudSettings } from '../settings';
import { HudCustomizer, TableLook } from './HudCustomizer';
import { defaultLook, isDefaultLook } from './presets';
import { TemplateChips } from './TemplateChips';

export const WIDE_CONTENT = 1400;

export function HudPage({
  settings,
  onChange,
  tableLook,
}: {
  settings: HudSettings;
  onChange: (settings: HudSettings) => void;
  tableLook: TableLook;
}) {
  const t = useT();
  const box = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const measure = () => setWidth(element.clientWidth);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return (
    <div ref={box} className="flex min-h-full flex-col gap-4" data-hud-page="">
      <div className="flex flex-wrap items-center gap-3">
        <h1 className="mr-auto text-2xl font-semibold">{t('Customize the HUD')}</h1>
        <Button
          variant="secondary"
          icon={<RotateCcw size={15} />}
          disabled={isDefaultLook(settings)}
          onClick={() => onChange(defaultLook(settings))}
        >
          {t('Back to the default look')}
        </Button>
      </div>
      <TemplateChips settings={settings} onChange={onChange} />
      {width > 0 && (
        <HudCustomizer settings={settings} onChange={onChange} tableLook={tableLook} fill wide={width >= WIDE_CONTENT} settingsCard />
      )}
    </div>
  );
}
