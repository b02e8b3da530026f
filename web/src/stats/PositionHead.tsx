// The head of a position column: its short name, a button that opens the Hands page on that
// position's hands when the page offers it.
import { useT } from '../i18n';
import { POSITION_NAMES, POSITION_SHORT, PositionGroup } from './positions';

export function PositionHead({ group, onShow }: { group: PositionGroup; onShow?: (group: PositionGroup) => void }) {
  const t = useT();
  const short = POSITION_SHORT[group];
  return (
    <th scope="col" className="px-2 py-2 text-center font-semibold" data-position-head={group}>
      {onShow ? (
        <button
          type="button"
          className="rounded px-1 text-accent hover:underline"
          title={t('{{position}}: show these hands', { position: t(POSITION_NAMES[group]) })}
          onClick={() => onShow(group)}
        >
          {short}
        </button>
      ) : (
        short
      )}
    </th>
  );
}
