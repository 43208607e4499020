// Contact edges packed for a float texture: one edge per texel (a.x, a.y, b.x, b.y), 256 texels a
// row, sorted by their nearer end so the shader can stop at the first edge behind a pixel.
import type { FrameEdge } from "./shadowFrame";

export const CONTACT_ROW_TEXELS = 256;

export interface PackedEdges {
  data: Float32Array;
  width: number;
  rows: number;
  count: number;
}

export const sortContactEdges = (edges: readonly FrameEdge[]): FrameEdge[] =>
  [...edges].sort((e, f) => Math.min(e.a.y, e.b.y) - Math.min(f.a.y, f.b.y));

export function packContactEdges(edges: readonly FrameEdge[]): PackedEdges {
  const rows = Math.max(1, Math.ceil(edges.length / CONTACT_ROW_TEXELS));
  const data = new Float32Array(rows * CONTACT_ROW_TEXELS * 4);
  sortContactEdges(edges).forEach((e, i) => data.set([e.a.x, e.a.y, e.b.x, e.b.y], i * 4));
  return { data, width: CONTACT_ROW_TEXELS, rows, count: edges.length };
}
