// Couch pieces are sections: they join end to end like walls, but only face to face (a left
// corner on its right side, a right corner on its left, a middle piece on both) and only with
// pieces of the same depth turned the same way.
import { END_SNAP_RADIUS_CM } from "./sectionDrawing";
import { endPoint, facesJoin, type SectionEnd, type SectionPose } from "./sections";
import type { CouchPiece } from "./sceneryKinds";
import { distance, type Point } from "./vec";

export interface PagePlacement {
  x: number;
  y: number;
  rotation: number;
}

// The piece's pose: from the middle of its left edge along its width, `placement` being its
// frame's origin and turn on the page.
export function couchPose(kind: CouchPiece, w: number, h: number, placement: PagePlacement): SectionPose {
  const { x, y, rotation } = placement;
  const face = { depthCm: h };
  return {
    x: x - Math.sin(rotation) * (h / 2),
    y: y + Math.cos(rotation) * (h / 2),
    rotation,
    lengthCm: w,
    joinFaces: {
      ...(kind === "couch-corner-left" ? {} : { start: face }),
      ...(kind === "couch-corner-right" ? {} : { end: face }),
    },
  };
}

// The shift that lands one of a moved piece's join faces on the nearest face of another piece
// it may join, within the snap radius; null when none is in reach.
export function couchSnap(own: SectionPose, others: readonly SectionPose[]): Point | null {
  let best: Point | null = null;
  let bestDistance = END_SNAP_RADIUS_CM;
  for (const ownEnd of ["start", "end"] as SectionEnd[]) {
    if (!own.joinFaces?.[ownEnd]) continue;
    const from = endPoint(own, ownEnd);
    for (const other of others) {
      for (const otherEnd of ["start", "end"] as SectionEnd[]) {
        if (!facesJoin(own, ownEnd, other, otherEnd)) continue;
        const to = endPoint(other, otherEnd);
        const d = distance(from, to);
        if (d <= bestDistance) {
          bestDistance = d;
          best = { x: to.x - from.x, y: to.y - from.y };
        }
      }
    }
  }
  return best;
}
