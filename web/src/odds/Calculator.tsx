// One mounted calculator: the cards on the table given by the page, counted behind them, the
// drags and clicks that change them, drawn in the layout of the design chosen.
import { useCallback, useMemo } from 'react';
import type { TableTheme } from '../table';
import type { CalculatorView } from './calculatorView';
import { CasinoOdds } from './CasinoOdds';
import { ClassicOdds } from './ClassicOdds';
import { snapshotOf } from './oddsCount';
import { DragCopy } from './OddsPieces';
import { oddsDesign, type OddsDesignId } from './oddsSettings';
import { classicStatus, tableStatus } from './oddsStatus';
import { clickPlace, pickCard, resetCards, streetOf, usedCards, type OddsTable, type Place } from './oddsTable';
import type { PracticeSpot } from './practice/practiceRecords';
import { ThemedOdds } from './ThemedOdds';
import { useCardDrag } from './useCardDrag';
import { useCountedOdds } from './useCountedOdds';

type Translate = (key: string, values?: Record<string, unknown>) => string;

export function Calculator({
  design,
  table,
  onTable,
  onSave,
  theme,
  locale,
  t,
}: {
  design: OddsDesignId;
  table: OddsTable;
  onTable: (next: OddsTable) => void;
  // "Save hand" pressed with the spot offered.
  onSave: (spot: PracticeSpot) => void;
  theme: TableTheme;
  locale: string;
  t: Translate;
}) {
  const snapshot = useMemo(() => snapshotOf(table), [table]);
  const { shown, fresh } = useCountedOdds(snapshot);
  const { drag, press } = useCardDrag(table, onTable);
  const onPlace = useCallback((place: Place) => onTable(clickPlace(table, place)), [table, onTable]);
  const onPick = useCallback((card: string) => onTable(pickCard(table, card)), [table, onTable]);
  const status = { playing: snapshot.playing.length, boardCount: snapshot.board.length, fresh };
  const spot = fresh?.spot ?? null;
  const view: CalculatorView = {
    table,
    used: usedCards(table),
    street: streetOf(snapshot.board.length),
    shown,
    classicStatus: classicStatus(status, locale, t),
    tableStatus: tableStatus(status, locale, t),
    drag,
    handlers: { onPlace, onPress: press },
    onPick,
    theme,
    locale,
    buttons: {
      canSave: spot !== null,
      onSave: () => spot && onSave(spot),
      onReset: () => onTable(resetCards()),
    },
  };
  const chosen = oddsDesign(design);
  return (
    <div data-odds-calculator={chosen.id} data-counted={fresh ? fresh.deals : undefined}>
      {chosen.family === 'classic' ? (
        <ClassicOdds view={view} />
      ) : chosen.family === 'casino' ? (
        <CasinoOdds view={view} />
      ) : (
        <ThemedOdds view={view} name={chosen.id as Exclude<OddsDesignId, 'default' | 'casino'>} />
      )}
      <DragCopy drag={drag} />
    </div>
  );
}
