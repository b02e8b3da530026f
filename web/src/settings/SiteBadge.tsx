// A poker site's badge: two letters on the site's colour.
const BADGES: Record<string, { letters: string; color: string }> = {
  pokerstars: { letters: 'PS', color: '#c8102e' },
  winamax: { letters: 'WM', color: '#1d1d1b' },
  partypoker: { letters: 'PP', color: '#f26522' },
  ggpoker: { letters: 'GG', color: '#b8860b' },
};

export function SiteBadge({ site }: { site: string }) {
  const badge = BADGES[site] ?? { letters: site.slice(0, 2).toUpperCase(), color: '#6b7280' };
  return (
    <span
      aria-hidden
      className="inline-flex h-6 w-8 shrink-0 items-center justify-center rounded text-[11px] font-bold text-white"
      style={{ background: badge.color }}
    >
      {badge.letters}
    </span>
  );
}
