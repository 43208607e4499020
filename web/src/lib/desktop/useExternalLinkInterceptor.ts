// Inside the desktop shell a link that asks for a new window would open a second web view inside
// the app; links to other sites go to the system browser instead. Links to the page's own origin,
// relative links and downloads keep their default.
import { useEffect } from "react";

import { isDesktop } from "../host/host";
import { openExternal, parseExternalUrl } from "./externalLinks";

function externalTarget(event: MouseEvent): URL | null {
  if (event.defaultPrevented || event.button !== 0 || !(event.target instanceof Element)) return null;
  const link = event.target.closest("a");
  if (link === null || link.getAttribute("target")?.toLowerCase() !== "_blank" || link.hasAttribute("download")) return null;
  const url = parseExternalUrl(link.getAttribute("href"));
  return url !== null && url.origin !== window.location.origin ? url : null;
}

export function useExternalLinkInterceptor(): void {
  useEffect(() => {
    if (!isDesktop()) return;
    const onClick = (event: MouseEvent) => {
      const url = externalTarget(event);
      if (url === null) return;
      event.preventDefault();
      openExternal(url.href);
    };
    document.addEventListener("click", onClick);
    return () => document.removeEventListener("click", onClick);
  }, []);
}
