// Reduced motion: the system's request or the user's setting.
import { MotionConfig } from "motion/react";
import { useEffect, useState, useSyncExternalStore, type ReactNode } from "react";

import { readReducedMotionCache, subscribeReducedMotionCache } from "./appearanceCache";
import { useUserSettings } from "../preferences/userSettings";

const QUERY = "(prefers-reduced-motion: reduce)";

function mediaList(): MediaQueryList | null {
  return typeof window !== "undefined" && typeof window.matchMedia === "function" ? window.matchMedia(QUERY) : null;
}

function subscribeMedia(listener: () => void): () => void {
  const list = mediaList();
  list?.addEventListener("change", listener);
  return () => list?.removeEventListener("change", listener);
}

const systemPrefersReduced = () => mediaList()?.matches ?? false;

export function useReducedMotion(): boolean {
  const system = useSyncExternalStore(subscribeMedia, systemPrefersReduced, () => false);
  const { settings } = useUserSettings();
  return system || settings?.reduced_motion === true;
}

function preferenceNow(): boolean {
  if (typeof document === "undefined") return false;
  if (document.documentElement.getAttribute("data-reduced-motion") === "true") return true;
  if (readReducedMotionCache()) return true;
  return systemPrefersReduced();
}

// For components that must not wait for the settings query: the root mark, the cache, else
// the system.
export function useReducedMotionPreference(): boolean {
  const [reduced, setReduced] = useState(preferenceNow);
  useEffect(() => {
    const update = () => setReduced(preferenceNow());
    const observer = new MutationObserver(update);
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ["data-reduced-motion"] });
    const stopMedia = subscribeMedia(update);
    const stopCache = subscribeReducedMotionCache(update);
    window.addEventListener("storage", update);
    return () => {
      observer.disconnect();
      stopMedia();
      stopCache();
      window.removeEventListener("storage", update);
    };
  }, []);
  return reduced;
}

export function ReducedMotionAttribute() {
  const reduced = useReducedMotion();
  useEffect(() => {
    const root = document.documentElement;
    if (reduced) root.setAttribute("data-reduced-motion", "true");
    else root.removeAttribute("data-reduced-motion");
  }, [reduced]);
  return null;
}

// The animation library reduces all motion while either cause holds, and follows the system
// otherwise.
export function MotionPreferenceProvider({ children }: { children: ReactNode }) {
  const reduced = useReducedMotion();
  return <MotionConfig reducedMotion={reduced ? "always" : "user"}>{children}</MotionConfig>;
}
