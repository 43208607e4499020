// A bounding-volume tree over an outline's samples, so a sight line is tested only against the
// samples near it.
import type { Point } from "../../model/vec";
import { type Box, boxOf } from "./occluder";

export interface TreeItem {
  a: Point;
  b: Point;
  midpoint: Point;
}

type Node = { box: Box; leaf: number[] } | { box: Box; left: Node; right: Node };

const LEAF_SIZE = 8;

function build<T extends TreeItem>(items: readonly T[], indices: number[]): Node {
  const box = boxOf(indices.flatMap((i) => [items[i]!.a, items[i]!.b]));
  if (indices.length <= LEAF_SIZE) return { box, leaf: indices };
  const axis = box.maxX - box.minX >= box.maxY - box.minY ? "x" : "y";
  const sorted = [...indices].sort((i, j) => items[i]!.midpoint[axis] - items[j]!.midpoint[axis]);
  const half = sorted.length >> 1;
  return { box, left: build(items, sorted.slice(0, half)), right: build(items, sorted.slice(half)) };
}

// Whether the segment p→q can touch the box (slab test).
function segmentMeetsBox(p: Point, q: Point, box: Box): boolean {
  let t0 = 0;
  let t1 = 1;
  for (const [start, delta, min, max] of [
    [p.x, q.x - p.x, box.minX, box.maxX],
    [p.y, q.y - p.y, box.minY, box.maxY],
  ] as const) {
    if (delta === 0) {
      if (start < min || start > max) return false;
      continue;
    }
    const [near, far] = [(min - start) / delta, (max - start) / delta].sort((x, y) => x - y) as [number, number];
    t0 = Math.max(t0, near);
    t1 = Math.min(t1, far);
    if (t0 > t1) return false;
  }
  return true;
}

export class SampleTree<T extends TreeItem> {
  private readonly root: Node | null;

  constructor(items: readonly T[]) {
    this.root =
      items.length > 0
        ? build(
            items,
            items.map((_, i) => i),
          )
        : null;
  }

  // The indices of the items whose boxes the segment p→q passes through.
  near(p: Point, q: Point): number[] {
    const found: number[] = [];
    const visit = (node: Node) => {
      if (!segmentMeetsBox(p, q, node.box)) return;
      if ("leaf" in node) found.push(...node.leaf);
      else {
        visit(node.left);
        visit(node.right);
      }
    };
    if (this.root) visit(this.root);
    return found;
  }
}
