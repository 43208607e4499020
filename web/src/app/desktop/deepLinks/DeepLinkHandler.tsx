// Mounted once inside the router and the session: the deep links of the app shells and the native
// host's sign-in callback. Renders nothing.
import { useDeepLinks } from "./useDeepLinks";
import { useNativeOAuthCallback } from "./useNativeOAuthCallback";

export function DeepLinkHandler() {
  useDeepLinks();
  useNativeOAuthCallback();
  return null;
}
