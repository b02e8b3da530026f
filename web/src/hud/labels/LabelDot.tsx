// A player's label: a small filled circle in its colour, named by the label's shown name (in
// lists "Label: {{name}}").
import { useT } from '../../i18n';
import { LabelColor, labelName } from './labels';

export function LabelDot({ label, size = 'small', inList = false }: { label: LabelColor; size?: 'small' | 'medium'; inList?: boolean }) {
  const t = useT();
  const name = labelName(label, t);
  const px = size === 'small' ? 8 : 12;
  return (
    <span
      role="img"
      aria-label={inList ? t('Label: {{name}}', { name }) : name}
      title={name}
      data-label-dot={label.id}
      className="inline-block shrink-0 rounded-full"
      style={{ width: px, height: px, background: label.color, boxShadow: '0 0 0 1px rgba(0,0,0,0.25)' }}
    />
  );
}
