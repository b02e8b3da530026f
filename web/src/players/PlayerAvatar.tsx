// A player's round badge: their initials on one of the eight player colours, the text 0.36
// times the badge; a label dot at its corner when one is given.
import { ReactNode } from 'react';
import { PLAYER_COLORS } from '../replay/playerLooks';
import { avatarColorIndex, avatarInitials } from './avatar';

export function PlayerAvatar({ name, size = 28, corner }: { name: string; size?: number; corner?: ReactNode }) {
  const color = PLAYER_COLORS[avatarColorIndex(name) - 1];
  return (
    <span className="relative inline-flex shrink-0" style={{ width: size, height: size }} data-avatar={avatarInitials(name)}>
      <span
        aria-hidden
        className="flex h-full w-full items-center justify-center rounded-full font-semibold text-white"
        style={{ background: color, fontSize: size * 0.36, lineHeight: 1 }}
      >
        {avatarInitials(name)}
      </span>
      {corner && <span className="absolute -bottom-0.5 -right-0.5 flex rounded-full bg-surface p-0.5">{corner}</span>}
    </span>
  );
}
