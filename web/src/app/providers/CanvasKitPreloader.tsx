// Loads the canvas kit and its sync client in idle time after each move to another page, so a
// board opens without waiting for them; public share, live-feed and short-link pages, which never
// show a canvas, do not load them.
import { useEffect } from "react";
import { useLocation } from "react-router-dom";

const FALLBACK_DELAY_MS = 2000;

export function preloadsCanvasKit(pathname: string): boolean {
  if (pathname.startsWith("/share/") && !pathname.startsWith("/share/doc")) return false;
  return !pathname.startsWith("/live/") && !pathname.startsWith("/l/");
}

function loadKit() {
  void Promise.all([import("tldraw"), import("@tldraw/sync")]).catch(() => undefined);
}

export function CanvasKitPreloader() {
  const { pathname } = useLocation();
  useEffect(() => {
    if (!preloadsCanvasKit(pathname)) return;
    if (typeof requestIdleCallback === "function") {
      const handle = requestIdleCallback(loadKit);
      return () => cancelIdleCallback(handle);
    }
    const timer = setTimeout(loadKit, FALLBACK_DELAY_MS);
    return () => clearTimeout(timer);
  }, [pathname]);
  return null;
}
