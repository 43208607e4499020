// The native Apple host hands the page the callback of a sign-in it ran as a window event.
import { useEffect, useRef } from "react";
import { useNavigate } from "react-router-dom";

import { isNativeHosted } from "@/lib/host/host";
import { handleAuthCallbackUrl } from "./handleAuthCallbackUrl";

export const NATIVE_OAUTH_CALLBACK_EVENT = "reelmark:oauth-callback";

export function useNativeOAuthCallback(): void {
  const navigate = useNavigate();
  const latestNavigate = useRef(navigate);
  useEffect(() => {
    latestNavigate.current = navigate;
  });
  useEffect(() => {
    if (!isNativeHosted()) return;
    const onCallback = (event: Event) => {
      const url: unknown = event instanceof CustomEvent ? (event.detail as { url?: unknown } | null)?.url : undefined;
      if (typeof url !== "string") return;
      handleAuthCallbackUrl(url, (to, options) => latestNavigate.current(to, options)).catch((error: unknown) =>
        console.warn("[DeepLink] handling the sign-in callback failed:", error),
      );
    };
    window.addEventListener(NATIVE_OAUTH_CALLBACK_EVENT, onCallback);
    return () => window.removeEventListener(NATIVE_OAUTH_CALLBACK_EVENT, onCallback);
  }, []);
}
