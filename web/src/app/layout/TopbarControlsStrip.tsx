// The page's top-bar controls in a strip that gives way when the window is narrow: it shrinks with
// the bar and scrolls sideways, with a step button at each edge that still hides controls, so no
// control ends up out of reach beyond the bar's edge.
import { useRef, type ReactNode, type WheelEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { useHorizontalOverflow } from "@/components/table/unified/useHorizontalOverflow";

const STEP_BUTTON_WIDTH = 20;
const STRIP_GAP = 2;
// An overflowing strip keeps its step buttons and room for about one control between them.
export const OVERFLOWING_STRIP_MIN_WIDTH = 2 * (STEP_BUTTON_WIDTH + STRIP_GAP) + 40;

const STEP_BUTTON_CLASS =
  "inline-flex shrink-0 items-center justify-center text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]";

/**
 * `leaveRoom` is the width the strip's neighbours in its cell keep: the strip takes the rest of the
 * cell before they shrink, and gives way itself only once they are down to that.
 */
export function TopbarControlsStrip({ children, leaveRoom = 0 }: { children: ReactNode; leaveRoom?: number }) {
  const strip = useRef<HTMLDivElement>(null);
  const { overflow, step } = useHorizontalOverflow(strip);

  // A plain wheel turn over an overflowing strip moves it sideways.
  const onWheel = (event: WheelEvent<HTMLDivElement>) => {
    const element = strip.current;
    if (!element || !overflow.overflows || Math.abs(event.deltaX) >= Math.abs(event.deltaY)) return;
    element.scrollLeft += event.deltaY;
  };

  return (
    <div
      className="flex shrink-0 items-center"
      style={{
        gap: STRIP_GAP,
        maxWidth: `calc(100% - ${leaveRoom}px)`,
        minWidth: overflow.overflows ? OVERFLOWING_STRIP_MIN_WIDTH : 0,
      }}
    >
      {overflow.canScrollLeft ? (
        <button
          type="button"
          aria-label="Scroll toolbar left"
          onClick={() => step(-1)}
          className={STEP_BUTTON_CLASS}
          style={{ width: STEP_BUTTON_WIDTH, height: 28, borderRadius: "var(--radius-sm)" }}
        >
          <Icon name="chevron-left" size="sm" />
        </button>
      ) : null}
      <div
        ref={strip}
        data-role="appbar-controls"
        onWheel={onWheel}
        className="flex min-w-0 items-center overflow-x-auto"
        style={{ gap: 6, color: "var(--text-sec)", fontSize: 14, scrollbarWidth: "none" }}
      >
        {/* A toolbar that folds its controls into a menu gives way with the strip; other controls
            keep their width and the strip scrolls over them. */}
        <div className="flex min-w-0 items-center" style={{ gap: 6 }}>
          {children}
        </div>
      </div>
      {overflow.canScrollRight ? (
        <button
          type="button"
          aria-label="Scroll toolbar right"
          onClick={() => step(1)}
          className={STEP_BUTTON_CLASS}
          style={{ width: STEP_BUTTON_WIDTH, height: 28, borderRadius: "var(--radius-sm)" }}
        >
          <Icon name="chevron-right" size="sm" />
        </button>
      ) : null}
    </div>
  );
}
