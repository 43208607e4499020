// The phone-layout test shared by overlays and pages: a narrow window, or, inside the native Apple
// host, a window whose shorter side is narrow (a phone held sideways is still a phone).
import { useSyncExternalStore } from "react";

import { isNativeHosted } from "./host";

export const MOBILE_BREAKPOINT_PX = 768;
const MOBILE_QUERY = `(max-width: ${MOBILE_BREAKPOINT_PX - 1}px)`;

export function isMobileViewport(): boolean {
  if (typeof window === "undefined") return false;
  const narrowest = isNativeHosted() ? Math.min(window.innerWidth, window.innerHeight) : window.innerWidth;
  return narrowest < MOBILE_BREAKPOINT_PX;
}

function subscribe(onChange: () => void): () => void {
  const list = typeof window.matchMedia === "function" ? window.matchMedia(MOBILE_QUERY) : null;
  list?.addEventListener("change", onChange);
  // The media query only follows the width; the native host also turns on the height.
  const native = isNativeHosted();
  if (native) window.addEventListener("resize", onChange);
  return () => {
    list?.removeEventListener("change", onChange);
    if (native) window.removeEventListener("resize", onChange);
  };
}

export function useIsMobile(): boolean {
  return useSyncExternalStore(subscribe, isMobileViewport, () => false);
}
