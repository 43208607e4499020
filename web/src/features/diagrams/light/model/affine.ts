// 2D affine transforms in the SVG order: x' = a·x + c·y + e, y' = b·x + d·y + f.
import type { Point } from "../../model/vec";

export interface Affine {
  a: number;
  b: number;
  c: number;
  d: number;
  e: number;
  f: number;
}

export const IDENTITY: Affine = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 };

export const applyAffine = (m: Affine, p: Point): Point => ({ x: m.a * p.x + m.c * p.y + m.e, y: m.b * p.x + m.d * p.y + m.f });

// `outer` after `inner`.
export const composeAffine = (outer: Affine, inner: Affine): Affine => ({
  a: outer.a * inner.a + outer.c * inner.b,
  b: outer.b * inner.a + outer.d * inner.b,
  c: outer.a * inner.c + outer.c * inner.d,
  d: outer.b * inner.c + outer.d * inner.d,
  e: outer.a * inner.e + outer.c * inner.f + outer.e,
  f: outer.b * inner.e + outer.d * inner.f + outer.f,
});

export function invertAffine(m: Affine): Affine {
  const det = m.a * m.d - m.b * m.c;
  if (det === 0) throw new Error("a transform that flattens the plane has no inverse");
  return {
    a: m.d / det,
    b: -m.b / det,
    c: -m.c / det,
    d: m.a / det,
    e: (m.c * m.f - m.d * m.e) / det,
    f: (m.b * m.e - m.a * m.f) / det,
  };
}

// A normal under the transform: by the inverse transpose, so it stays square to its surface.
export function transformNormal(m: Affine, n: Point): Point {
  const det = m.a * m.d - m.b * m.c;
  const x = (m.d * n.x - m.b * n.y) / det;
  const y = (-m.c * n.x + m.a * n.y) / det;
  const length = Math.hypot(x, y) || 1;
  return { x: x / length, y: y / length };
}

// How much the transform stretches lengths on average (the root of its area scale).
export const affineScale = (m: Affine) => Math.sqrt(Math.abs(m.a * m.d - m.b * m.c));

export const affineAttribute = (m: Affine) => `matrix(${m.a} ${m.b} ${m.c} ${m.d} ${m.e} ${m.f})`;
