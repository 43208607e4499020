// The deep-link handler, inside the desktop shell and the mobile app shell: each link the app is
// launched with or handed later opens its live feed or completes a sign-in.
import { useEffect, useRef } from "react";
import { useNavigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { isAppShellHost, isDesktop } from "@/lib/host/host";
import { listenDesktopDeepLinks } from "./desktopDeepLinks";
import { handleDeepLink } from "./handleDeepLink";
import { listenMobileDeepLinks } from "./mobileDeepLinks";

export function useDeepLinks(): void {
  const navigate = useNavigate();
  // Links wait until the session is known: the route guards redirect a signed-out start to the
  // sign-in page as soon as it is, and that redirect must not overtake the link's own navigation.
  const { loading: sessionUnknown } = useAuth();
  const latestNavigate = useRef(navigate);
  useEffect(() => {
    latestNavigate.current = navigate;
  });
  useEffect(() => {
    if (sessionUnknown || !isAppShellHost()) return;
    const handle = (url: string) => {
      handleDeepLink(url, (to, options) => latestNavigate.current(to, options)).catch((error: unknown) =>
        console.warn("[DeepLink] handling the link failed:", error),
      );
    };
    return isDesktop() ? listenDesktopDeepLinks(handle) : listenMobileDeepLinks(handle);
  }, [sessionUnknown]);
}
