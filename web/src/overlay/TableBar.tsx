// The bar over a followed table: the mark, the table kind, the eye that hides the HUD at this
// table, the turn button and the "Table settings" card. Every row and button of the card is
// there only when its handler is given.
import { ReactNode } from 'react';
import { Eye, EyeOff, RotateCcw, RotateCw, Settings2 } from 'lucide-react';
import { CloseButton } from '../hud/popup/CloseButton';
import { useT } from '../i18n';
import { siteName } from '../hud/sites';
import { tableSizeLabel } from '../hud/geometry';
import { HudTemplate, MAX_TEMPLATES } from '../hud/settings';
import { PANEL_SIZES } from '../hud/geometry';
import type { DragKey } from '../hud/settings';

export const CARD_WIDTH = 320;

export interface BarProps {
  waiting: boolean;
  tableSize: number;
  hidden: boolean;
  onHiddenChange: (hidden: boolean) => void;
  onTurn?: (steps: number) => void;
  onCardToggle: () => void;
}

export function TableBar(props: BarProps) {
  const t = useT();
  return (
    <div className="flex h-full items-center gap-1.5 whitespace-nowrap px-2 text-[12px] text-[#e9ebef]" data-bar="">
      <span role="img" aria-label="Tarvo HUD" className="font-bold tracking-tight text-[#59aaf8]">
        Tarvo HUD
      </span>
      {props.waiting ? (
        <span className="opacity-80">{t('HUD will start after your first hand')}</span>
      ) : (
        <>
          <span className="opacity-80">{tableSizeLabel(props.tableSize)}</span>
          <BarButton
            label={props.hidden ? t('Show the HUD at this table') : t('Hide the HUD at this table')}
            onClick={() => props.onHiddenChange(!props.hidden)}
          >
            {props.hidden ? <EyeOff size={14} aria-hidden /> : <Eye size={14} aria-hidden />}
          </BarButton>
          {props.onTurn && (
            <BarButton label={t('Turn the panels clockwise')} onClick={() => props.onTurn?.(1)}>
              <RotateCw size={14} aria-hidden />
            </BarButton>
          )}
          <BarButton label={t('Table settings')} onClick={props.onCardToggle}>
            <Settings2 size={14} aria-hidden />
          </BarButton>
        </>
      )}
    </div>
  );
}

function BarButton({ label, onClick, children }: { label: string; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      data-bar-button=""
      className="rounded p-0.5 opacity-80 hover:bg-white/10 hover:opacity-100"
      aria-label={label}
      title={label}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
    >
      {children}
    </button>
  );
}

export interface CardProps {
  site: string;
  tableSize: number;
  hidden: boolean;
  onHiddenChange: (hidden: boolean) => void;
  onClose: () => void;
  heroSeat: number | null;
  onTurn?: (steps: number) => void;
  templates?: HudTemplate[];
  activeTemplate?: string;
  onTemplateChange?: (id: string) => void;
  onTemplateSave?: () => void;
  panelSize: string;
  onPanelSizeChange?: (size: string) => void;
  dragKey: DragKey;
  onDragKeyChange?: (key: DragKey) => void;
  tableOnlyPositions: boolean;
  onTableOnlyPositionsChange?: (on: boolean) => void;
  onCustomizeHud?: () => void;
  hasPositions: boolean;
  onPanelsReset?: () => void;
  barKept: boolean;
  onBarBack?: () => void;
}

export function TableCard(props: CardProps) {
  const t = useT();
  const size = tableSizeLabel(props.tableSize);
  const templates = props.templates ?? [];
  return (
    <section
      role="dialog"
      aria-label={t('Table settings')}
      data-card=""
      className="w-80 rounded-lg border border-white/15 bg-[#1c1d22] p-3 text-[12px] text-[#e9ebef] shadow-xl"
    >
      <header className="mb-2 flex items-start justify-between">
        <div>
          <h2 className="text-sm font-semibold">{t('This table')}</h2>
          <p className="opacity-70">{[siteName(props.site), size].join(' · ')}</p>
        </div>
        <CloseButton onClick={props.onClose} />
      </header>
      <Row title={t('HUD')} detail={t('Panels over this table, until it closes')}>
        <Switch label={t('HUD')} on={!props.hidden} onChange={(on) => props.onHiddenChange(!on)} />
      </Row>
      {props.onTurn && (
        <Row title={t('Your seat')} detail={t('At every {{size}} table', { size })}>
          <button
            type="button"
            aria-label={t('Turn the panels anticlockwise')}
            title={t('Turn the panels anticlockwise')}
            onClick={() => props.onTurn?.(-1)}
          >
            <RotateCcw size={14} aria-hidden />
          </button>
          <span className="w-6 text-center tabular-nums">{props.heroSeat === null ? '–' : props.heroSeat + 1}</span>
          <button
            type="button"
            aria-label={t('Turn the panels clockwise')}
            title={t('Turn the panels clockwise')}
            onClick={() => props.onTurn?.(1)}
          >
            <RotateCw size={14} aria-hidden />
          </button>
        </Row>
      )}
      {props.onTemplateChange && (
        <Row title={t('HUD template')} detail={t('At this table alone')}>
          <div className="flex flex-wrap justify-end gap-1">
            {templates.map((template) => (
              <Choice key={template.id} on={template.id === props.activeTemplate} onClick={() => props.onTemplateChange?.(template.id)}>
                {template.name}
              </Choice>
            ))}
            {props.onTemplateSave && (
              <button
                type="button"
                className="rounded border border-white/20 px-1.5 py-0.5 disabled:opacity-40"
                disabled={templates.length >= MAX_TEMPLATES}
                title={templates.length >= MAX_TEMPLATES ? t('Three templates at most') : t('Save as template')}
                aria-label={t('Save as template')}
                onClick={props.onTemplateSave}
              >
                {templates.length === 0 ? t('Save as template') : '+'}
              </button>
            )}
          </div>
        </Row>
      )}
      {props.onPanelSizeChange && (
        <Row title={t('Panel size')} detail={t('Over every table')}>
          <div className="flex gap-0.5" role="radiogroup" aria-label={t('Panel size')}>
            {PANEL_SIZES.map((size) => (
              <Choice key={size} on={props.panelSize === size} onClick={() => props.onPanelSizeChange?.(size)}>
                {size.toUpperCase()}
              </Choice>
            ))}
          </div>
        </Row>
      )}
      {props.onDragKeyChange && (
        <Row title={t('Move panels with the mouse alone')}>
          <Switch
            label={t('Move panels with the mouse alone')}
            on={props.dragKey === 'none'}
            onChange={(on) => props.onDragKeyChange?.(on ? 'none' : 'control')}
          />
        </Row>
      )}
      {props.onTableOnlyPositionsChange && (
        <Row
          title={t('Remember panels location')}
          detail={t('Next time you open a {{size}} table, it will remember your current layout', { size })}
        >
          <Switch
            label={t('Remember panels location')}
            on={!props.tableOnlyPositions}
            onChange={(on) => props.onTableOnlyPositionsChange?.(!on)}
          />
        </Row>
      )}
      <footer className="mt-3 flex flex-wrap gap-1.5">
        {props.onCustomizeHud && (
          <FooterButton
            onClick={() => {
              props.onCustomizeHud?.();
              props.onClose();
            }}
          >
            {t('Customize the HUD')}
          </FooterButton>
        )}
        {props.onPanelsReset && (
          <FooterButton
            disabled={!props.hasPositions}
            onClick={() => {
              props.onPanelsReset?.();
              props.onClose();
            }}
          >
            {t('Put every panel back')}
          </FooterButton>
        )}
        {props.onBarBack && props.barKept && <FooterButton onClick={props.onBarBack}>{t('Put the bar back at the top')}</FooterButton>}
      </footer>
    </section>
  );
}

function Row({ title, detail, children }: { title: string; detail?: string; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-3 border-t border-white/10 py-1.5">
      <div className="min-w-0">
        <div className="font-medium">{title}</div>
        {detail && <div className="text-[11px] opacity-60">{detail}</div>}
      </div>
      <div className="flex shrink-0 items-center gap-1">{children}</div>
    </div>
  );
}

function Switch({ label, on, onChange }: { label: string; on: boolean; onChange: (on: boolean) => void }) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-label={label}
      className={`relative h-4 w-7 rounded-full transition-colors ${on ? 'bg-[#1b6ef3]' : 'bg-white/25'}`}
      onClick={() => onChange(!on)}
    >
      <span className={`absolute top-0.5 h-3 w-3 rounded-full bg-white transition-all ${on ? 'left-3.5' : 'left-0.5'}`} />
    </button>
  );
}

function Choice({ on, onClick, children }: { on: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      role="radio"
      aria-checked={on}
      className={`rounded px-1.5 py-0.5 ${on ? 'bg-[#1b6ef3] text-white' : 'bg-white/10'}`}
      onClick={onClick}
    >
      {children}
    </button>
  );
}

function FooterButton({ onClick, disabled, children }: { onClick: () => void; disabled?: boolean; children: ReactNode }) {
  return (
    <button
      type="button"
      className="rounded border border-white/20 px-2 py-1 hover:bg-white/10 disabled:opacity-40"
      disabled={disabled}
      onClick={onClick}
    >
      {children}
    </button>
  );
}
