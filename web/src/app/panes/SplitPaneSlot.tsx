// The place of one pane in a project's split: its share of the widened host comes from the
// fraction property, so moving the divider re-renders no pane. The unfocused side is veiled and
// a press anywhere in it focuses it before the page under the pointer gets the press. Outside a
// split the slot is a box over the whole host that lets the pointer through to its pane: a slot
// switched to `display: contents` in place left WebKit painting nothing of the pane it held
// until the window was resized.
import type { ReactNode } from "react";

import type { SplitSide } from "../tabs/model/state";

export const DIVIDER_WIDTH = 6;
const SPAN = `(100% + 2 * var(--grid-margin) - ${DIVIDER_WIDTH}px)`;

export interface SplitPaneSlotProps {
  paneKey: string;
  side: SplitSide | null;
  focused: boolean;
  gutter: boolean;
  onFocus?: () => void;
  children: ReactNode;
}

export function SplitPaneSlot({ paneKey, side, focused, gutter, onFocus, children }: SplitPaneSlotProps) {
  if (side === null) return <div style={{ position: "absolute", inset: 0, pointerEvents: "none" }}>{children}</div>;
  const left = side === "left";
  return (
    <div
      data-testid={`split-pane-${side}`}
      data-pane-slot={paneKey}
      data-focused={focused ? "1" : "0"}
      data-gutter={gutter ? "1" : "0"}
      onPointerDownCapture={onFocus}
      style={{
        position: "absolute",
        top: 0,
        bottom: 0,
        [left ? "left" : "right"]: "calc(-1 * var(--grid-margin))",
        width: left ? `calc(${SPAN} * var(--rk-split-fraction, 0.5))` : `calc(${SPAN} * (1 - var(--rk-split-fraction, 0.5)))`,
        overflow: "hidden",
        boxSizing: "border-box",
        isolation: "isolate",
        [left ? "paddingLeft" : "paddingRight"]: gutter ? "var(--grid-margin)" : 0,
      }}
    >
      {children}
      {focused ? null : (
        <div
          data-testid={`split-pane-veil-${side}`}
          aria-hidden
          style={{
            position: "absolute",
            inset: 0,
            zIndex: 2147483647,
            pointerEvents: "none",
            background: "hsl(var(--background) / 0.3)",
            boxShadow: "inset 0 0 0 1px var(--border-sub)",
          }}
        />
      )}
    </div>
  );
}
