// The dollies' drawn extents and where a camera sits on them, in the dolly's frame (cm); a
// dolly faces along its local −y axis.
import type { DollyKind } from "./records";

export const DOLLY_PARTS: Record<
  DollyKind,
  { box: { x: number; y: number; w: number; h: number }; cameraPoint: { x: number; y: number }; label: string }
> = {
  track: { box: { x: -50, y: -56.25, w: 100, h: 112.5 }, cameraPoint: { x: 13.891, y: -11.612 }, label: "Dolly mount" },
  chapman: {
    box: { x: -104.108 / 2, y: -213.314 / 2, w: 104.108, h: 213.314 },
    cameraPoint: { x: 1.416, y: -89.66 },
    label: "Chapman dolly",
  },
};

// How near a dropped camera's anchor must come to a free dolly's camera point to mount on it.
export const DOLLY_DROP_RADIUS_CM = 50;
