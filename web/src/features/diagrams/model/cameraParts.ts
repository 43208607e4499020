// A camera as its sprites, in the camera's frame (cm): the body placed by its camera anchor
// (the origin on the art's top edge above the anchor) and the stand mounted under it.
import { CAMERA_ARTWORK, type CameraKind, type CameraSupport } from "./camera";
import { assemblyBounds } from "./spriteBounds";
import { mountOn, placeByAnchor, supportFits, type PlacedAsset } from "./spriteMounts";
import { artworkAsset } from "./spriteScales";

export const cameraBody = (kind: CameraKind): PlacedAsset => placeByAnchor(artworkAsset(CAMERA_ARTWORK[kind]), "camera");

// The stand under a camera, or null when it has none or one that this camera does not take.
export const cameraStand = (kind: CameraKind, support: CameraSupport): PlacedAsset | null =>
  support === "none" || !supportFits(CAMERA_ARTWORK[kind], support) ? null : mountOn(artworkAsset(support), cameraBody(kind));

export function cameraParts(kind: CameraKind, support: CameraSupport, onDolly: boolean) {
  const stand = onDolly ? null : cameraStand(kind, support);
  const parts = [...(stand ? [{ asset: stand, alt: "Stand" }] : []), { asset: cameraBody(kind), alt: "Camera" }];
  return { parts, bounds: assemblyBounds(parts.map((part) => part.asset)) };
}
