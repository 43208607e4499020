// One scenery object's soft shadow as seen from a light, as numbers: the object in the light's
// frame, the raster's extent, where each ray first enters the object, and per pixel the light
// left behind it, blurred by a penumbra that widens with the distance behind the object.
import { type Point, dot, sub } from "../../model/vec";
import type { Box } from "./occluder";

export interface ShadowFrame {
  origin: Point;
  // Unit vectors: towards the object's centroid, and that turned by −90°.
  forward: Point;
  right: Point;
  // Distance from the origin to the centroid.
  distance: number;
  // The footprint in the frame: x along `right`, y along `forward`.
  points: Point[];
}

// The object seen from `origin`; null when any of it reaches back to the origin's line.
export function shadowFrame(origin: Point, footprint: readonly Point[]): ShadowFrame | null {
  if (!footprint.length) return null;
  const centroid = {
    x: footprint.reduce((sum, p) => sum + p.x, 0) / footprint.length,
    y: footprint.reduce((sum, p) => sum + p.y, 0) / footprint.length,
  };
  const towards = sub(centroid, origin);
  const distance = Math.hypot(towards.x, towards.y);
  if (distance === 0) return null;
  const forward = { x: towards.x / distance, y: towards.y / distance };
  const right = { x: forward.y, y: -forward.x };
  const points = footprint.map((p) => {
    const v = sub(p, origin);
    return { x: dot(v, right), y: dot(v, forward) };
  });
  return points.some((p) => p.y <= 0) ? null : { origin, forward, right, distance, points };
}

export interface ShadowGrid {
  // The raster's extent in the frame (cm) and its size in pixels at `scale` pixels per cm.
  minX: number;
  maxX: number;
  minY: number;
  maxY: number;
  width: number;
  height: number;
  scale: number;
  // The object's slopes (x / y) and nearest depth, and the source's full width.
  minSlope: number;
  maxSlope: number;
  near: number;
  source: number;
}

// Where the shadow can fall within `reach` of the origin and inside the field's bounds.
export function shadowGrid(frame: ShadowFrame, reach: number, scale: number, halfSource: number, field: Box): ShadowGrid | null {
  const slopes = frame.points.map((p) => p.x / p.y);
  const g = Math.min(...slopes);
  const G = Math.max(...slopes);
  const n = Math.min(...frame.points.map((p) => p.y));
  const source = 2 * halfSource;
  const widest = (source * Math.max(0, reach - n)) / Math.max(1e-6, n);
  const margin = Math.min(widest, 2 * reach) / 2 + 2 / scale;
  const corners = [
    { x: field.minX, y: field.minY },
    { x: field.maxX, y: field.minY },
    { x: field.maxX, y: field.maxY },
    { x: field.minX, y: field.maxY },
  ].map((c) => {
    const v = sub(c, frame.origin);
    return { x: dot(v, frame.right), y: dot(v, frame.forward) };
  });
  const seenMinX = Math.min(...corners.map((c) => c.x)) - margin;
  const seenMaxX = Math.max(...corners.map((c) => c.x)) + margin;
  const seenMaxY = Math.max(...corners.map((c) => c.y)) + margin;
  const minX = Math.max(-reach, Math.min(g * n, g * reach) - margin, seenMinX);
  const maxX = Math.min(reach, Math.max(G * n, G * reach) + margin, seenMaxX);
  const minY = Math.max(0, n - margin);
  const maxY = Math.min(reach, seenMaxY);
  if (!(maxX > minX && maxY > minY)) return null;
  return {
    minX,
    maxX,
    minY,
    maxY,
    width: Math.max(1, Math.ceil((maxX - minX) * scale)),
    height: Math.max(1, Math.ceil((maxY - minY) * scale)),
    scale,
    minSlope: g,
    maxSlope: G,
    near: n,
    source,
  };
}

// The depth at which the ray x = slope × y first meets the footprint's outline, or NaN.
function entryDepth(points: readonly Point[], slope: number): number {
  let first = Infinity;
  for (let i = 0; i < points.length; i++) {
    const p = points[i]!;
    const q = points[(i + 1) % points.length]!;
    const e = { x: q.x - p.x, y: q.y - p.y };
    // Solve p + u·e = depth·(slope, 1).
    const denominator = e.x - slope * e.y;
    if (denominator === 0) continue;
    const u = (slope * p.y - p.x) / denominator;
    if (u < 0 || u > 1) continue;
    const depth = p.y + u * e.y;
    if (depth > 0 && depth < first) first = depth;
  }
  return first === Infinity ? NaN : first;
}

export interface EntryDepths {
  firstSlope: number;
  step: number;
  depths: Float64Array;
}

// Entry depths at evenly spaced slopes, reaching a little past the object's sides so the pixels
// just outside its shadow know how far behind it they are.
export function entryDepths(frame: ShadowFrame, grid: ShadowGrid): EntryDepths {
  const { minSlope: g, maxSlope: G, near: n, source, scale } = grid;
  const t = source / Math.max(1e-6, n) + 4 / (scale * n);
  const count = Math.max(1024, 4 * grid.width);
  const firstSlope = g - t;
  const step = (G + t - firstSlope) / (count - 1);
  const low = Math.min(g + 1e-9, (g + G) / 2);
  const high = Math.max(G - 1e-9, (g + G) / 2);
  const depths = new Float64Array(count);
  for (let i = 0; i < count; i++) depths[i] = entryDepth(frame.points, Math.min(high, Math.max(low, firstSlope + i * step)));
  return { firstSlope, step, depths };
}

export interface ShadowValues {
  values: Float32Array;
  // Blur radius per pixel, in pixels.
  radii: Float32Array;
  inside: Uint8Array;
}

// Per pixel, row by row from the grid's near edge: the light left (1 outside the shadow, the
// object's transmission, or for foliage the leaf raster's brightness) and the penumbra's radius.
export function shadowValues(grid: ShadowGrid, entries: EntryDepths, transmission: number, leaves: Float32Array | null): ShadowValues {
  const { width, height, scale, minSlope, maxSlope, source } = grid;
  const values = new Float32Array(width * height);
  const radii = new Float32Array(width * height);
  const inside = new Uint8Array(width * height);
  const last = entries.depths.length - 1;
  for (let j = 0; j < height; j++) {
    const y = grid.minY + (j + 0.5) / scale;
    for (let i = 0; i < width; i++) {
      const x = grid.minX + (i + 0.5) / scale;
      const k = x / Math.max(y, 1e-6);
      const sample = Math.min(last, Math.max(0, Math.round((k - entries.firstSlope) / entries.step)));
      const entry = entries.depths[sample]!;
      const at = j * width + i;
      // The ray's length per unit depth cancels out: the radius goes with depth behind over depth in.
      radii[at] = Number.isFinite(entry) && entry > 0 ? ((source * Math.max(0, y - entry)) / entry) * scale : 0;
      if (k >= minSlope && k <= maxSlope && Number.isFinite(entry) && y >= entry) {
        inside[at] = 1;
        values[at] = leaves ? leaves[at]! : transmission;
      } else values[at] = 1;
    }
  }
  return { values, radii, inside };
}

// Foliage keeps its leaf texture but averages the object's transmission inside its shadow.
export function hedgeContrast(values: Float32Array, inside: Uint8Array, transmission: number): Float32Array {
  let sum = 0;
  let count = 0;
  for (let i = 0; i < values.length; i++) {
    if (!inside[i]) continue;
    sum += values[i]!;
    count += 1;
  }
  const out = Float32Array.from(values);
  if (!count) return out;
  const mean = sum / count;
  const spread = Math.max(mean, 1 - mean);
  for (let i = 0; i < values.length; i++) if (inside[i]) out[i] = transmission + ((values[i]! - mean) * 0.48) / spread;
  return out;
}

// One pass of the box blur along a line of `n` values read and written with a stride.
function blurLine(
  source: Float32Array,
  radii: Float32Array,
  out: Float32Array,
  offset: number,
  stride: number,
  n: number,
  sums: Float64Array,
) {
  sums[0] = 0;
  for (let i = 0; i < n; i++) sums[i + 1] = sums[i]! + source[offset + i * stride]!;
  // The running integral up to x; beyond the line's ends every value counts as 1.
  const integral = (x: number) => {
    if (x <= 0) return x;
    if (x >= n) return sums[n]! + (x - n);
    const whole = Math.floor(x);
    return sums[whole]! + (x - whole) * source[offset + whole * stride]!;
  };
  for (let i = 0; i < n; i++) {
    const at = offset + i * stride;
    const r = radii[at]!;
    out[at] = r <= 1 ? source[at]! : (integral(i + 0.5 + r) - integral(i + 0.5 - r)) / (2 * r);
  }
}

// Each pixel averaged over a window of its own radius, along rows and then along columns.
export function variableBoxBlur(values: Float32Array, radii: Float32Array, width: number, height: number): Float32Array {
  const rows = new Float32Array(values.length);
  const out = new Float32Array(values.length);
  const sums = new Float64Array(Math.max(width, height) + 1);
  for (let j = 0; j < height; j++) blurLine(values, radii, rows, j * width, 1, width, sums);
  for (let i = 0; i < width; i++) blurLine(rows, radii, out, i, width, height, sums);
  return out;
}

export interface ObjectShadowInput {
  frame: ShadowFrame;
  grid: ShadowGrid;
  transmission: number;
  // The leaf raster's brightness per pixel (0..1) for foliage, else null.
  leaves: Float32Array | null;
}

// The object's finished shadow values, 0 (dark) to 1 (untouched), over its grid.
export function objectShadowValues({ frame, grid, transmission, leaves }: ObjectShadowInput): Float32Array {
  const { values, radii, inside } = shadowValues(grid, entryDepths(frame, grid), transmission, leaves);
  const contrasted = leaves ? hedgeContrast(values, inside, transmission) : values;
  return variableBoxBlur(contrasted, radii, grid.width, grid.height);
}
