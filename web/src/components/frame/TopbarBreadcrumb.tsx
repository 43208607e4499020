// The breadcrumb trail: pages set the base, an active pane sets the override; the override wins.
import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from "react";

export interface BreadcrumbSegment {
  label: string;
  href?: string;
  editable?: boolean;
  onRename?: (title: string) => void;
  status?: "saving" | "saved" | "error";
}

export interface TopbarBreadcrumb {
  base: readonly BreadcrumbSegment[] | null;
  setBase: (trail: readonly BreadcrumbSegment[] | null) => void;
  override: readonly BreadcrumbSegment[] | null;
  setOverride: (trail: readonly BreadcrumbSegment[] | null) => void;
}

const TopbarBreadcrumbContext = createContext<TopbarBreadcrumb | null>(null);

export function TopbarBreadcrumbProvider({ children }: { children: ReactNode }) {
  const [base, setBase] = useState<readonly BreadcrumbSegment[] | null>(null);
  const [override, setOverride] = useState<readonly BreadcrumbSegment[] | null>(null);
  const value = useMemo(() => ({ base, setBase, override, setOverride }), [base, override]);
  return <TopbarBreadcrumbContext.Provider value={value}>{children}</TopbarBreadcrumbContext.Provider>;
}

/** The breadcrumb state, or null outside its provider. */
export function useTopbarBreadcrumb(): TopbarBreadcrumb | null {
  return useContext(TopbarBreadcrumbContext);
}

/** Shows `trail` as the page's breadcrumb while the page is mounted; pass a stable array. */
export function usePageBreadcrumb(trail: readonly BreadcrumbSegment[]): void {
  const setBase = useTopbarBreadcrumb()?.setBase;
  useEffect(() => {
    if (!setBase) return;
    setBase(trail);
    return () => setBase(null);
  }, [setBase, trail]);
}

export function trailInForce(breadcrumb: TopbarBreadcrumb | null): readonly BreadcrumbSegment[] {
  return breadcrumb?.override ?? breadcrumb?.base ?? [];
}
