// Cameras: their kinds and stands, the view cone they draw and the lens that gives it.
import { canMount, supportFits } from "./spriteMounts";
import { artworkAsset } from "./spriteScales";

export type CameraKind = "cinema" | "dslr";
export type CameraSupport = "none" | "tripod" | "tripod-small";

export interface CameraProps {
  kind: CameraKind;
  throwCm: number;
  fovDeg: number;
  support: CameraSupport;
}

export interface CameraKindInfo {
  label: string;
  // How far behind the origin the point lies where a stand or dolly holds the camera.
  anchorBehindCm: number;
  stands: readonly CameraSupport[];
  throwCm: number;
  fovDeg: number;
}

export const CAMERA_STANDS: Record<CameraSupport, string> = {
  none: "No stand",
  tripod: "Tripod",
  "tripod-small": "Small tripod",
};

export const CAMERA_ARTWORK = { cinema: "camera", dslr: "dslr" } as const satisfies Record<CameraKind, string>;
type CameraArtwork = (typeof CAMERA_ARTWORK)[CameraKind];

// The stands a camera artwork lists and can have mounted under it; "none" always.
function standsOf(artwork: CameraArtwork): CameraSupport[] {
  const body = artworkAsset(artwork);
  return (Object.keys(CAMERA_STANDS) as CameraSupport[]).filter(
    (stand) => stand === "none" || (supportFits(artwork, stand) && canMount(artworkAsset(stand), body)),
  );
}

// The anchor lies behind the origin, which sits on the art's top edge.
function anchorBehindCm(artwork: CameraArtwork): number {
  const body = artworkAsset(artwork);
  return (body.anchors.camera?.y ?? Number.NaN) - body.extent.top;
}

const kindInfo = (kind: CameraKind, label: string, throwCm: number, fovDeg: number): CameraKindInfo => ({
  label,
  anchorBehindCm: anchorBehindCm(CAMERA_ARTWORK[kind]),
  stands: standsOf(CAMERA_ARTWORK[kind]),
  throwCm,
  fovDeg,
});

export const CAMERA_KINDS: Record<CameraKind, CameraKindInfo> = {
  cinema: kindInfo("cinema", "Cinema camera", 900, 40),
  dslr: kindInfo("dslr", "DSLR", 600, 54),
};

export const FOV_LIMITS = { min: 8, max: 100 } as const;
export const THROW_LIMITS = { min: 50, max: 3000 } as const;

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));
const radians = (deg: number) => (deg * Math.PI) / 180;

// The full-frame (36 mm wide) focal length giving this horizontal field of view.
export const lensMm = (fovDeg: number): number => Math.round(18 / Math.tan(radians(fovDeg) / 2));

// The right-hand far corner of the view, in the camera's frame (it looks along −y).
export const coneHandle = (props: Pick<CameraProps, "throwCm" | "fovDeg">) => ({
  x: props.throwCm * Math.tan(radians(props.fovDeg) / 2),
  y: -props.throwCm,
});

export const conePolygon = (props: Pick<CameraProps, "throwCm" | "fovDeg">) => {
  const corner = coneHandle(props);
  return [{ x: 0, y: 0 }, corner, { x: -corner.x, y: corner.y }];
};

export function dragCone(point: { x: number; y: number }): Pick<CameraProps, "throwCm" | "fovDeg"> {
  const ahead = -point.y;
  const fov = (2 * Math.atan2(Math.abs(point.x), Math.max(ahead, 0.001)) * 180) / Math.PI;
  return {
    throwCm: clamp(ahead, THROW_LIMITS.min, THROW_LIMITS.max),
    fovDeg: clamp(fov, FOV_LIMITS.min, FOV_LIMITS.max),
  };
}

// A new kind keeps values the user changed and moves defaults to the new kind's defaults.
export function changeCameraKind(props: CameraProps, kind: CameraKind): { props: CameraProps; dropped: string[] } {
  const from = CAMERA_KINDS[props.kind];
  const to = CAMERA_KINDS[kind];
  const keepsStand = to.stands.includes(props.support);
  return {
    props: {
      kind,
      throwCm: props.throwCm === from.throwCm ? to.throwCm : props.throwCm,
      fovDeg: props.fovDeg === from.fovDeg ? to.fovDeg : props.fovDeg,
      support: keepsStand ? props.support : "none",
    },
    dropped: keepsStand ? [] : [CAMERA_STANDS[props.support]],
  };
}

export const fovValueText = (fovDeg: number) => `${fovDeg.toFixed(1)} deg, approx. ${lensMm(fovDeg)}mm`;
export const throwValueText = (throwCm: number) => `${(throwCm / 100).toFixed(2)} m`;
