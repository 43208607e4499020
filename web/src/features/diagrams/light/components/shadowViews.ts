// What the GPU paints for each beam with native shadows: its scene, over the part of its bounds
// inside the viewport.
import type { Box as ViewBox } from "tldraw";

import type { PreviewBeam } from "../model/previewBeam";
import type { ShadowFrame } from "../model/shadowFrame";
import type { Rect } from "../model/shadowRegion";
import type { ShadowScene, ShadowView } from "../model/shadowScene";

// The part of a beam's bounds inside the viewport, or null when none is.
export function visiblePart(beam: PreviewBeam, viewport: ViewBox): Rect | null {
  const x = Math.max(beam.bounds.minX, viewport.minX);
  const y = Math.max(beam.bounds.minY, viewport.minY);
  const width = Math.min(beam.bounds.maxX, viewport.maxX) - x;
  const height = Math.min(beam.bounds.maxY, viewport.maxY) - y;
  return width > 0 && height > 0 ? { x, y, width, height } : null;
}

// Only for a lit beam: a camera's has no colour or intensity.
export const shadowSceneOf = (beam: PreviewBeam, frames: ShadowFrame[]): ShadowScene => ({
  axisStart: beam.axisStart,
  axisEnd: beam.axisEnd,
  colour: beam.colour!,
  intensity: beam.intensity!,
  shadows: frames,
});

export function shadowViews(beams: readonly PreviewBeam[], viewport: ViewBox): ShadowView[] {
  return beams.flatMap((beam) => {
    if (beam.colour === null || beam.shadows.kind !== "native") return [];
    const view = visiblePart(beam, viewport);
    return view ? [{ scene: shadowSceneOf(beam, beam.shadows.frames), view }] : [];
  });
}
