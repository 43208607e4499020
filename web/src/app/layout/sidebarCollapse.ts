// The sidebar's collapse state: a stored choice made on a wide window, automatic collapse on a
// narrow one that is never remembered, and the canvas layout that folds a hosted sidebar away.
import { useCallback, useEffect, useRef, useState } from "react";

import { readKey, writeKey } from "@/lib/auth/authStorage";
import { AUTO_COLLAPSE_QUERY, SIDEBAR_COLLAPSED_KEY } from "@/components/frame/AppShellState";

export function storedCollapseChoice(): boolean | null {
  const raw = readKey("local", SIDEBAR_COLLAPSED_KEY);
  return raw === "1" ? true : raw === "0" ? false : null;
}

function storeCollapseChoice(collapsed: boolean): void {
  // Storage refused: the choice lasts for this page only.
  writeKey("local", SIDEBAR_COLLAPSED_KEY, collapsed ? "1" : "0");
}

function isNarrow(): boolean {
  return typeof window !== "undefined" && typeof window.matchMedia === "function" && window.matchMedia(AUTO_COLLAPSE_QUERY).matches;
}

export function initialCollapsed(defaultCollapsed: boolean | undefined, narrow: boolean): boolean {
  if (typeof defaultCollapsed === "boolean") return defaultCollapsed;
  return storedCollapseChoice() ?? narrow;
}

export function useSidebarCollapse(defaultCollapsed: boolean | undefined, foldForCanvas: boolean) {
  const [belowAutoCollapse, setBelow] = useState(isNarrow);
  const [collapsed, setCollapsed] = useState(() => initialCollapsed(defaultCollapsed, isNarrow()));
  const [animating, setAnimating] = useState(false);
  const narrowRef = useRef(belowAutoCollapse);
  narrowRef.current = belowAutoCollapse;

  useEffect(() => {
    if (typeof window.matchMedia !== "function") return;
    const query = window.matchMedia(AUTO_COLLAPSE_QUERY);
    const onChange = () => {
      setBelow(query.matches);
      setCollapsed(query.matches ? true : (storedCollapseChoice() ?? false));
    };
    query.addEventListener("change", onChange);
    return () => query.removeEventListener("change", onChange);
  }, []);

  useEffect(() => {
    if (foldForCanvas) setCollapsed(true);
  }, [foldForCanvas]);

  const first = useRef(true);
  useEffect(() => {
    if (first.current) {
      first.current = false;
      return;
    }
    setAnimating(true);
    const timer = window.setTimeout(() => setAnimating(false), 240);
    return () => window.clearTimeout(timer);
  }, [collapsed]);

  const choose = useCallback((next: boolean) => {
    setCollapsed(next);
    if (!narrowRef.current) storeCollapseChoice(next);
  }, []);
  const toggle = useCallback(() => {
    setCollapsed((current) => {
      if (!narrowRef.current) storeCollapseChoice(!current);
      return !current;
    });
  }, []);

  return { collapsed, setCollapsed: choose, toggle, animating, belowAutoCollapse };
}
