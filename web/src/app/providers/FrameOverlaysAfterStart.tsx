// The frame's overlays as their own module, fetched once the start's first screen is up: the
// session has been read and the routes have drawn their page (the sign-in form, or the signed-in
// frame) without moving on. Fetched beside the read they held it back, and with it the start's
// first navigation; fetched beside the first screen's own modules they held those back. A failed
// fetch leaves them out rather than failing the page.
import { Suspense, useEffect, useSyncExternalStore } from "react";
import { useLocation } from "react-router-dom";

import { lazyWithFallback } from "@/components/screens/lazyWithFallback";
import { useAuth } from "@/lib/auth/AuthProvider";

const FrameOverlays = lazyWithFallback(
  () => import("./FrameOverlays"),
  () => null,
);

let firstScreenUp = false;
const listeners = new Set<() => void>();

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** Drawn beside the routes, inside their loading boundary, so its effect runs only when a screen of
 * theirs is committed. Its effect runs after the routes' own: a redirect made there has already
 * changed the address, so that screen is not the first. */
export function FirstScreenMark() {
  const { loading } = useAuth();
  const { pathname } = useLocation();
  useEffect(() => {
    if (loading || firstScreenUp || window.location.pathname !== pathname) return;
    firstScreenUp = true;
    for (const listener of listeners) listener();
  }, [loading, pathname]);
  return null;
}

export function FrameOverlaysAfterStart() {
  const up = useSyncExternalStore(
    subscribe,
    () => firstScreenUp,
    () => false,
  );
  if (!up) return null;
  return (
    <Suspense fallback={null}>
      <FrameOverlays />
    </Suspense>
  );
}
