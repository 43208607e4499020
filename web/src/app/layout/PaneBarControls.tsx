// The bar controls of one pane: its page sets them as it would the frame's, and they reach the
// frame only while the pane is the active one.
import { useEffect, type ReactNode } from "react";

import {
  BAR_SLOTS,
  BarControlsProvider,
  barSetterList,
  copyBar,
  resetBar,
  useBarControls,
  type BarControls,
} from "@/components/frame/BarControls";

function MirrorIntoFrame({ active, frame }: { active: boolean; frame: BarControls }) {
  const pane = useBarControls();
  const paneSlots = BAR_SLOTS.map((slot) => pane[slot]);
  const frameSetters = barSetterList(frame);

  // Every change of one of the pane's slots copies them all into the frame. The effects depend on
  // the slots and on the frame's setters, not on the two objects, which change with any slot.
  useEffect(() => {
    if (!active) return;
    copyBar(pane, frame);
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the slots and setters form a fixed list, spread so that each is a dependency
  }, [active, ...paneSlots, ...frameSetters]);

  // Resets run before the next active pane copies its own in (effect clean-ups come first), so a
  // switch of panes in one update never leaves the frame empty; an inactive pane resets nothing.
  useEffect(() => {
    if (!active) return;
    return () => resetBar(frame);
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the setters form a fixed list, spread so that each is a dependency
  }, [active, ...frameSetters]);

  return null;
}

export function PaneBarControls({ active, children }: { active: boolean; children: ReactNode }) {
  const frame = useBarControls();
  return (
    <BarControlsProvider>
      <MirrorIntoFrame active={active} frame={frame} />
      {children}
    </BarControlsProvider>
  );
}
