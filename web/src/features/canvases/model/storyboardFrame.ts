// The storyboard sketch's 16:9 frame, how an existing picture is fitted into it, and the camera
// limits that keep the frame in view.

export const STORYBOARD_FRAME = { x: 0, y: 0, w: 1920, h: 1080 } as const;
export const STORYBOARD_EXPORT_SCALE = 2;
export const STORYBOARD_MAX_EDGE = 1920;
export const STORYBOARD_WEBP_QUALITY = 0.9;

export const storyboardFrameName = (shotLabel: string) => `Storyboard: ${shotLabel}`;

export interface Placement {
  x: number;
  y: number;
  w: number;
  h: number;
}

/**
 * A picture of the given natural size fitted into the frame keeping its proportions and centred,
 * in the frame's own coordinates: wider than 16:9 fills the frame's width, otherwise its height.
 * Null for a size that cannot be read (zero, negative or not a number).
 */
export function fitPictureInFrame(naturalWidth: number, naturalHeight: number): Placement | null {
  if (!(naturalWidth > 0) || !(naturalHeight > 0) || !Number.isFinite(naturalWidth) || !Number.isFinite(naturalHeight)) return null;
  const { w: frameW, h: frameH } = STORYBOARD_FRAME;
  const aspect = naturalWidth / naturalHeight;
  const [w, h] = aspect > frameW / frameH ? [frameW, frameW / aspect] : [frameH * aspect, frameH];
  return { x: (frameW - w) / 2, y: (frameH - h) / 2, w, h };
}

/** The camera stays on the frame: it is contained with 64 px around it and fitted at most at 100 %. */
export function storyboardCameraConstraints(frame: Placement) {
  return {
    bounds: { x: frame.x, y: frame.y, w: frame.w, h: frame.h },
    padding: { x: 64, y: 64 },
    origin: { x: 0.5, y: 0.5 },
    initialZoom: "fit-max-100",
    baseZoom: "fit-max-100",
    behavior: "contain",
  } as const;
}
