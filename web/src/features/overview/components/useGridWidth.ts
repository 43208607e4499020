// The grid container's measured width, held back while the sidebar animates so the cells do not
// reflow on every frame; the last width lands when the animation ends.
import { useContext, useEffect, useRef, useState, type RefObject } from "react";

import { AppShellContext } from "@/components/frame/AppShellState";

export const INITIAL_GRID_WIDTH = 800;

export function useGridWidth(container: RefObject<HTMLElement | null>): number {
  const animating = useContext(AppShellContext)?.sidebarAnimating ?? false;
  const [width, setWidth] = useState(INITIAL_GRID_WIDTH);
  const latest = useRef(INITIAL_GRID_WIDTH);
  const held = useRef(animating);
  held.current = animating;

  useEffect(() => {
    const element = container.current;
    if (!element || typeof ResizeObserver !== "function") return;
    const observer = new ResizeObserver(([entry]) => {
      if (!entry) return;
      latest.current = entry.contentRect.width;
      if (!held.current) setWidth(latest.current);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [container]);

  useEffect(() => {
    if (!animating) setWidth(latest.current);
  }, [animating]);

  return width;
}
