// The palette of a picture: up to five colours that represent it. Candidates come from a hue,
// saturation and value histogram of a small sample, weighted by how dense, colourful, well lit
// and spread out they are; each chosen colour must really occur in the full-size source, and is
// taken from one of its pixels, so a palette never invents a colour the picture does not hold.
import { labChroma, labDistance, oklab, type Lab } from "./oklab";

export interface PixelBuffer {
  data: Uint8Array | Uint8ClampedArray;
  width: number;
  height: number;
}

export interface Swatch {
  hex: string;
  population: number;
  coverage: number;
  x: number;
  y: number;
  lightness: number;
  chroma: number;
  confidence: number;
}

export interface Palette {
  swatches: Swatch[];
  algorithmVersion: 2;
  workingColorSpace: "srgb";
}

export interface PaletteOptions {
  workingColorSpace?: "srgb";
  realnessMinShare?: number;
}

export const PALETTE_MAX_SWATCHES = 5;
const MAX_EVALUATIONS = 256;
const ALPHA_THRESHOLD = 128;
const SAMPLE_BINS = 64 * 64 * 10;
const CANDIDATE_CAP = 4096;
const DENSITY_RADIUS = 0.1;
const WEIGHTS = { density: 0.55, chroma: 0.27, lightness: 0.1, spatial: 0.08 };
const CHROMA_SCALE = 0.16;
const IDEAL_LIGHTNESS = 0.6;
const LIGHTNESS_FALL_OFF = 0.5;
const SPATIAL_SCALE = 0.2886751345948129;
const SEPARATION = 0.1;
const PROXIMITY_RADIUS = 0.34;
const PROXIMITY_WEIGHT = 1;
const SOURCE_BUCKETS = 1 << 18;
const REALNESS_RADIUS = 0.02;
const CONFIDENCE_SHARE = 0.02;
const DEFAULT_MIN_SHARE = 0.005;

const emptyPalette = (): Palette => ({ swatches: [], algorithmVersion: 2, workingColorSpace: "srgb" });

const pixelCount = (buffer: PixelBuffer) => Math.min(buffer.width * buffer.height, Math.floor(buffer.data.length / 4));

function hsvBin(r: number, g: number, b: number): number {
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const delta = max - min;
  let hue = 0;
  if (delta > 0) {
    if (max === r) hue = (60 * ((((g - b) / delta) % 6) + 6)) % 360;
    else if (max === g) hue = 60 * ((b - r) / delta + 2);
    else hue = 60 * ((r - g) / delta + 4);
  }
  const saturation = max === 0 ? 0 : delta / max;
  const hueBin = Math.min(63, Math.floor((hue / 360) * 64));
  const saturationBin = Math.min(63, Math.floor(saturation * 64));
  return (hueBin * 64 + saturationBin) * 10 + Math.min(9, Math.floor((max / 255) * 10));
}

interface Candidate {
  lab: Lab;
  rgb: [number, number, number];
  weight: number;
  population: number;
}

/** Neighbours in OKLab within a radius, found through a grid of cells that size. */
class LabGrid {
  private readonly cells = new Map<number, number[]>();
  constructor(
    points: readonly Lab[],
    private readonly cell: number,
  ) {
    points.forEach((point, index) => {
      const key = this.key(point, 0, 0, 0);
      const list = this.cells.get(key);
      if (list) list.push(index);
      else this.cells.set(key, [index]);
    });
  }
  private key(point: Lab, dl: number, da: number, db: number): number {
    const l = Math.floor(point[0] / this.cell) + dl + 64;
    const a = Math.floor(point[1] / this.cell) + da + 64;
    const b = Math.floor(point[2] / this.cell) + db + 64;
    return (l * 256 + a) * 256 + b;
  }
  *near(point: Lab): Generator<number> {
    for (let dl = -1; dl <= 1; dl += 1)
      for (let da = -1; da <= 1; da += 1) for (let db = -1; db <= 1; db += 1) yield* this.cells.get(this.key(point, dl, da, db)) ?? [];
  }
}

function sampleCandidates(sample: PixelBuffer): { candidates: Candidate[]; counted: number } {
  const count = new Uint32Array(SAMPLE_BINS);
  const sums = new Float64Array(SAMPLE_BINS * 7);
  const pixels = pixelCount(sample);
  const xDivisor = Math.max(1, sample.width - 1);
  const yDivisor = Math.max(1, sample.height - 1);
  let counted = 0;
  for (let i = 0; i < pixels; i += 1) {
    const o = i * 4;
    if (sample.data[o + 3]! < ALPHA_THRESHOLD) continue;
    const r = sample.data[o]!;
    const g = sample.data[o + 1]!;
    const b = sample.data[o + 2]!;
    const bin = hsvBin(r, g, b);
    const x = (i % sample.width) / xDivisor;
    const y = Math.floor(i / sample.width) / yDivisor;
    count[bin]! += 1;
    const s = bin * 7;
    sums[s]! += r;
    sums[s + 1]! += g;
    sums[s + 2]! += b;
    sums[s + 3]! += x;
    sums[s + 4]! += y;
    sums[s + 5]! += x * x;
    sums[s + 6]! += y * y;
    counted += 1;
  }
  if (counted === 0) return { candidates: [], counted };

  const occupied: number[] = [];
  for (let bin = 0; bin < SAMPLE_BINS; bin += 1) if (count[bin]! > 0) occupied.push(bin);
  const stats = occupied.map((bin) => {
    const n = count[bin]!;
    const s = bin * 7;
    const rgb: [number, number, number] = [Math.round(sums[s]! / n), Math.round(sums[s + 1]! / n), Math.round(sums[s + 2]! / n)];
    const lab = oklab(...rgb);
    const mx = sums[s + 3]! / n;
    const my = sums[s + 4]! / n;
    const spread = Math.sqrt(Math.max(0, sums[s + 5]! / n - mx * mx)) + Math.sqrt(Math.max(0, sums[s + 6]! / n - my * my));
    return {
      bin,
      count: n,
      rgb,
      lab,
      chromaScore: Math.min(1, labChroma(lab) / CHROMA_SCALE),
      lightnessScore: Math.max(0, 1 - (Math.abs(lab[0] - IDEAL_LIGHTNESS) / IDEAL_LIGHTNESS) * LIGHTNESS_FALL_OFF),
      spatialScore: Math.min(1, spread / (2 * SPATIAL_SCALE)),
    };
  });

  let chosen = stats;
  if (stats.length > CANDIDATE_CAP)
    chosen = [...stats]
      .sort((a, b) => b.count - a.count || a.bin - b.bin)
      .slice(0, CANDIDATE_CAP)
      .sort((a, b) => a.bin - b.bin);

  const grid = new LabGrid(
    stats.map((entry) => entry.lab),
    DENSITY_RADIUS,
  );
  const densities = chosen.map((candidate) => {
    let density = 0;
    let population = 0;
    for (const index of grid.near(candidate.lab)) {
      const other = stats[index]!;
      const distance = labDistance(candidate.lab, other.lab);
      if (distance >= DENSITY_RADIUS) continue;
      density += other.count * (1 - distance / DENSITY_RADIUS);
      population += other.count;
    }
    return { density, population };
  });
  const logMax = Math.log1p(Math.max(...densities.map((entry) => entry.density)));
  const candidates = chosen.map((entry, index) => {
    const { density, population } = densities[index]!;
    const densityScore = logMax === 0 ? 1 : Math.log1p(density) / logMax;
    const weight =
      WEIGHTS.density * densityScore +
      WEIGHTS.chroma * entry.chromaScore +
      WEIGHTS.lightness * entry.lightnessScore +
      WEIGHTS.spatial * entry.spatialScore;
    return { lab: entry.lab, rgb: entry.rgb, weight, population };
  });
  return { candidates, counted };
}

interface SourceBuckets {
  occupied: number[];
  count: Uint32Array;
  representative: Int32Array;
  lab: Map<number, Lab>;
  counted: number;
}

function sourceBuckets(source: PixelBuffer): SourceBuckets {
  const pixels = pixelCount(source);
  const count = new Uint32Array(SOURCE_BUCKETS);
  const sums = new Float64Array(SOURCE_BUCKETS * 5);
  const { data, width } = source;
  let counted = 0;
  for (let i = 0; i < pixels; i += 1) {
    const o = i * 4;
    if (data[o + 3]! < ALPHA_THRESHOLD) continue;
    const bucket = ((data[o]! >> 2) << 12) | ((data[o + 1]! >> 2) << 6) | (data[o + 2]! >> 2);
    count[bucket]! += 1;
    const s = bucket * 5;
    sums[s]! += data[o]!;
    sums[s + 1]! += data[o + 1]!;
    sums[s + 2]! += data[o + 2]!;
    sums[s + 3]! += i % width;
    sums[s + 4]! += Math.floor(i / width);
    counted += 1;
  }
  const representative = new Int32Array(SOURCE_BUCKETS).fill(-1);
  const colourGap = new Float64Array(SOURCE_BUCKETS);
  const placeGap = new Float64Array(SOURCE_BUCKETS);
  for (let i = 0; i < pixels; i += 1) {
    const o = i * 4;
    if (data[o + 3]! < ALPHA_THRESHOLD) continue;
    const bucket = ((data[o]! >> 2) << 12) | ((data[o + 1]! >> 2) << 6) | (data[o + 2]! >> 2);
    const n = count[bucket]!;
    const s = bucket * 5;
    const dr = data[o]! - sums[s]! / n;
    const dg = data[o + 1]! - sums[s + 1]! / n;
    const db = data[o + 2]! - sums[s + 2]! / n;
    const dx = (i % width) - sums[s + 3]! / n;
    const dy = Math.floor(i / width) - sums[s + 4]! / n;
    const gap = dr * dr + dg * dg + db * db;
    const place = dx * dx + dy * dy;
    if (representative[bucket] === -1 || gap < colourGap[bucket]! || (gap === colourGap[bucket] && place < placeGap[bucket]!)) {
      representative[bucket] = i;
      colourGap[bucket] = gap;
      placeGap[bucket] = place;
    }
  }
  const occupied: number[] = [];
  const lab = new Map<number, Lab>();
  for (let bucket = 0; bucket < SOURCE_BUCKETS; bucket += 1) {
    if (count[bucket] === 0) continue;
    occupied.push(bucket);
    const o = representative[bucket]! * 4;
    lab.set(bucket, oklab(data[o]!, data[o + 1]!, data[o + 2]!));
  }
  return { occupied, count, representative, lab, counted };
}

/** The most populous source bucket that holds the candidate's colour, and the share of all such buckets. */
function realness(candidate: Candidate, buckets: SourceBuckets, minShare: number): { bucket: number; share: number } | null {
  const [r, g, b] = candidate.rgb.map((channel) => channel >> 2) as [number, number, number];
  let sum = 0;
  let best = -1;
  for (const bucket of buckets.occupied) {
    const near =
      (Math.abs((bucket >> 12) - r) <= 1 && Math.abs(((bucket >> 6) & 63) - g) <= 1 && Math.abs((bucket & 63) - b) <= 1) ||
      labDistance(buckets.lab.get(bucket)!, candidate.lab) <= REALNESS_RADIUS;
    if (!near) continue;
    sum += buckets.count[bucket]!;
    if (best === -1 || buckets.count[bucket]! > buckets.count[best]!) best = bucket;
  }
  const share = sum / buckets.counted;
  if (minShare > 0) return best === -1 || share < minShare ? null : { bucket: best, share };
  if (best !== -1) return { bucket: best, share };
  let nearest = -1;
  let nearestDistance = Infinity;
  for (const bucket of buckets.occupied) {
    const distance = labDistance(buckets.lab.get(bucket)!, candidate.lab);
    if (distance < nearestDistance) [nearest, nearestDistance] = [bucket, distance];
  }
  return nearest === -1 ? null : { bucket: nearest, share: buckets.count[nearest]! / buckets.counted };
}

const hexByte = (value: number) => value.toString(16).padStart(2, "0");

export function extractPalette({ sample, source }: { sample: PixelBuffer; source: PixelBuffer }, options: PaletteOptions = {}): Palette {
  const minShare = options.realnessMinShare ?? DEFAULT_MIN_SHARE;
  const { candidates, counted } = sampleCandidates(sample);
  const topWeight = Math.max(0, ...candidates.map((candidate) => candidate.weight));
  if (candidates.length === 0 || topWeight <= 0) return emptyPalette();
  const buckets = sourceBuckets(source);
  if (buckets.counted === 0) return emptyPalette();

  const swatches: Swatch[] = [];
  const chosen: Lab[] = [];
  const used = new Uint8Array(candidates.length);
  const xDivisor = Math.max(1, source.width - 1);
  const yDivisor = Math.max(1, source.height - 1);
  for (let tries = 0; swatches.length < PALETTE_MAX_SWATCHES && tries < MAX_EVALUATIONS; tries += 1) {
    let pick = -1;
    let pickCost = Infinity;
    candidates.forEach((candidate, index) => {
      if (used[index]) return;
      const distances = chosen.map((lab) => labDistance(lab, candidate.lab));
      if (distances.some((distance) => distance < SEPARATION)) {
        used[index] = 1;
        return;
      }
      const proximity = Math.max(0, ...distances.map((distance) => Math.max(0, 1 - distance / PROXIMITY_RADIUS)));
      const cost = 1 - candidate.weight / topWeight + PROXIMITY_WEIGHT * proximity;
      if (cost < pickCost) [pick, pickCost] = [index, cost];
    });
    if (pick === -1) break;
    used[pick] = 1;
    const candidate = candidates[pick]!;
    const real = realness(candidate, buckets, minShare);
    if (!real) continue;
    const lab = buckets.lab.get(real.bucket)!;
    if (chosen.some((other) => labDistance(other, lab) < SEPARATION)) continue;
    const pixel = buckets.representative[real.bucket]!;
    const o = pixel * 4;
    chosen.push(lab);
    swatches.push({
      hex: `#${hexByte(source.data[o]!)}${hexByte(source.data[o + 1]!)}${hexByte(source.data[o + 2]!)}`,
      population: candidate.population,
      coverage: candidate.population / counted,
      x: (pixel % source.width) / xDivisor,
      y: Math.floor(pixel / source.width) / yDivisor,
      lightness: lab[0],
      chroma: labChroma(lab),
      confidence: Math.min(1, (candidate.weight / topWeight) * Math.min(1, real.share / CONFIDENCE_SHARE)),
    });
  }
  return { swatches, algorithmVersion: 2, workingColorSpace: "srgb" };
}
