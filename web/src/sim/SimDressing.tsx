// The dressing over the PokerStars picture: every piece at its place in the picture's pixels,
// the whole scaled with the table area. It takes no input, hides from assistive technology
// and cannot be selected.
import type { CSSProperties } from 'react';
import {
  ACTION_BAR,
  ACTION_BOX,
  ACTION_WIDTH,
  ACTIONS,
  BET_AMOUNT,
  BET_PRESETS,
  DEALER,
  DESIGN_HEIGHT,
  DESIGN_WIDTH,
  HAND_STRENGTH,
  PLATE_LINE_GAP,
  PLATE_RISE,
  PLATES,
  POT,
  SITTING_OUT,
} from './dressing';

const centredAt = (x: number, y: number): CSSProperties => ({
  position: 'absolute',
  left: x,
  top: y,
  transform: 'translate(-50%, -50%)',
  whiteSpace: 'nowrap',
  lineHeight: 1,
});

export function SimDressing({ scale }: { scale: number }) {
  return (
    <div
      data-sim-dressing=""
      aria-hidden="true"
      className="pointer-events-none select-none"
      style={{
        position: 'absolute',
        left: 0,
        top: 0,
        width: DESIGN_WIDTH,
        height: DESIGN_HEIGHT,
        transform: `scale(${scale})`,
        transformOrigin: '0 0',
        color: '#fff',
        fontFamily: 'Arial, Helvetica, sans-serif',
      }}
    >
      {PLATES.map((plate) => (
        <div
          key={plate.name}
          data-sim-plate={plate.name}
          style={{
            position: 'absolute',
            left: plate.left,
            width: plate.right - plate.left,
            top: plate.top - PLATE_RISE,
            display: 'flex',
            flexDirection: 'column',
            alignItems: 'center',
            gap: PLATE_LINE_GAP,
            lineHeight: 1,
            whiteSpace: 'nowrap',
          }}
        >
          <span style={{ fontSize: 15, fontWeight: plate.hero ? 700 : 400, color: plate.hero ? '#fff' : 'rgba(255,255,255,0.8)' }}>
            {plate.name}
          </span>
          {plate.under === SITTING_OUT ? (
            <span style={{ fontSize: 17, color: 'rgba(255,255,255,0.55)' }}>{plate.under}</span>
          ) : (
            <span style={{ fontSize: 16 }}>{plate.under}</span>
          )}
        </div>
      ))}
      <span
        data-sim-pot=""
        style={{ ...centredAt(POT.x, POT.y), fontSize: POT.size, background: 'rgba(0,0,0,0.55)', padding: '3px 10px', borderRadius: 9999 }}
      >
        {POT.text}
      </span>
      <span
        data-sim-dealer=""
        style={{
          ...centredAt(DEALER.x, DEALER.y),
          width: DEALER.disc,
          height: DEALER.disc,
          borderRadius: '50%',
          background: '#fff',
          color: '#000',
          fontSize: DEALER.size,
          fontWeight: 700,
          display: 'flex',
          alignItems: 'center',
          justifyContent: 'center',
          boxShadow: '0 1px 3px rgba(0,0,0,0.6)',
        }}
      >
        {DEALER.text}
      </span>
      <span
        style={{
          position: 'absolute',
          left: HAND_STRENGTH.left,
          top: HAND_STRENGTH.top,
          fontSize: HAND_STRENGTH.size,
          color: 'rgba(255,255,255,0.85)',
          whiteSpace: 'nowrap',
          lineHeight: 1,
        }}
      >
        {HAND_STRENGTH.text}
      </span>
      {BET_PRESETS.labels.map((label, i) => (
        <span key={label} style={{ ...centredAt(BET_PRESETS.xs[i], BET_PRESETS.y), fontSize: BET_PRESETS.size }}>
          {label}
        </span>
      ))}
      <span style={{ ...centredAt(BET_AMOUNT.x, BET_AMOUNT.y), fontSize: BET_AMOUNT.size }}>{BET_AMOUNT.text}</span>
      <div
        style={{
          position: 'absolute',
          left: ACTION_BAR.left,
          top: ACTION_BAR.top,
          width: DESIGN_WIDTH - ACTION_BAR.left,
          height: ACTION_BAR.height,
          background: 'rgb(24,24,32)',
        }}
      />
      {ACTIONS.map((action, i) => (
        <div
          key={action.label}
          data-sim-action={action.label}
          style={{
            position: 'absolute',
            left: ACTION_BOX.left + i * (ACTION_WIDTH + ACTION_BOX.gap),
            top: ACTION_BOX.top,
            width: ACTION_WIDTH,
            height: ACTION_BOX.bottom - ACTION_BOX.top,
            borderRadius: ACTION_BOX.radius,
            background: 'linear-gradient(to bottom, #e0473d, #8e1812)',
            fontSize: ACTION_BOX.size,
            lineHeight: 1.1,
            display: 'flex',
            flexDirection: 'column',
            alignItems: 'center',
            justifyContent: 'center',
            whiteSpace: 'nowrap',
          }}
        >
          <span>{action.label}</span>
          {action.amount && <span>{action.amount}</span>}
        </div>
      ))}
    </div>
  );
}
