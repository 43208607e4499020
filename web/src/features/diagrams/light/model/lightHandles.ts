// Where a light's handles sit in its frame and what dragging each one writes.
import { rotateAbout } from "../../model/spriteBounds";
import type { PlacedAsset } from "../../model/spriteMounts";
import { distance, dot, scale, sub, type Point } from "../../model/vec";
import { MAX_THROW_CM } from "./beam";
import { snapDeg } from "./degrees";
import { CSTAND_EXTENSION, cstandLayout, minimumThrow, supportParts } from "./lightParts";
import type { LightProps, LightSupport } from "./lightProps";

const DEG = 180 / Math.PI;
const angleOf = (v: Point) => Math.atan2(v.y, v.x) * DEG;

export const coneHandle = ({ throwCm, beamAngleDeg }: Pick<LightProps, "throwCm" | "beamAngleDeg">): Point => ({
  x: throwCm * Math.tan((beamAngleDeg * Math.PI) / 360),
  y: -throwCm,
});

export function dragThrow(props: LightProps, handle: Point): number {
  const forward = Math.min(MAX_THROW_CM, Math.max(50, -handle.y));
  return Math.max(forward, minimumThrow(props.fixture, props.attachment, props.diffuserSize));
}

function corners(asset: PlacedAsset): Point[] {
  const { left, top, right, bottom } = asset.extent;
  const at = (x: number, y: number) => ({ x: asset.leftCm + x, y: asset.topCm + y });
  return [at(left, top), at(right, top), at(right, bottom), at(left, bottom)];
}

const farthest = (points: Point[], from: Point) => points.reduce((best, p) => (distance(p, from) > distance(best, from) ? p : best));

// The corner of the stand (a C stand's base) farthest from the point it turns about, unturned.
function supportCorner(support: LightSupport): { mount: Point; corner: Point } | null {
  const { parts, mountPoint } = supportParts(support);
  if (!mountPoint || !parts[0]) return null;
  return { mount: mountPoint, corner: farthest(corners(parts[0].asset), mountPoint) };
}

export function supportHandle(support: LightSupport): Point | null {
  const found = supportCorner(support);
  return found && rotateAbout(found.corner, { deg: support.turnDeg, about: found.mount });
}

export function dragSupportTurn(support: LightSupport, handle: Point, snap: boolean): number {
  const found = supportCorner(support);
  if (!found) return support.turnDeg;
  return snapDeg(angleOf(sub(handle, found.mount)) - angleOf(sub(found.corner, found.mount)), snap);
}

export function armSwingHandle(support: LightSupport): Point {
  const { arm, tip, knuckle, armTurn } = cstandLayout(support);
  const unswung = rotateAbout(knuckle, { deg: -armTurn.deg, about: tip });
  return rotateAbout(farthest(corners(arm), unswung), armTurn);
}

export function armExtensionHandle(support: LightSupport): Point {
  const { arm, tip, armTurn } = cstandLayout(support);
  return rotateAbout({ x: arm.leftCm + arm.extent.right, y: tip.y }, armTurn);
}

// The swing: the angle swept about the knuckle from where the drag began.
export function dragArmSwing(support: LightSupport, start: Point, handle: Point, snap: boolean): number {
  const { knuckle } = cstandLayout(support);
  const armDeg = support.cstand?.armDeg ?? support.turnDeg;
  return snapDeg(armDeg + angleOf(sub(handle, knuckle)) - angleOf(sub(start, knuckle)), snap);
}

export function dragArmExtension(support: LightSupport, start: Point, handle: Point): number {
  const { tip, knuckle } = cstandLayout(support);
  const along = scale(sub(knuckle, tip), 1 / distance(knuckle, tip));
  const travel = dot(sub(handle, start), along);
  const extension = (support.cstand?.extensionCm ?? 0) - travel;
  return Math.min(CSTAND_EXTENSION.maxCm, Math.max(CSTAND_EXTENSION.minCm, extension));
}
