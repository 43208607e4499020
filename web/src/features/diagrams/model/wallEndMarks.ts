// The marks at a section's two ends that the wall-ends overlay shows: a plus just inside each
// end, to draw a new section out of it, and a grip just beyond it, to drag the end.
import { endPoint, type SectionEnd, type SectionPose } from "./sections";
import { add, direction, distance, dot, type Point, scale, sub } from "./vec";

// Sizes in screen pixels.
export const WALL_END_MARKS = {
  plusRadiusPx: 5.5,
  gripRadiusPx: 2,
  plusInsetPx: 9.5,
  gripOffsetPx: 6,
  hitRadiusPx: 12,
  proximityCm: 80,
  proximityPx: 18,
} as const;

export type EndMarkKind = "plus" | "grip";

export interface EndMark {
  end: SectionEnd;
  kind: EndMarkKind;
  point: Point;
}

export const proximityCm = (zoom: number) => Math.max(WALL_END_MARKS.proximityCm, WALL_END_MARKS.proximityPx / zoom);

// Distance from a point to the segment between a section's ends.
export function distanceToSection(pose: SectionPose, point: Point): number {
  const start = endPoint(pose, "start");
  const along = direction(pose.rotation);
  const t = Math.min(pose.lengthCm, Math.max(0, dot(sub(point, start), along)));
  return distance(add(start, scale(along, t)), point);
}

// The section to show marks for: the one shown before while the pointer stays near it, else
// the nearest within reach, else none.
export function shownSection(poses: readonly (SectionPose | null)[], pointer: Point, zoom: number, previous: number | null): number | null {
  const reach = proximityCm(zoom);
  const kept = previous === null ? null : poses[previous];
  if (kept && distanceToSection(kept, pointer) <= reach) return previous;
  let best: number | null = null;
  let bestDistance = reach;
  poses.forEach((pose, i) => {
    if (!pose) return;
    const d = distanceToSection(pose, pointer);
    if (d <= bestDistance) {
      best = i;
      bestDistance = d;
    }
  });
  return best;
}

// The four marks of a section, nearest to the pointer first.
export function endMarks(pose: SectionPose, zoom: number, pointer: Point): EndMark[] {
  const along = direction(pose.rotation);
  const inset = Math.min(WALL_END_MARKS.plusInsetPx / zoom, pose.lengthCm / 2);
  const beyond = WALL_END_MARKS.gripOffsetPx / zoom;
  const marks: EndMark[] = (["start", "end"] as const).flatMap((end) => {
    const at = endPoint(pose, end);
    const inwards = end === "start" ? along : scale(along, -1);
    return [
      { end, kind: "plus" as const, point: add(at, scale(inwards, inset)) },
      { end, kind: "grip" as const, point: add(at, scale(inwards, -beyond)) },
    ];
  });
  return marks.sort((a, b) => distance(a.point, pointer) - distance(b.point, pointer));
}
