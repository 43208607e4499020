// Deep links inside the mobile app shell: the link that launched the app, then every link the
// system opens in it while it runs.
import { MOBILE_BRIDGE_GLOBAL } from "@/lib/host/host";
import { linkForLog } from "./deepLinkUrls";
import { isLastHandledLink, rememberHandledLink } from "./lastHandledLink";

/** What the page uses of the mobile shell's bridge for links. */
export interface MobileLinkBridge {
  getLaunchUrl(): Promise<string | null | undefined>;
  onUrlOpen(handler: (url: string) => void): Promise<() => void>;
}

function mobileLinkBridge(): MobileLinkBridge | null {
  const bridge = (window as unknown as Record<string, unknown>)[MOBILE_BRIDGE_GLOBAL] as Partial<MobileLinkBridge> | undefined;
  if (typeof bridge?.getLaunchUrl !== "function" || typeof bridge.onUrlOpen !== "function") return null;
  return bridge as MobileLinkBridge;
}

/** Hands each link to `handle` until the returned function is called. */
export function listenMobileDeepLinks(handle: (url: string) => void): () => void {
  const bridge = mobileLinkBridge();
  if (!bridge) return () => {};
  let disposed = false;
  let stop: (() => void) | null = null;

  bridge
    .getLaunchUrl()
    .then((url) => {
      if (disposed || typeof url !== "string" || url === "" || isLastHandledLink(url)) return;
      console.info("[DeepLink] cold-start launch url:", linkForLog(url));
      rememberHandledLink(url);
      handle(url);
    })
    .catch((error: unknown) => console.warn("[DeepLink] getLaunchUrl error:", error));

  bridge
    .onUrlOpen((url) => {
      if (disposed) return;
      console.info("[DeepLink] appUrlOpen event received:", linkForLog(url));
      rememberHandledLink(url);
      handle(url);
    })
    .then((release) => {
      if (disposed) release();
      else stop = release;
    })
    .catch((error: unknown) => console.warn("[DeepLink] deep link listener not registered:", error));

  return () => {
    disposed = true;
    stop?.();
  };
}
