// While a tab is dragged along the strip, the groups row scrolls when the pointer nears either end.
import { useEffect, type RefObject } from "react";

import { splitDragStore } from "./splitDragStore";
import { STRIP_HEIGHT } from "./tabLook";

const EDGE_ZONE = 48;
const STEP = 14;

export function edgeScrollStep(pointer: { x: number; y: number }, row: { left: number; right: number }): number {
  if (pointer.y >= STRIP_HEIGHT || pointer.x < row.left || pointer.x > row.right) return 0;
  if (pointer.x < row.left + EDGE_ZONE) return -STEP;
  if (pointer.x > row.right - EDGE_ZONE) return STEP;
  return 0;
}

export function useEdgeAutoScroll(row: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    let frame: number | null = null;
    const tick = () => {
      const { active, pointer } = splitDragStore.get();
      const element = row.current;
      if (!active || !element) {
        frame = null;
        return;
      }
      if (pointer) element.scrollLeft += edgeScrollStep(pointer, element.getBoundingClientRect());
      frame = requestAnimationFrame(tick);
    };
    const stop = splitDragStore.subscribe(() => {
      if (frame === null && splitDragStore.get().active) frame = requestAnimationFrame(tick);
    });
    return () => {
      stop();
      if (frame !== null) cancelAnimationFrame(frame);
    };
  }, [row]);
}
