// The responsive page's arithmetic: each preview width scaled down to the chosen column width.
export const PREVIEW_WIDTHS: readonly number[] = [1280, 1920, 2560, 5120];
export const PREVIEW_HEIGHT = 900;
export const COLUMN_WIDTHS: readonly number[] = [480, 640, 800, 1100, 1600];
export const INITIAL_COLUMN_WIDTH = 640;

export interface PreviewScale {
  scale: number;
  /** The scale in per cent, halves rounded up. */
  percent: number;
  shownHeight: number;
}

export function previewScale(previewWidth: number, columnWidth: number): PreviewScale {
  const scale = Math.min(1, columnWidth / previewWidth);
  return { scale, percent: Math.round(scale * 100), shownHeight: PREVIEW_HEIGHT * scale };
}
