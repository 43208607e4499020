// The one way a link leaves the app: only web addresses (and, where the caller allows it, mail
// addresses) are handed to the system; anything else — file:, javascript:, custom schemes — is
// refused, so a crafted link cannot start a local program. When the system has nothing that opens
// the link, the user is told so (with the address, to open it elsewhere) rather than left waiting.
import { toast } from "../toast/toastStore";
import { desktopBridge } from "./desktopBridge";

export const SHELL_OPEN_COMMAND = "plugin:shell|open";

export interface ExternalUrlOptions {
  allowMailto?: boolean;
}

export function parseExternalUrl(value: unknown, { allowMailto = false }: ExternalUrlOptions = {}): URL | null {
  if (typeof value !== "string") return null;
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    return null;
  }
  const allowed = url.protocol === "http:" || url.protocol === "https:" || (allowMailto && url.protocol === "mailto:");
  return allowed ? url : null;
}

export function openExternal(url: string, options: ExternalUrlOptions = {}): void {
  const parsed = parseExternalUrl(url, options);
  if (parsed === null) {
    console.warn(`[platform] refused to open a URL that is not http or https${options.allowMailto ? " or mailto:" : ""}:`, url);
    return;
  }
  const bridge = desktopBridge();
  if (bridge !== null) {
    bridge.invoke(SHELL_OPEN_COMMAND, { path: parsed.href }).catch((error: unknown) => {
      console.warn("[platform] the system could not open the link:", error);
      toast({ title: "Could not open the link", description: `No browser on this computer opened ${parsed.href}`, variant: "destructive" });
    });
    return;
  }
  window.open(parsed.href, "_blank", "noopener,noreferrer");
}
