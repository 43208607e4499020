// The measured size of a widget's body, with the compact and tiny thresholds its layouts switch
// on. While the sidebar animates a new size is held back and applied when the animation ends.
import { useContext, useEffect, useState } from "react";

import { AppShellContext } from "@/components/frame/AppShellState";

interface Size {
  width: number;
  height: number;
}

export function useElementSize<T extends HTMLElement>() {
  const [element, setElement] = useState<T | null>(null);
  const animating = useContext(AppShellContext)?.sidebarAnimating ?? false;
  const [measured, setMeasured] = useState<Size>({ width: 0, height: 0 });
  const [shown, setShown] = useState<Size>({ width: 0, height: 0 });

  useEffect(() => {
    if (!animating) setShown((old) => (old.width === measured.width && old.height === measured.height ? old : measured));
  }, [animating, measured]);

  useEffect(() => {
    if (!element) return;
    const measure = () => {
      const rect = element.getBoundingClientRect();
      const next = { width: Math.round(rect.width), height: Math.round(rect.height) };
      setMeasured((old) => (old.width === next.width && old.height === next.height ? old : next));
    };
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [element]);

  return { ref: setElement, ...shown };
}

export function useContainerWidth<T extends HTMLElement = HTMLDivElement>(upper = 320, lower = 260) {
  const { ref, width } = useElementSize<T>();
  return { ref, width, isCompact: width > lower && width <= upper, isTiny: width > 0 && width <= lower };
}
