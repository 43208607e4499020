// Everything on a page that stands in a beam's way, gathered from its walls and scenery: the
// segments that clip beams, the objects that cast soft shadows and the surfaces light lands on.
import { wallOccluderRuns } from "../../model/openings";
import { OCCLUSION_TABLE, type SceneryOccluderShape, sceneryOccluders } from "../../model/sceneryOcclusion";
import { type Point, sub } from "../../model/vec";
import type { BeamWall } from "./beamPlacement";
import { type Box, type Occluder, boxOf } from "./occluder";
import { signedArea } from "./polygon";
import type { SceneryOutline } from "./sceneryOutline";

export interface WallRecord extends BeamWall {
  id: string;
}

export interface SceneryRecord extends SceneryOccluderShape {
  // The shape's frame (centimetres from its top-left corner) into the page.
  toPage: (point: Point) => Point;
}

export interface ShadowObject {
  id: string;
  footprint: Point[];
  transmission: number;
  foliage: boolean;
  bounce: number;
}

export interface LightSurface {
  id: string;
  surfaceId: string;
  a: Point;
  b: Point;
  rim: boolean;
  bounce: number;
  normal?: Point;
}

export interface HighlightOccluder {
  id: string;
  runs: Occluder[];
  bounds: Box;
  key: string;
}

export interface OccluderSet {
  wallOccluders: Occluder[];
  shadowOccluders: Occluder[];
  beamWalls: BeamWall[];
  objects: ShadowObject[];
  surfaces: LightSurface[];
  outlines: SceneryOutline[];
  highlights: HighlightOccluder[];
}

const WALL_BOUNCE = 0.18;

// The unit normal of edge a→b pointing out of a polygon of the given winding.
function outwardNormal(a: Point, b: Point, area: number): Point {
  const e = sub(b, a);
  const length = Math.hypot(e.x, e.y) || 1;
  const sign = area >= 0 ? 1 : -1;
  return { x: (sign * e.y) / length, y: (-sign * e.x) / length };
}

const round = (v: number) => Math.round(v * 1000) / 1000;
const runsKey = (runs: readonly Occluder[]) =>
  runs.map((r) => `${r.kind}:${round(r.a.x)},${round(r.a.y)},${round(r.b.x)},${round(r.b.y)}`).join(";");

function highlight(id: string, runs: Occluder[]): HighlightOccluder {
  return { id, runs, bounds: boxOf(runs.flatMap((r) => [r.a, r.b])), key: `${id}|${runsKey(runs)}` };
}

export function collectOccluders(
  walls: readonly WallRecord[],
  scenery: readonly SceneryRecord[],
  // Null where the art's outline cannot be sampled; the shape then gets no rim.
  outlineOf: (shape: SceneryRecord) => SceneryOutline | null,
): OccluderSet {
  const set: OccluderSet = {
    wallOccluders: [],
    shadowOccluders: [],
    beamWalls: [],
    objects: [],
    surfaces: [],
    outlines: [],
    highlights: [],
  };
  for (const wall of walls) {
    const runs: Occluder[] = wallOccluderRuns(wall.pose, wall.thicknessCm, wall.windows, wall.doors);
    set.wallOccluders.push(...runs);
    set.beamWalls.push({ pose: wall.pose, thicknessCm: wall.thicknessCm, windows: wall.windows, doors: wall.doors });
    runs.forEach((run, index) => {
      const glass = run.kind === "glass";
      set.surfaces.push({
        id: `${wall.id}:${index}`,
        surfaceId: wall.id,
        a: run.a,
        b: run.b,
        rim: !glass,
        bounce: glass ? 0 : WALL_BOUNCE,
      });
    });
    set.highlights.push(highlight(wall.id, runs));
  }
  set.shadowOccluders.push(...set.wallOccluders);
  for (const shape of scenery) {
    const entry = OCCLUSION_TABLE[shape.props.kind];
    if (entry.occlusion.kind === "none") continue;
    const edges: Occluder[] = sceneryOccluders(shape, shape.toPage);
    const footprint = edges.map((e) => e.a);
    const area = signedArea(footprint);
    const soft = entry.occlusion.kind === "soft";
    set.shadowOccluders.push(...edges);
    set.objects.push({
      id: shape.id,
      footprint,
      transmission: entry.occlusion.kind === "soft" ? entry.occlusion.transmission : 0,
      foliage: soft,
      bounce: entry.bounce,
    });
    edges.forEach((edge, index) => {
      set.surfaces.push({
        id: `${shape.id}:${index}`,
        surfaceId: shape.id,
        a: edge.a,
        b: edge.b,
        rim: true,
        bounce: entry.bounce,
        normal: outwardNormal(edge.a, edge.b, area),
      });
    });
    const outline = outlineOf(shape);
    if (outline) set.outlines.push(outline);
    set.highlights.push(highlight(shape.id, edges));
  }
  return set;
}
