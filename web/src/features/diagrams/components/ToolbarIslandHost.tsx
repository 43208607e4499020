// Publishes where the toolbar sits on screen, for panels that open beside it.
import { useLayoutEffect, useRef, type ReactNode } from "react";
import { atom } from "tldraw";

export interface IslandBounds {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export const islandBoundsAtom = atom<IslandBounds | null>("dg-island-bounds", null);

// Layout settles a little after the events that move the toolbar; one measurement then.
const SETTLE_MS = 600;

export function ToolbarIslandHost({ children }: { children: ReactNode }) {
  const host = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = host.current;
    if (!element) return;
    let observed: Element | null = null;
    let pending: ReturnType<typeof setTimeout> | null = null;
    const publish = () => {
      const child = element.firstElementChild;
      if (!child) return;
      const { left, right, top, bottom } = child.getBoundingClientRect();
      const last = islandBoundsAtom.get();
      if (!last || last.left !== left || last.right !== right || last.top !== top || last.bottom !== bottom)
        islandBoundsAtom.set({ left, right, top, bottom });
    };
    const resizes = new ResizeObserver(() => later());
    // Follows the toolbar's element when it is replaced.
    const observe = () => {
      const child = element.firstElementChild;
      if (child === observed) return;
      resizes.disconnect();
      observed = child;
      if (!child) return;
      resizes.observe(child);
      for (const inner of Array.from(child.children)) resizes.observe(inner);
    };
    const later = () => {
      if (pending) clearTimeout(pending);
      pending = setTimeout(() => {
        pending = null;
        publish();
      }, SETTLE_MS);
    };
    const mutations = new MutationObserver(() => {
      observe();
      later();
    });
    mutations.observe(element, { childList: true, subtree: true });
    window.addEventListener("resize", later);
    observe();
    publish();
    return () => {
      resizes.disconnect();
      mutations.disconnect();
      window.removeEventListener("resize", later);
      if (pending) clearTimeout(pending);
      islandBoundsAtom.set(null);
    };
  }, []);
  return (
    <div ref={host} data-dg-island-host="" style={{ display: "contents" }}>
      {children}
    </div>
  );
}
