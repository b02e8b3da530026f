// The cards box of the hand filter bar: what the hero held, as typed. A text that is not one
// rank, two ranks, or two ranks with S or O marks the box; it is sent as typed all the same.
import { useT } from '../../i18n';
import { cardsTextValid } from './filterRules';

export function CardsBox({ value, onChange }: { value: string; onChange: (text: string) => void }) {
  const t = useT();
  const valid = cardsTextValid(value);
  return (
    <input
      type="text"
      value={value}
      onChange={(event) => onChange(event.target.value)}
      placeholder={t('Cards: AKs, QQ, A')}
      title={t('What you held: AK, AKs, AKo, QQ, or a rank alone, A. Ten is T.')}
      aria-label={t('Cards: AKs, QQ, A')}
      aria-invalid={!valid}
      spellCheck={false}
      autoComplete="off"
      className={`h-8 w-40 rounded-full border bg-raised px-3 text-sm outline-none focus:border-accent ${
        valid ? 'border-line' : 'border-negative text-negative'
      }`}
      data-cards-box
    />
  );
}
