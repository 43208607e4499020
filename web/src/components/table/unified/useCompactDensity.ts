// Whether the page is drawn compact: the root density mark that the appearance preferences keep
// in step with the user's setting. Reading the mark rather than the settings query lets a table
// render anywhere, including outside the signed-in providers.
import { useSyncExternalStore } from "react";

const ATTRIBUTE = "data-rk-density";

function subscribe(onChange: () => void): () => void {
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: [ATTRIBUTE] });
  return () => observer.disconnect();
}

const isCompact = () => document.documentElement.getAttribute(ATTRIBUTE) === "compact";

export function useCompactDensity(): boolean {
  return useSyncExternalStore(subscribe, isCompact, () => false);
}
