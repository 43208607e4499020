// Deep links inside the desktop shell: the link the program was launched with, then the links of
// later launches, which the running instance receives from the deep-link plugin.
import { desktopBridge, subscribe, WINDOW_COMMANDS, type DesktopBridge } from "@/lib/desktop/desktopBridge";
import { isAuthCallbackUrl } from "./deepLinkUrls";
import { isLastHandledLink, rememberHandledLink } from "./lastHandledLink";

export const DEEP_LINK_GET_CURRENT = "plugin:deep-link|get_current";
export const DEEP_LINK_NEW_URL_EVENT = "deep-link://new-url";

function firstUrl(urls: unknown): string | null {
  if (!Array.isArray(urls)) return null;
  const [first] = urls as unknown[];
  return typeof first === "string" && first !== "" ? first : null;
}

/** Hands each link to `handle` until the returned function is called. */
export function listenDesktopDeepLinks(handle: (url: string) => void): () => void {
  const bridge = desktopBridge();
  if (!bridge) return () => {};
  let disposed = false;
  let stop: (() => void) | null = null;

  const take = (url: string) => {
    rememberHandledLink(url);
    // A sign-in finishes in the system browser; the app comes to the front to show the result.
    if (isAuthCallbackUrl(url)) focusWindow(bridge);
    handle(url);
  };

  void bridge
    .invoke(DEEP_LINK_GET_CURRENT)
    .then((urls) => {
      const url = firstUrl(urls);
      if (url !== null && !disposed && !isLastHandledLink(url)) take(url);
    })
    .catch((error: unknown) => console.warn("[DeepLink] getCurrent error:", error))
    .then(() => {
      if (disposed) return;
      stop = subscribe<unknown>(
        bridge,
        DEEP_LINK_NEW_URL_EVENT,
        (urls) => {
          const url = firstUrl(urls);
          if (url !== null) take(url);
        },
        (error) => console.warn("[DeepLink] deep link listener not registered:", error),
      );
    });

  return () => {
    disposed = true;
    stop?.();
  };
}

function focusWindow(bridge: DesktopBridge): void {
  bridge.invoke(WINDOW_COMMANDS.setFocus).catch((error: unknown) => console.warn("[DeepLink] window focus failed:", error));
}
