// A fade over the edges of a scrolling element, shown only at the edges that have more content
// beyond them. Measures at most once per animation frame and re-renders only when an edge flips.
import { useCallback, useEffect, useState, type CSSProperties } from "react";

export interface ScrollMetrics {
  scrollTop: number;
  scrollHeight: number;
  clientHeight: number;
}

export interface ScrollFadeFlags {
  showTop: boolean;
  showBottom: boolean;
}

// A pixel or two of slack, so sub-pixel layouts do not flicker a fade at the very end.
export function scrollFadeFlags({ scrollTop, scrollHeight, clientHeight }: ScrollMetrics): ScrollFadeFlags {
  const overflows = scrollHeight > clientHeight + 1;
  return {
    showTop: overflows && scrollTop > 2,
    showBottom: overflows && scrollTop + clientHeight < scrollHeight - 2,
  };
}

export function scrollFadeMask({ showTop, showBottom }: ScrollFadeFlags, edgePx: number): CSSProperties | undefined {
  if (!showTop && !showBottom) return undefined;
  const top = showTop ? `transparent 0, #000 ${edgePx}px` : "#000 0";
  const bottom = showBottom ? `#000 calc(100% - ${edgePx}px), transparent 100%` : "#000 100%";
  const mask = `linear-gradient(to bottom, ${top}, ${bottom})`;
  return { maskImage: mask, WebkitMaskImage: mask };
}

export interface ScrollFade<T extends HTMLElement> extends ScrollFadeFlags {
  ref: (element: T | null) => void;
  style: CSSProperties | undefined;
}

const NO_FADE: ScrollFadeFlags = { showTop: false, showBottom: false };

export function useScrollFade<T extends HTMLElement = HTMLDivElement>(edgePx = 24): ScrollFade<T> {
  const [element, setElement] = useState<T | null>(null);
  const [flags, setFlags] = useState<ScrollFadeFlags>(NO_FADE);
  const ref = useCallback((node: T | null) => setElement(node), []);

  useEffect(() => {
    if (!element) return;
    let frame = 0;
    const measure = () => {
      frame = 0;
      const next = scrollFadeFlags(element);
      setFlags((prev) => (prev.showTop === next.showTop && prev.showBottom === next.showBottom ? prev : next));
    };
    const schedule = () => {
      if (frame === 0) frame = requestAnimationFrame(measure);
    };
    measure();
    element.addEventListener("scroll", schedule, { passive: true });
    const resizes = typeof ResizeObserver === "function" ? new ResizeObserver(schedule) : null;
    resizes?.observe(element);
    const mutations = new MutationObserver(schedule);
    mutations.observe(element, { childList: true, subtree: true, characterData: true });
    return () => {
      if (frame !== 0) cancelAnimationFrame(frame);
      element.removeEventListener("scroll", schedule);
      resizes?.disconnect();
      mutations.disconnect();
    };
  }, [element]);

  return { ref, style: scrollFadeMask(flags, edgePx), ...flags };
}
