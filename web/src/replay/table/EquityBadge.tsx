// A player's equity badge beside the plate: the share as a whole percent and, with an EV, the EV
// in big blinds; the leading player's badge is marked.
import type { CSSProperties } from 'react';
import { useT } from '../../i18n';
import type { SeatEquity } from './ReplayTable';
import { sharePercent } from './seats';

export function EquityBadge(props: { player: string; equity: SeatEquity; bigBlind: number; leading: boolean; style: CSSProperties }) {
  const t = useT();
  const percent = `${sharePercent(props.equity.share)}%`;
  const ev = props.equity.ev !== null && props.bigBlind > 0 ? Math.round(props.equity.ev / props.bigBlind) : null;
  const evText = ev === null ? null : `${ev > 0 ? '+' : ''}${ev} bb`;
  return (
    <div
      className={`absolute z-[6] flex flex-col items-center whitespace-nowrap rounded-md px-1.5 py-0.5 text-xs font-bold leading-tight shadow ${
        props.leading ? 'bg-emerald-500 text-white' : 'bg-black/70 text-white'
      }`}
      style={props.style}
      role="img"
      aria-label={
        evText === null
          ? t("{{player}}'s equity {{equity}}", { player: props.player, equity: percent })
          : t("{{player}}'s equity {{equity}}, EV {{ev}}", { player: props.player, equity: percent, ev: evText })
      }
      title={t(
        'EV: the share of the pot this equity is worth, less what the player put in, had the board been dealt out now. Before rake.',
      )}
      data-equity={percent}
      data-leading={props.leading ? '' : undefined}
    >
      <span className="text-sm">{percent}</span>
      {evText !== null && <span className="font-semibold opacity-90">EV {evText}</span>}
    </div>
  );
}
