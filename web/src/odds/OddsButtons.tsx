// "Save hand" (enabled while a counted spot is offered) and "Reset cards".
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import type { CalculatorView } from './calculatorView';
import { Tooltip } from '../kit/Tooltip';

export function OddsButtons({ view, className = '' }: { view: CalculatorView; className?: string }) {
  const t = useT();
  const { canSave, onSave, onReset } = view.buttons;
  const title = canSave ? t('Keep this spot in Practice hands') : t('Save hand: give two players or more both their cards first.');
  return (
    <div className={`flex flex-wrap gap-2 ${className}`}>
      {/* A disabled button takes no pointer: the tooltip's wrapper catches it. */}
      <Tooltip content={title}>
        <Button variant="primary" size="sm" disabled={!canSave} onClick={onSave} data-odds-save="">
          {t('Save hand')}
        </Button>
      </Tooltip>
      <Button size="sm" onClick={onReset} data-odds-reset="">
        {t('Reset cards')}
      </Button>
    </div>
  );
}
