// A light haptic tick on every move to another page; the first page does not tick.
import { useEffect, useRef } from "react";
import { useLocation } from "react-router-dom";

import { triggerHaptic } from "@/lib/native/haptics";

export function RouteChangeHaptic() {
  const { pathname } = useLocation();
  const last = useRef(pathname);
  useEffect(() => {
    if (last.current === pathname) return;
    last.current = pathname;
    triggerHaptic("light");
  }, [pathname]);
  return null;
}
