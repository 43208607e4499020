// The dollies as their sprites, in the dolly's frame (cm), and where a camera sits on them; a
// dolly faces along its local −y axis.
import type { DollyKind } from "./records";
import { assemblyBounds } from "./spriteBounds";
import { anchorPoint, extentCentre, placeCentred, type PlacedAsset } from "./spriteMounts";
import { artworkAsset } from "./spriteScales";
import type { Point } from "./vec";

export interface DollyParts {
  parts: { asset: PlacedAsset; alt: string }[];
  cameraPoint: Point;
  bounds: { x: number; y: number; width: number; height: number };
}

function assemble(parts: DollyParts["parts"], carrier: PlacedAsset): DollyParts {
  const cameraPoint = anchorPoint(carrier, "column-tip");
  if (!cameraPoint) throw new Error(`${carrier.name} carries no column-tip anchor for a camera`);
  return { parts, cameraPoint, bounds: assemblyBounds(parts.map((part) => part.asset)) };
}

// A track dolly carries a tripod whose drawn art is centred on the mount's base point.
function trackDolly(): DollyParts {
  const mount = placeCentred(artworkAsset("dolly-mount"));
  const base = anchorPoint(mount, "base");
  if (!base) throw new Error("dolly-mount carries no base anchor for its tripod");
  const legs = artworkAsset("tripod");
  const centre = extentCentre(legs);
  const tripod: PlacedAsset = { ...legs, leftCm: base.x - centre.x, topCm: base.y - centre.y, mount: null };
  return assemble(
    [
      { asset: mount, alt: "Dolly mount" },
      { asset: tripod, alt: "Tripod" },
    ],
    tripod,
  );
}

function chapmanDolly(): DollyParts {
  const dolly = placeCentred(artworkAsset("chapman-dolly"));
  return assemble([{ asset: dolly, alt: "Chapman dolly" }], dolly);
}

export const DOLLY_PARTS: Record<DollyKind, DollyParts> = { track: trackDolly(), chapman: chapmanDolly() };

// How near a dropped camera's anchor must come to a free dolly's camera point to mount on it:
// half the art width of either dolly.
export const DOLLY_DROP_RADIUS_CM = 50;
