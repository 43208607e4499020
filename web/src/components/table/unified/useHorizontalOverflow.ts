// Follows whether a scroll area overflows sideways and which way it can still scroll: measured
// again as the area scrolls, when it or one of its children changes size and when its children
// change, so step buttons and edge fades appear exactly while there is something to scroll to.
import { useCallback, useEffect, useState, type RefObject } from "react";

import { measureHorizontalScroll, NO_HORIZONTAL_OVERFLOW, sameHorizontalScroll, scrollStepPx } from "./horizontalScroll";

export function useHorizontalOverflow(area: RefObject<HTMLElement | null>) {
  const [overflow, setOverflow] = useState(NO_HORIZONTAL_OVERFLOW);

  const measure = useCallback(() => {
    const element = area.current;
    if (!element) return;
    const next = measureHorizontalScroll(element);
    setOverflow((current) => (sameHorizontalScroll(current, next) ? current : next));
  }, [area]);

  useEffect(() => {
    const element = area.current;
    if (!element || typeof ResizeObserver === "undefined") return undefined;
    // Measured only when the observer reports, after the browser's own layout (it reports every
    // newly observed element once): measuring on each change inside the area forced a layout of
    // the whole page for every row a long list drew. Only the area's own children are observed,
    // so only their coming and going needs watching.
    const resize = new ResizeObserver(measure);
    const observeChildren = () => {
      resize.disconnect();
      resize.observe(element);
      for (const child of element.children) resize.observe(child);
    };
    observeChildren();
    const changes = new MutationObserver(observeChildren);
    changes.observe(element, { childList: true });
    element.addEventListener("scroll", measure, { passive: true });
    return () => {
      resize.disconnect();
      changes.disconnect();
      element.removeEventListener("scroll", measure);
    };
  }, [area, measure]);

  const step = useCallback(
    (direction: 1 | -1) => {
      const element = area.current;
      if (element) element.scrollBy({ left: scrollStepPx(element.clientWidth, direction), behavior: "smooth" });
    },
    [area],
  );

  return { overflow, step };
}
