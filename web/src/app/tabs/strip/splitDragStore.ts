// The one tab drag of the window, outside the component tree: a pointer move re-renders only what
// subscribes (the overlay, the ghost and the dragged tab's slot), never the whole strip.
import { useSyncExternalStore } from "react";

import type { DropSide, Point, Rect } from "./splitDrop";

export interface SplitDragState {
  active: boolean;
  tabKey: string | null;
  sourceGroupId: string | null;
  label: string;
  pointer: Point | null;
  grabOffset: Point;
  size: { width: number; height: number };
  region: Rect | null;
  side: DropSide | null;
  outsideStrip: boolean;
  refusal: string | null;
  ratio: number;
  splitOpen: boolean;
  cancelled: boolean;
  /** Pointer speed over the last two moves, in px per ms. */
  speed: number;
  /** A released tab's ghost flying into the zone it was dropped on. */
  flight: SplitFlight | null;
}

export interface SplitFlight {
  side: DropSide;
  from: Point;
  to: Point;
  duration: number;
}

export const IDLE_SPLIT_DRAG: SplitDragState = {
  active: false,
  tabKey: null,
  sourceGroupId: null,
  label: "",
  pointer: null,
  grabOffset: { x: 0, y: 0 },
  size: { width: 0, height: 0 },
  region: null,
  side: null,
  outsideStrip: false,
  refusal: null,
  ratio: 0.5,
  splitOpen: false,
  cancelled: false,
  speed: 0,
  flight: null,
};

let current = IDLE_SPLIT_DRAG;
const listeners = new Set<() => void>();

export const splitDragStore = {
  get(): SplitDragState {
    return current;
  },
  set(next: SplitDragState): void {
    if (next === current) return;
    current = next;
    for (const listener of [...listeners]) listener();
  },
  subscribe(listener: () => void): () => void {
    listeners.add(listener);
    return () => {
      listeners.delete(listener);
    };
  },
};

export function useSplitDrag(): SplitDragState {
  return useSyncExternalStore(splitDragStore.subscribe, splitDragStore.get, () => IDLE_SPLIT_DRAG);
}
