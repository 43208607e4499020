// How a pane's drawers fit its width: side by side with the content while at least 360 px are
// left to it, else floating over it, where two open drawers would cover each other, so only the
// one opened last shows.
import type { DrawerSideName } from "@/components/frame/PageDrawers";

export const MIN_CONTENT_WIDTH = 360;
export const DRAWER_GUTTER = 8;
/** What a drawer leaves of its pane at the least: room for the edge toggles and a gutter. */
export const DRAWER_WIDTH_RESERVE = 96 + DRAWER_GUTTER;

export interface PaneDrawerSide {
  /** Open, or permanent. */
  shown: boolean;
  width: number;
}

export interface PaneDrawerPlan {
  mode: "overlay" | "flow";
  suppressed: DrawerSideName | null;
  /** The widest a drawer is drawn; none before the pane is measured. */
  cap: number | undefined;
}

export function planPaneDrawers(
  hostWidth: number,
  sides: { left?: PaneDrawerSide; right?: PaneDrawerSide },
  lastOpened: DrawerSideName | null,
): PaneDrawerPlan {
  // An unmeasured pane (hidden, or not laid out yet) keeps its drawers in the flow.
  if (hostWidth <= 0) return { mode: "flow", suppressed: null, cap: undefined };
  const cap = Math.max(0, hostWidth - DRAWER_WIDTH_RESERVE);
  const taken = [sides.left, sides.right].reduce((sum, side) => (side?.shown ? sum + Math.min(side.width, cap) + DRAWER_GUTTER : sum), 0);
  if (hostWidth - taken >= MIN_CONTENT_WIDTH) return { mode: "flow", suppressed: null, cap };
  const both = sides.left?.shown === true && sides.right?.shown === true;
  return { mode: "overlay", suppressed: both ? (lastOpened === "left" ? "right" : "left") : null, cap };
}
