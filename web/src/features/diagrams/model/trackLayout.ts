// Dolly track: drawn sections become a path of real track pieces (straights and quarter-turn
// curves of one radius); layouts that cannot be built from them are refused.
import { endPoint, sectionJoints, sectionRun, sectionStart, type SectionPose } from "./sections";
import { TRACK_METRICS } from "./trackMetrics";
import { add, direction, distance, dot, normaliseAngle, type Point, samePoint, scale, sub } from "./vec";

export const TRACK_BRANCH = "Track cannot branch";
export const TRACK_MITRE = "The curved piece needs a quarter turn; a mitre is refused";
export const TRACK_ROOM = "The curved piece needs more room";

export type TrackSlot = "straight" | "start-corner" | "end-corner";

export interface TrackPiece {
  section: number;
  kind: "straight" | "corner";
  slot: TrackSlot;
  reversed: boolean;
  start: Point;
  end: Point;
  heading: number;
  turn: 0 | 1 | -1;
  length: number;
}

export interface TrackPath {
  sections: number[];
  pieces: TrackPiece[];
  closed: boolean;
  length: number;
}

export interface TrackRefusal {
  section: number;
  reason: string;
}

export interface TrackLayout {
  paths: TrackPath[];
  refused: TrackRefusal[];
}

const CORNER_LENGTH = (TRACK_METRICS.radiusCm * Math.PI) / 2;

export function layTrack(poses: readonly SectionPose[]): TrackLayout {
  const R = TRACK_METRICS.radiusCm;
  const refused: TrackRefusal[] = [];
  const refuse = (section: number, reason: string) => {
    if (!refused.some((r) => r.section === section && r.reason === reason)) refused.push({ section, reason });
  };
  poses.forEach((pose, index) => {
    const branches = (["start", "end"] as const).some((end) => sectionJoints(poses, endPoint(pose, end), index).length > 1);
    if (branches) refuse(index, TRACK_BRANCH);
  });

  const paths: TrackPath[] = [];
  const placed = new Set<number>();
  poses.forEach((_, first) => {
    if (placed.has(first)) return;
    const run = sectionRun(poses, first);
    run.links.forEach((link) => placed.add(link.index));
    const links = run.links.map((link) => {
      const pose = poses[link.index]!;
      return {
        index: link.index,
        reversed: link.reversed,
        start: endPoint(pose, link.reversed ? "end" : "start"),
        end: endPoint(pose, link.reversed ? "start" : "end"),
        length: pose.lengthCm,
        heading: pose.rotation + (link.reversed ? Math.PI : 0),
      };
    });
    const turns = links.map((link, k): 0 | 1 | -1 => {
      const next = links[k + 1] ?? (run.closed ? links[0] : null);
      if (!next) return 0;
      const change = normaliseAngle(next.heading - link.heading);
      if (Math.abs(change) < 1e-7) return 0;
      if (Math.abs(Math.abs(change) - Math.PI / 2) < 1e-7) return change > 0 ? 1 : -1;
      refuse(link.index, TRACK_MITRE);
      return 0;
    });
    const pieces: TrackPiece[] = [];
    links.forEach((link, k) => {
      const before = k > 0 ? turns[k - 1] : run.closed ? turns[turns.length - 1] : 0;
      const after = turns[k];
      const from = before ? R : 0;
      const to = link.length - (after ? R : 0);
      if (to - from < 0) {
        refuse(link.index, TRACK_ROOM);
        return;
      }
      const dir = direction(link.heading);
      const straightEnd = add(link.start, scale(dir, to));
      if (to - from > 1e-9) {
        pieces.push({
          section: link.index,
          kind: "straight",
          slot: "straight",
          reversed: link.reversed,
          start: add(link.start, scale(dir, from)),
          end: straightEnd,
          heading: link.heading,
          turn: 0,
          length: to - from,
        });
      }
      if (!after) return;
      const next = links[(k + 1) % links.length]!;
      const owner = Math.min(link.index, next.index);
      const ownerStartsHere = samePoint(sectionStart(poses[owner]!), link.end, 1e-6);
      pieces.push({
        section: owner,
        kind: "corner",
        slot: ownerStartsHere ? "start-corner" : "end-corner",
        reversed: owner !== link.index,
        start: straightEnd,
        end: add(next.start, scale(direction(next.heading), R)),
        heading: link.heading,
        turn: after,
        length: CORNER_LENGTH,
      });
    });
    paths.push({
      sections: links.map((l) => l.index),
      pieces,
      closed: run.closed,
      length: pieces.reduce((sum, p) => sum + p.length, 0),
    });
  });
  return { paths, refused };
}

const towardsTurn = (piece: TrackPiece): Point => direction(piece.heading + (piece.turn * Math.PI) / 2);

export function pointOnPiece(piece: TrackPiece, t: number): { x: number; y: number; heading: number } {
  const u = Math.min(1, Math.max(0, t));
  if (piece.kind === "straight") {
    const at = u === 0 ? piece.start : u === 1 ? piece.end : add(piece.start, scale(sub(piece.end, piece.start), u));
    return { ...at, heading: piece.heading };
  }
  const theta = (u * Math.PI) / 2;
  const heading = piece.heading + piece.turn * theta;
  if (u === 0) return { ...piece.start, heading };
  if (u === 1) return { ...piece.end, heading };
  const R = TRACK_METRICS.radiusCm;
  const at = add(
    add(piece.start, scale(direction(piece.heading), R * Math.sin(theta))),
    scale(towardsTurn(piece), R * (1 - Math.cos(theta))),
  );
  return { ...at, heading };
}

export interface NearestOnPath {
  piece: TrackPiece;
  t: number;
  point: Point;
  distance: number;
}

export function nearestOnPath(path: TrackPath, point: Point): NearestOnPath | null {
  let best: NearestOnPath | null = null;
  const consider = (piece: TrackPiece, t: number) => {
    const clamped = Math.min(1, Math.max(0, t));
    const at = pointOnPiece(piece, clamped);
    const gap = distance(at, point);
    if (!best || gap < best.distance) best = { piece, t: clamped, point: { x: at.x, y: at.y }, distance: gap };
  };
  for (const piece of path.pieces) {
    const rel = sub(point, piece.start);
    const a = dot(rel, direction(piece.heading));
    if (piece.kind === "straight") {
      consider(piece, a / piece.length);
      continue;
    }
    const b = dot(rel, towardsTurn(piece));
    consider(piece, Math.atan2(a, TRACK_METRICS.radiusCm - b) / (Math.PI / 2));
    consider(piece, 0);
    consider(piece, 1);
  }
  return best;
}
