// Where a popover fixed to the viewport sits under its trigger (above it when the room below is
// short), following scrolling and resizing.
import { useLayoutEffect, useState, type RefObject } from "react";

const GAP_PX = 4;
const MIN_ROOM_BELOW_PX = 216;
const MIN_WIDTH_PX = 160;

export interface FloatingPlacement {
  top?: number;
  bottom?: number;
  left: number;
  width: number;
}

export function placeUnder(rect: DOMRect, viewportHeight: number): FloatingPlacement {
  const below = viewportHeight - rect.bottom;
  const width = Math.max(rect.width, MIN_WIDTH_PX);
  if (below < MIN_ROOM_BELOW_PX && rect.top > below) return { bottom: viewportHeight - rect.top + GAP_PX, left: rect.left, width };
  return { top: rect.bottom + GAP_PX, left: rect.left, width };
}

export function useFloatingPlacement(anchor: RefObject<HTMLElement | null>, active: boolean): FloatingPlacement | null {
  const [placement, setPlacement] = useState<FloatingPlacement | null>(null);
  useLayoutEffect(() => {
    if (!active) return;
    const update = () => {
      if (anchor.current) setPlacement(placeUnder(anchor.current.getBoundingClientRect(), window.innerHeight));
    };
    update();
    window.addEventListener("scroll", update, true);
    window.addEventListener("resize", update);
    return () => {
      window.removeEventListener("scroll", update, true);
      window.removeEventListener("resize", update);
    };
  }, [anchor, active]);
  return active ? placement : null;
}
