// The deep-link handler, inside the desktop shell and the mobile app shell: each link the app is
// launched with or handed later opens its live feed or completes a sign-in.
import { useEffect, useRef } from "react";
import { useNavigate } from "react-router-dom";

import { isAppShellHost, isDesktop } from "../../../lib/host";
import { listenDesktopDeepLinks } from "./desktopDeepLinks";
import { handleDeepLink } from "./handleDeepLink";
import { listenMobileDeepLinks } from "./mobileDeepLinks";

export function useDeepLinks(): void {
  const navigate = useNavigate();
  const latestNavigate = useRef(navigate);
  useEffect(() => {
    latestNavigate.current = navigate;
  });
  useEffect(() => {
    if (!isAppShellHost()) return;
    const handle = (url: string) => {
      handleDeepLink(url, (to, options) => latestNavigate.current(to, options)).catch((error: unknown) =>
        console.warn("[DeepLink] handling the link failed:", error),
      );
    };
    return isDesktop() ? listenDesktopDeepLinks(handle) : listenMobileDeepLinks(handle);
  }, []);
}
