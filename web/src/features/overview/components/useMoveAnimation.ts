// Cells glide to their new places when the grid changes: the places are recorded before the
// change and, once the cells have moved, each is shifted back and animated to where it now is.
import { useCallback, useLayoutEffect, useRef, type RefObject } from "react";

export const MOVE_DURATION_MS = 220;
export const MOVE_EASING = "cubic-bezier(0.2, 0, 0, 1)";

export function useMoveAnimation(
  container: RefObject<HTMLElement | null>,
  layoutKey: string,
  reducedMotion: boolean,
): (skipId?: string) => void {
  const recorded = useRef<Map<string, DOMRect> | null>(null);

  const record = useCallback(
    (skipId?: string) => {
      const root = container.current;
      if (!root || reducedMotion) return;
      const places = new Map<string, DOMRect>();
      for (const cell of root.querySelectorAll<HTMLElement>("[data-cell-id]")) {
        const id = cell.dataset.cellId;
        if (id && id !== skipId) places.set(id, cell.getBoundingClientRect());
      }
      recorded.current = places;
    },
    [container, reducedMotion],
  );

  useLayoutEffect(() => {
    const places = recorded.current;
    const root = container.current;
    recorded.current = null;
    if (!places || !root) return;
    for (const cell of root.querySelectorAll<HTMLElement>("[data-cell-id]")) {
      const before = places.get(cell.dataset.cellId ?? "");
      if (!before) continue;
      const now = cell.getBoundingClientRect();
      const dx = before.left - now.left;
      const dy = before.top - now.top;
      if (Math.abs(dx) < 1 && Math.abs(dy) < 1) continue;
      cell.style.transition = "none";
      cell.style.transform = `translate(${dx}px, ${dy}px)`;
      void cell.offsetWidth;
      cell.style.transition = `transform ${MOVE_DURATION_MS}ms ${MOVE_EASING}`;
      cell.style.transform = "";
      cell.addEventListener("transitionend", () => (cell.style.transition = ""), { once: true });
    }
  }, [container, layoutKey]);

  return record;
}
