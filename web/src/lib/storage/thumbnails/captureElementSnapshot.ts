// Renders the top of a document element to a PNG for its card. Dark pages and very tall
// documents are rendered from an off-screen light-theme copy of just their top part.
import { effectiveBackground, themeCustomProperties, withLightTheme } from "./lightTheme";
import { prunedClone } from "./prunedClone";
import { snapshotGeometry, type SnapshotGeometry } from "./snapshotGeometry";

async function rasterise(node: HTMLElement, geometry: SnapshotGeometry, background: string): Promise<Blob> {
  const { toBlob } = await import("html-to-image");
  // Straight to a blob: the page's content policy refuses fetching a data URL back.
  const blob = await toBlob(node, {
    cacheBust: true,
    pixelRatio: geometry.pixelRatio,
    width: geometry.width,
    height: geometry.height,
    backgroundColor: background,
    style: { zoom: "1", margin: "0" },
  });
  if (!blob) throw new Error("The snapshot produced no image");
  return blob;
}

async function captureLightClone(element: HTMLElement, geometry: SnapshotGeometry): Promise<Blob> {
  const container = document.createElement("div");
  container.setAttribute("style", `position:fixed;left:-100000px;top:0;width:${geometry.width}px;overflow:hidden;pointer-events:none;`);
  try {
    const scale = element.getBoundingClientRect().width / geometry.width;
    const cutOff = 2 * geometry.height * (scale > 0 ? scale : 1);
    const { background, clone } = withLightTheme(element, () => {
      const computed = getComputedStyle(element);
      for (const name of themeCustomProperties()) container.style.setProperty(name, computed.getPropertyValue(name));
      return { background: effectiveBackground(element), clone: prunedClone(element, cutOff) as HTMLElement };
    });
    clone.style.zoom = "1";
    clone.style.margin = "0";
    container.appendChild(clone);
    document.body.appendChild(container);
    return await rasterise(clone, geometry, background);
  } finally {
    container.remove();
  }
}

export async function captureElementSnapshot(element: HTMLElement | null | undefined): Promise<Blob | null> {
  if (!element?.isConnected) return null;
  try {
    const geometry = snapshotGeometry(element.offsetWidth, element.offsetHeight);
    if (!geometry) return null;
    const dark = document.documentElement.classList.contains("dark");
    if (dark || element.offsetHeight > 2 * geometry.height) return await captureLightClone(element, geometry);
    return await rasterise(element, geometry, effectiveBackground(element));
  } catch {
    return null;
  }
}
