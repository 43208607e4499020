// A boom as its sprites in its own frame, whose origin is the pole's knuckle (where it is held or
// mounted): the C stand base under it, the pole along −x at arm angle, and the head at the tip.
import type { SizedAsset } from "../../model/spriteAssets";
import { assemblyBounds, rotateAbout, type Turn } from "../../model/spriteBounds";
import { mountOn, type PlacedAsset } from "../../model/spriteMounts";
import type { Point } from "../../model/vec";
import { normaliseDeg } from "./degrees";

export type BoomHead = "mic-blimp" | "mic-deadcat";
export type BoomSupport = "none" | "cstand";

export interface BoomProps {
  head: BoomHead;
  support: BoomSupport;
  lengthCm: number;
  armDeg: number;
  headDeg: number;
  baseDeg: number;
}

export const BOOM_HEADS: Record<BoomHead, string> = { "mic-blimp": "Blimp", "mic-deadcat": "Dead cat" };
export const BOOM_SUPPORTS: Record<BoomSupport, string> = { none: "Handheld", cstand: "C stand base" };

export interface BoomPart {
  asset: PlacedAsset;
  turn: Turn;
  alt: string;
}

export interface BoomRig {
  parts: BoomPart[];
  tip: Point;
  bounds: { x: number; y: number; width: number; height: number };
  handles: { length: Point; arm: Point; head: Point; base: Point | null };
}

const ORIGIN: Point = { x: 0, y: 0 };
const LENGTH_HANDLE_OFFSET_CM = 24;

const moveBy = (placed: PlacedAsset, dx: number, dy: number): PlacedAsset => ({
  ...placed,
  leftCm: placed.leftCm + dx,
  topCm: placed.topCm + dy,
});

function anchorOf(placed: PlacedAsset, name: "yoke" | "knuckle" | "column-tip"): Point {
  const point = placed.anchors[name];
  if (!point) throw new Error(`${placed.name} carries no ${name} anchor for the boom`);
  return { x: placed.leftCm + point.x, y: placed.topCm + point.y };
}

// The corner of a placed sprite farthest from a point.
function farthestCorner(placed: PlacedAsset, from: Point): Point {
  const corners = [0, 1].flatMap((i) =>
    [0, 1].map((j) => ({ x: placed.leftCm + i * placed.widthCm, y: placed.topCm + j * placed.heightCm })),
  );
  return corners.reduce((best, c) => (Math.hypot(c.x - from.x, c.y - from.y) > Math.hypot(best.x - from.x, best.y - from.y) ? c : best));
}

export function boomRig(props: BoomProps, head: SizedAsset, pole: SizedAsset, base: SizedAsset, headLabel: string): BoomRig {
  const yoke = head.anchors.yoke;
  if (!yoke) throw new Error(`${head.name} carries no yoke anchor for the boom`);
  const headAtOrigin: PlacedAsset = { ...head, leftCm: -yoke.x, topCm: -yoke.y, mount: null };
  const mounted = mountOn(pole, headAtOrigin);
  if (!mounted) throw new Error(`the boom pole cannot be mounted on ${head.name}`);
  const knuckle = anchorOf(mounted, "knuckle");
  const placedPole = moveBy(mounted, -knuckle.x, -knuckle.y);
  const tip = rotateAbout(anchorOf(placedPole, "column-tip"), { deg: props.armDeg, about: ORIGIN });
  const placedHead = moveBy(headAtOrigin, tip.x, tip.y);
  const armTurn = { deg: props.armDeg, about: ORIGIN };
  const headTurn = { deg: props.armDeg + props.headDeg, about: tip };
  const parts: BoomPart[] = [];
  let baseHandle: Point | null = null;
  if (props.support === "cstand") {
    const placedBase = mountOn(base, placedPole);
    if (!placedBase) throw new Error("the C stand base cannot be mounted under the boom pole");
    const baseTurn = { deg: props.baseDeg, about: ORIGIN };
    parts.push({ asset: placedBase, turn: baseTurn, alt: BOOM_SUPPORTS.cstand });
    baseHandle = rotateAbout(farthestCorner(placedBase, ORIGIN), baseTurn);
  }
  parts.push({ asset: placedPole, turn: armTurn, alt: "Boom arm" }, { asset: placedHead, turn: headTurn, alt: headLabel });
  const poleEnd = { x: placedPole.leftCm + placedPole.widthCm, y: 0 };
  const lengthOffset = rotateAbout({ x: 0, y: -LENGTH_HANDLE_OFFSET_CM }, armTurn);
  return {
    parts,
    tip,
    bounds: assemblyBounds(parts),
    handles: {
      length: { x: tip.x + lengthOffset.x, y: tip.y + lengthOffset.y },
      arm: rotateAbout(poleEnd, armTurn),
      head: rotateAbout(farthestCorner(placedHead, tip), headTurn),
      base: baseHandle,
    },
  };
}

// The angle (degrees) swept about a centre from one point to another.
export function sweptDeg(centre: Point, from: Point, to: Point): number {
  const a = Math.atan2(from.y - centre.y, from.x - centre.x);
  const b = Math.atan2(to.y - centre.y, to.x - centre.x);
  return ((b - a) * 180) / Math.PI;
}

// Putting the boom on a stand or taking it off keeps its look on the page: on the stand the
// shape's own rotation moves into the arm and base angles, handheld the arm's angle moves into it.
export function switchBoomBase(rotationDeg: number, props: BoomProps, support: BoomSupport): { rotationDeg: number; props: BoomProps } {
  if (support === props.support) return { rotationDeg, props };
  if (support === "cstand")
    return {
      rotationDeg: 0,
      props: { ...props, support, armDeg: normaliseDeg(props.armDeg + rotationDeg), baseDeg: normaliseDeg(props.baseDeg + rotationDeg) },
    };
  return {
    rotationDeg: normaliseDeg(rotationDeg + props.armDeg),
    props: { ...props, support, armDeg: 0, baseDeg: normaliseDeg(props.baseDeg - props.armDeg) },
  };
}
