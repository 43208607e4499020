// The page's zoom as it applies to an element inside it: the browser's effective CSS zoom where
// it reports one, else the zoom the page frame publishes, else 1.
export function effectiveCssZoom(element: Element | null): number {
  if (!element) return 1;
  const reported = (element as Element & { currentCSSZoom?: number }).currentCSSZoom;
  if (typeof reported === "number" && reported > 0) return reported;
  const published = Number.parseFloat(getComputedStyle(element).getPropertyValue("--doc-zoom"));
  return Number.isFinite(published) && published > 0 ? published : 1;
}
