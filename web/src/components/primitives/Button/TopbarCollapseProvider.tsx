import { createContext, useContext, useEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { collapseAtWidth, TOPBAR_EXPANDED, type TopbarCollapse } from "./topbarCollapse";

const TopbarCollapseContext = createContext<TopbarCollapse>(TOPBAR_EXPANDED);

export interface TopbarCollapseProviderProps {
  observeRef: RefObject<HTMLElement | null>;
  sidebarAnimating?: boolean;
  children: ReactNode;
}

/** Follows the top bar's width; during the sidebar animation widths are only remembered. */
export function TopbarCollapseProvider({ observeRef, sidebarAnimating = false, children }: TopbarCollapseProviderProps) {
  const [model, setModel] = useState(TOPBAR_EXPANDED);
  const lastWidth = useRef(0);
  const animating = useRef(sidebarAnimating);
  animating.current = sidebarAnimating;

  const apply = (width: number) => {
    if (width > 0) lastWidth.current = width;
    const remembered = lastWidth.current;
    if (remembered > 0 && !animating.current) setModel((previous) => collapseAtWidth(previous, remembered));
  };

  useEffect(() => {
    const element = observeRef.current;
    if (!element || typeof ResizeObserver === "undefined") return;
    apply(element.getBoundingClientRect().width);
    const observer = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      if (entry) apply(entry.contentRect.width);
    });
    observer.observe(element);
    return () => observer.disconnect();
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the observed element is fixed for the provider's life.
  }, []);

  const wasAnimating = useRef(sidebarAnimating);
  useEffect(() => {
    if (wasAnimating.current && !sidebarAnimating) {
      const element = observeRef.current;
      if (element && typeof ResizeObserver !== "undefined") apply(element.getBoundingClientRect().width);
    }
    wasAnimating.current = sidebarAnimating;
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the observed element is fixed for the provider's life.
  }, [sidebarAnimating]);

  return <TopbarCollapseContext.Provider value={model}>{children}</TopbarCollapseContext.Provider>;
}

/** The top bar's fold flags; all false outside a provider. */
export function useTopbarCollapse(): TopbarCollapse {
  return useContext(TopbarCollapseContext);
}

/** Controls drawn outside the bar's width (a "More" menu) show their labels whatever the bar does. */
export function TopbarExpanded({ children }: { children: ReactNode }) {
  return <TopbarCollapseContext.Provider value={TOPBAR_EXPANDED}>{children}</TopbarCollapseContext.Provider>;
}
