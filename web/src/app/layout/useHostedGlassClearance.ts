// Room for the native Apple host's translucent bars on a phone: `clearance` pads a page's
// scrolling content clear of them, `escape` lets a scroller reach under them so its content
// shows through the glass.
import type { CSSProperties } from "react";

import { isNativeHosted } from "@/lib/host/host";
import { useIsMobile } from "@/lib/host/useIsMobile";

export const HOSTED_GLASS_TOP = "calc(env(safe-area-inset-top) + 52px)";
export const HOSTED_GLASS_BOTTOM = "88px";

export interface HostedGlassClearance {
  clearance: CSSProperties;
  escape: CSSProperties;
}

const CLEARANCE: HostedGlassClearance = {
  clearance: { paddingTop: HOSTED_GLASS_TOP, paddingBottom: HOSTED_GLASS_BOTTOM },
  escape: {
    marginTop: `calc(-1 * ${HOSTED_GLASS_TOP})`,
    marginBottom: `calc(-1 * ${HOSTED_GLASS_BOTTOM})`,
    height: `calc(100% + ${HOSTED_GLASS_TOP} + ${HOSTED_GLASS_BOTTOM})`,
  },
};

export function useHostedGlassClearance(): HostedGlassClearance | null {
  const phone = useIsMobile();
  return phone && isNativeHosted() ? CLEARANCE : null;
}
