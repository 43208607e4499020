// What the beam layer defines for each beam: one gradient per band style, one mask per pattern,
// and the ids it refers to them by.
import { bandGradientId, bandGradientStops, escapeBeamId, type GradientStop } from "./beamStyle";
import { type Box, boxOf, type OccluderPattern } from "./occluder";
import type { GoboPattern, PreviewBeam } from "./previewBeam";

export type BeamPattern = GoboPattern | OccluderPattern;

export const softMaskId = (beamId: string) => `dg-soft-${escapeBeamId(beamId)}`;
export const sceneryMaskId = (beamId: string) => `dg-scenery-${escapeBeamId(beamId)}`;
export const buildingMaskId = (beamId: string) => `dg-building-${escapeBeamId(beamId)}`;
export const patternMaskId = (beamId: string, patternId: string) => `dg-pattern-${escapeBeamId(beamId)}-${escapeBeamId(patternId)}-mask`;
// The tiling a gobo's mask is filled with.
export const patternTileId = (beamId: string, patternId: string) => `dg-pattern-${escapeBeamId(beamId)}-${escapeBeamId(patternId)}-tile`;

export interface BeamGradient {
  id: string;
  stops: GradientStop[];
}

// One gradient per distinct band style of a lit beam, in the order the bands first use them.
export function beamGradients(beam: PreviewBeam): BeamGradient[] {
  if (beam.colour === null || beam.intensity === null) return [];
  const intensity = beam.intensity;
  const byId = new Map<string, BeamGradient>();
  for (const band of beam.bands) {
    const id = bandGradientId(beam.id, band);
    if (!byId.has(id)) byId.set(id, { id, stops: bandGradientStops(intensity, band) });
  }
  return [...byId.values()];
}

// The gobo's pattern and every band's, each once.
export function beamPatterns(beam: PreviewBeam): BeamPattern[] {
  const byId = new Map<string, BeamPattern>();
  for (const pattern of [...(beam.gobo ? [beam.gobo] : []), ...beam.bands.flatMap((b) => b.patterns)])
    if (!byId.has(pattern.id)) byId.set(pattern.id, pattern);
  return [...byId.values()];
}

// The box around every beam and its bounce light: the layer is laid over it.
export const layerBounds = (beams: readonly PreviewBeam[]): Box | null =>
  beams.length
    ? boxOf(
        beams.flatMap((b) => [
          { x: b.bounds.minX, y: b.bounds.minY },
          { x: b.bounds.maxX, y: b.bounds.maxY },
          ...b.bounces.flatMap((bounce) => bounce.bands.flatMap((band) => band.points)),
        ]),
      )
    : null;
