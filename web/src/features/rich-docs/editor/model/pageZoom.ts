// The document page's width and zoom: a letter-wide page that fits the pane by default, zoom
// steps for the buttons, and the lowest zoom of each page mode.
export type PageMode = "page" | "full";

export const PAGE_WIDTH = 816;
export const ZOOM_STEPS = [0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2] as const;
const FIT_STEPS = ZOOM_STEPS.filter((step) => step >= 1 && step <= 1.5);

export const lowestZoom = (mode: PageMode) => (mode === "page" ? 0.5 : 1);

export function clampZoom(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? Math.min(2, Math.max(0.5, value)) : 1;
}

export function pageWidth(mode: PageMode, available: number | null): number {
  if (available === null) return PAGE_WIDTH;
  return mode === "page" ? Math.min(PAGE_WIDTH, available) : available;
}

/** The largest step from 1 to 1.5 at which the page fits the pane; 1 when none does. */
export function fitZoom(mode: PageMode, available: number | null): number {
  if (available === null || mode === "full") return 1;
  const width = pageWidth(mode, available);
  return [...FIT_STEPS].reverse().find((step) => width * step <= available) ?? 1;
}

export function effectiveZoom(explicit: number | null, mode: PageMode, available: number | null): number {
  return Math.max(clampZoom(explicit ?? fitZoom(mode, available)), lowestZoom(mode));
}

export function zoomInStep(current: number): number {
  return ZOOM_STEPS.find((step) => step > current + 1e-9) ?? 2;
}

export function zoomOutStep(current: number): number {
  return [...ZOOM_STEPS].reverse().find((step) => step < current - 1e-9) ?? 0.5;
}

export const canZoomIn = (current: number) => zoomInStep(current) > current + 1e-9;
export const canZoomOut = (current: number, mode: PageMode) => {
  const next = zoomOutStep(current);
  return next < current - 1e-9 && next >= lowestZoom(mode);
};

/** Ctrl or Command with the wheel: an exponential step by the wheel's travel. */
export function wheelZoom(current: number, deltaY: number, mode: PageMode): number {
  return Math.max(clampZoom(current * Math.exp(-0.005 * deltaY)), lowestZoom(mode));
}
