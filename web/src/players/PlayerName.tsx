// A player as lists show them: the label dot (when a label is given), the avatar, the name as
// text and the "You" badge for one of the user's screen names.
import { LabelDot, type LabelColor } from '../hud/labels';
import { useT } from '../i18n';
import { PlayerAvatar } from './PlayerAvatar';

export function YouBadge() {
  const t = useT();
  return <span className="shrink-0 rounded bg-accent/15 px-1.5 py-0.5 text-[11px] font-semibold text-accent">{t('You')}</span>;
}

export function PlayerName({
  name,
  label,
  you,
  avatarSize = 26,
}: {
  name: string;
  label: LabelColor | null;
  you: boolean;
  avatarSize?: number;
}) {
  return (
    <span className="flex min-w-0 items-center gap-2">
      {label && <LabelDot label={label} inList />}
      <PlayerAvatar name={name} size={avatarSize} />
      <span className="truncate font-medium group-hover:underline" data-player-name="">
        {name}
      </span>
      {you && <YouBadge />}
    </span>
  );
}
