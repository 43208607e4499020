// What the shadow renderer paints for one beam, and which foliage textures a set of beams in view
// would need at the zoom size and at the resting size.
import type { Point } from "../../model/vec";
import { foliageBounds, type FoliageJob, foliageJob, foliageTextureSize, SHADOW_TEXTURE_BUDGET } from "./foliageTexture";
import type { ShadowFrame } from "./shadowFrame";
import { type Rect, shadowRegion } from "./shadowRegion";

export interface ShadowScene {
  axisStart: Point;
  axisEnd: Point;
  // "#RRGGBB"
  colour: string;
  intensity: number;
  shadows: ShadowFrame[];
}

// A beam and the page rectangle of it that is painted.
export interface ShadowView {
  scene: ShadowScene;
  view: Rect;
}

export interface FoliageInputs {
  zoom: FoliageJob[];
  resting: FoliageJob[];
}

const distinctBytes = (jobs: readonly FoliageJob[]) => [...new Map(jobs.map((j) => [j.key, j.bytes])).values()].reduce((a, b) => a + b, 0);

function foliageJobsAt(views: readonly ShadowView[], scale: number, maxTextureSize: number): FoliageJob[] | null {
  const jobs: FoliageJob[] = [];
  for (const { scene, view } of views) {
    for (const frame of scene.shadows) {
      if (!frame.foliage) continue;
      const region = shadowRegion(frame, view);
      if (!region) continue;
      const bounds = foliageBounds(frame, region);
      const size = foliageTextureSize(bounds, scale, maxTextureSize);
      if (!size.supported) return null;
      jobs.push(foliageJob(frame.objectId, bounds, size));
    }
  }
  return jobs;
}

// Null when some pattern is too large to hold, or all of them together would not fit the budget.
export function foliageInputs(views: readonly ShadowView[], scale: number, maxTextureSize: number): FoliageInputs | null {
  const zoom = foliageJobsAt(views, Infinity, maxTextureSize);
  const resting = foliageJobsAt(views, scale, maxTextureSize);
  if (!zoom || !resting || distinctBytes([...zoom, ...resting]) > SHADOW_TEXTURE_BUDGET) return null;
  return { zoom, resting };
}

export function zoomInputsFit(views: readonly ShadowView[], maxTextureSize: number): boolean {
  const zoom = foliageJobsAt(views, Infinity, maxTextureSize);
  return zoom !== null && distinctBytes(zoom) <= SHADOW_TEXTURE_BUDGET;
}
