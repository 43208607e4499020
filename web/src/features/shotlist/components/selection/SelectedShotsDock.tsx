// The selection's bar, drawn from the selection store by itself: selecting shots draws the bar
// and the rows concerned, not the page around them.
import { useContext, useMemo } from "react";

import type { Shot } from "../../data/shotlistRows";
import { selectAllStep, type ShownScene } from "../../model/shotSelection";
import { BulkSelectionDock } from "../BulkSelectionDock";
import { ShotSelectionContext, useShotSelection } from "./shotSelectionStore";

export type ShotStatusChoice = "planned" | "in-progress" | "completed";

export function SelectedShotsDock({
  shownShots,
  shownScenes,
  busy,
  onSetStatus,
  onAskDelete,
}: {
  /** The shown shots in display order; actions take the selected ones in this order. */
  shownShots: readonly Shot[];
  shownScenes: readonly ShownScene[];
  busy: boolean;
  onSetStatus: (shots: Shot[], status: ShotStatusChoice) => void;
  onAskDelete: (shots: Shot[]) => void;
}) {
  const store = useContext(ShotSelectionContext);
  const selected = useShotSelection(store);
  const chosen = useMemo(() => shownShots.filter((shot) => selected.has(shot.id)), [shownShots, selected]);
  const grown = useMemo(() => (selected.size > 0 ? selectAllStep(shownScenes, selected) : selected), [shownScenes, selected]);
  if (chosen.length === 0) return null;
  return (
    <BulkSelectionDock
      count={chosen.length}
      selectAllCount={grown.size}
      onSelectAll={() => store.set(grown)}
      busy={busy}
      onSetStatus={(status) => onSetStatus(chosen, status)}
      onDelete={() => onAskDelete(chosen)}
      onClear={() => store.set(new Set())}
    />
  );
}
