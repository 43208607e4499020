// Windowing for a long list that sits in the page's flow: only the entries near the view of the
// page's scroller are drawn. The scroller is the nearest ancestor that scrolls vertically, looked
// for while the list stands at its full estimated height; a list that makes nothing scroll is
// drawn whole. The list's offset inside the scroller is measured again whenever the content
// around it changes size.
import { useVirtualizer, type Virtualizer } from "@tanstack/react-virtual";
import { useLayoutEffect, useRef, useState } from "react";

import { DEFAULT_OVERSCAN } from "./virtualization";

// A wrapper that only scrolls sideways computes as auto on both axes, but never grows taller
// than its content; the page's scroller does.
function scrollerOf(element: HTMLElement): HTMLElement | null {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    if (/(auto|scroll)/.test(getComputedStyle(parent).overflowY) && parent.scrollHeight > parent.clientHeight) return parent;
  }
  return null;
}

// A drawn entry's size is read from the resize observer's report, which comes after the browser's
// own layout; read when the entry mounts, each entry would force a layout of the whole page.
function reportedSize(element: Element, entry: ResizeObserverEntry | undefined, instance: Virtualizer<HTMLElement, Element>): number {
  if (entry) return Math.round(entry.borderBoxSize?.[0]?.blockSize ?? element.getBoundingClientRect().height);
  const index = instance.indexFromElement(element);
  return instance.itemSizeCache.get(instance.options.getItemKey(index)) ?? instance.options.estimateSize(index);
}

export interface WindowEntry {
  index: number;
  key: string | number | bigint;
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
  // undefined until looked for; null when nothing scrolls.
  const [scroller, setScroller] = useState<HTMLElement | null | undefined>(undefined);
  const [margin, setMargin] = useState(0);
  useLayoutEffect(() => {
    const element = anchor.current;
    if (element && !scroller) setScroller(scrollerOf(element));
  }, [count, scroller]);
  useLayoutEffect(() => {
    const element = anchor.current;
    if (!element || !scroller) return undefined;
    const measure = () =>
      setMargin(Math.round(element.getBoundingClientRect().top - scroller.getBoundingClientRect().top + scroller.scrollTop));
    measure();
    // What stands above the list changes the height of the scroller's content.
    const observer = new ResizeObserver(measure);
    observer.observe(scroller.firstElementChild ?? scroller);
    return () => observer.disconnect();
  }, [scroller]);
  const virtualizer = useVirtualizer({
    count,
    getScrollElement: () => scroller ?? null,
    estimateSize,
    getItemKey: keyOf,
    overscan: DEFAULT_OVERSCAN,
    scrollMargin: margin,
    measureElement: reportedSize,
  });
  const total = virtualizer.getTotalSize();
  if (scroller === undefined)
    return { anchor, virtualizer, items: [] as WindowEntry[], windowed: false, paddingTop: 0, paddingBottom: total };
  if (scroller === null) {
    const items: WindowEntry[] = Array.from({ length: count }, (_, index) => ({ index, key: keyOf(index) }));
    return { anchor, virtualizer, items, windowed: false, paddingTop: 0, paddingBottom: 0 };
  }
  const items = virtualizer.getVirtualItems();
  const first = items[0];
  const last = items.at(-1);
  return {
    anchor,
    virtualizer,
    items,
    /** Whether the list follows a scroller (and can be scrolled to an entry). */
    windowed: true,
    /** The space above the first drawn entry and below the last, inside the list. */
    paddingTop: first ? first.start - margin : 0,
    paddingBottom: last ? total - (last.end - margin) : total,
  };
}
