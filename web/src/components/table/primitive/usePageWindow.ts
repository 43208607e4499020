// Windowing for a long list that sits in the page's flow: only the entries near the view of the
// page's scroller (its nearest scrolling ancestor) are drawn; the list's own offset inside that
// scroller is measured again whenever the content around it changes size.
import { useVirtualizer } from "@tanstack/react-virtual";
import { useLayoutEffect, useRef, useState } from "react";

import { DEFAULT_OVERSCAN } from "./virtualization";

function scrollerOf(element: HTMLElement): HTMLElement | null {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    if (/(auto|scroll)/.test(getComputedStyle(parent).overflowY)) return parent;
  }
  return null;
}

export function usePageWindow<T extends HTMLElement>({
  count,
  estimateSize,
  keyOf,
}: {
  count: number;
  estimateSize: (index: number) => number;
  keyOf: (index: number) => string;
}) {
  const anchor = useRef<T>(null);
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const [margin, setMargin] = useState(0);
  useLayoutEffect(() => {
    const element = anchor.current;
    const found = element ? scrollerOf(element) : null;
    setScroller(found);
    if (!element || !found) return undefined;
    const measure = () => setMargin(Math.round(element.getBoundingClientRect().top - found.getBoundingClientRect().top + found.scrollTop));
    measure();
    // What stands above the list changes the height of the scroller's content.
    const observer = new ResizeObserver(measure);
    observer.observe(found.firstElementChild ?? found);
    return () => observer.disconnect();
  }, []);
  const virtualizer = useVirtualizer({
    count,
    getScrollElement: () => scroller,
    estimateSize,
    getItemKey: keyOf,
    overscan: DEFAULT_OVERSCAN,
    scrollMargin: margin,
  });
  const items = virtualizer.getVirtualItems();
  const first = items[0];
  const last = items.at(-1);
  return {
    anchor,
    virtualizer,
    items,
    /** The space above the first drawn entry and below the last, inside the list. */
    paddingTop: first ? first.start - margin : 0,
    paddingBottom: last ? virtualizer.getTotalSize() - (last.end - margin) : 0,
  };
}
