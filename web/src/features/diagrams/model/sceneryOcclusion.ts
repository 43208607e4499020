// How scenery blocks light in the preview: opaque, soft (a dimmed beam through foliage) or not
// at all, with the share of light it bounces back. Each choice carries the reason for it.
import type { SceneryKind } from "./sceneryKinds";
import { SCENERY_FOOTPRINTS } from "../art/sceneryFootprints";
import type { Point } from "./vec";

export type Occlusion = { kind: "none" } | { kind: "opaque" } | { kind: "soft"; transmission: number; pattern: "foliage" };

export interface OcclusionEntry {
  occlusion: Occlusion;
  bounce: number;
  reason: string;
}

const NONE: Occlusion = { kind: "none" };
const OPAQUE: Occlusion = { kind: "opaque" };

const opaque = (bounce: number, reason: string): OcclusionEntry => ({ occlusion: OPAQUE, bounce, reason });

const COUCH = opaque(0.1, "An upholstered couch piece stands solid from the floor up.");
const PERSON = opaque(0.08, "A body stops light; skin and clothes return little of it.");
const CHAIR = opaque(0.12, "Seat and back block the beam at working height.");
const TABLE = opaque(0.14, "The top and its load shade the floor and whatever stands behind.");
const BED = opaque(0.1, "Frame and mattress block light up to mattress height and beyond with bedding.");

export const OCCLUSION_TABLE: Record<SceneryKind, OcclusionEntry> = {
  "couch-corner-left": COUCH,
  "couch-middle-piece": COUCH,
  "couch-corner-right": COUCH,
  "person-standing": PERSON,
  "person-sitting": PERSON,
  "person-laying": { occlusion: NONE, bounce: 0, reason: "Anything flat lying on the floor casts no shadow in this plan." },
  "person-sleeping": opaque(0.08, "A sleeper curled up under covers stands high enough to cast a shadow."),
  chair: CHAIR,
  "fancy-chair": CHAIR,
  "arm-chair": opaque(0.1, "A padded armchair is solid on every side."),
  "stool-chair": CHAIR,
  "round-table": TABLE,
  table: TABLE,
  "crafty-table": TABLE,
  "dit-gear-table": opaque(0.1, "Monitors and cases on the cart block the beam; dark gear bounces little."),
  generator: opaque(0.08, "A closed metal housing; its dark paint bounces little."),
  car: opaque(0.1, "The body blocks light; dark glass and paint return a little of it."),
  hedge: {
    occlusion: { kind: "soft", transmission: 0.5, pattern: "foliage" },
    bounce: 0,
    reason: "Foliage transmits a dimmed beam, once per hedge rather than per edge.",
  },
  tree: opaque(0.06, "Only the trunk stops light; the crown is above the lights in this plan."),
  "bed-single": BED,
  "bed-double": BED,
  "bed-single-messy": BED,
  compass: { occlusion: NONE, bounce: 0, reason: "A compass rose is a drawing on the plan, not an object on the set." },
  carpet: { occlusion: NONE, bounce: 0, reason: "Anything flat lying on the floor casts no shadow in this plan." },
};

export type SceneryOccluderSegment =
  | { a: Point; b: Point; kind: "opaque" }
  | {
      a: Point;
      b: Point;
      kind: "soft";
      objectId: string;
      transmission: number;
      pattern: { id: string; kind: "foliage"; origin: Point };
    };

export interface SceneryOccluderShape {
  id: string;
  props: { kind: SceneryKind; w: number; h: number };
}

// The footprint's edges in page coordinates, `toPage` turning the shape's frame into the page's.
export function sceneryOccluders(shape: SceneryOccluderShape, toPage: (point: Point) => Point): SceneryOccluderSegment[] {
  const { kind, w, h } = shape.props;
  const { occlusion } = OCCLUSION_TABLE[kind];
  const footprint = SCENERY_FOOTPRINTS[kind];
  if (occlusion.kind === "none" || !footprint) return [];
  const points = footprint.map(([u, v]) => toPage({ x: u * w, y: v * h }));
  const origin = toPage({ x: w / 2, y: h / 2 });
  return points.map((a, i) => {
    const b = points[(i + 1) % points.length]!;
    if (occlusion.kind === "opaque") return { a, b, kind: "opaque" };
    return {
      a,
      b,
      kind: "soft",
      objectId: shape.id,
      transmission: occlusion.transmission,
      pattern: { id: shape.id, kind: occlusion.pattern, origin },
    };
  });
}
