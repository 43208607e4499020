// Browser copies of the appearance settings, read by the shell page before anything renders.
// Storage errors are ignored: writes then change nothing and reads give their defaults.

export const DENSITY_KEY = "reelmark-density";
export const REDUCED_MOTION_KEY = "reelmark-reduced-motion";
export const REDUCED_MOTION_EVENT = "reelmark:reduced-motion-cache";

function store(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // A refused write keeps the previous cache.
  }
}

function read(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function setDensityCache(compact: boolean): void {
  if (typeof window === "undefined") return;
  store(DENSITY_KEY, compact ? "compact" : "comfortable");
  if (compact) document.documentElement.setAttribute("data-rk-density", "compact");
  else document.documentElement.removeAttribute("data-rk-density");
}

export function readDensityCache(): boolean {
  return typeof window !== "undefined" && read(DENSITY_KEY) === "compact";
}

export function setReducedMotionCache(reduce: boolean): void {
  if (typeof window === "undefined") return;
  store(REDUCED_MOTION_KEY, reduce ? "reduce" : "allow");
  window.dispatchEvent(new Event(REDUCED_MOTION_EVENT));
}

export function readReducedMotionCache(): boolean {
  return typeof window !== "undefined" && read(REDUCED_MOTION_KEY) === "reduce";
}

export function subscribeReducedMotionCache(listener: () => void): () => void {
  if (typeof window === "undefined") return () => undefined;
  window.addEventListener(REDUCED_MOTION_EVENT, listener);
  return () => window.removeEventListener(REDUCED_MOTION_EVENT, listener);
}
