// How the beam layer paints a band: the ids of its gradients and masks, and the strength of
// each gradient stop.
import { BEAM_FALLOFF } from "./beamFalloff";
import { GOBO_TILE_CM } from "./goboTile";
import { type Box, PANE_TRANSMISSION } from "./occluder";
import type { VisibilityBand } from "./visibilityBands";

export const BEAM_OPACITY = 0.6;
// A pattern mask already dims by about half where it lets light through, so a band that
// carries patterns is brightened by that much to leave the mask to do the dimming.
const PATTERN_DIMMING = 0.5;

// Element ids keep letters and digits; anything else becomes "_<hex code point>_".
export const escapeBeamId = (id: string) =>
  Array.from(id, (c) => (/^[A-Za-z0-9]$/.test(c) ? c : `_${c.codePointAt(0)!.toString(16)}_`)).join("");

export const bandSoftFactor = (band: Pick<VisibilityBand, "softTransmission" | "patterns">) =>
  band.softTransmission / PATTERN_DIMMING ** band.patterns.length;

export function bandGradientId(beamId: string, band: Pick<VisibilityBand, "panes" | "softTransmission" | "patterns">): string {
  const beam = escapeBeamId(beamId);
  const base = band.panes === 0 ? `dg-falloff-${beam}` : `dg-glass-${beam}-${band.panes}`;
  const soft = bandSoftFactor(band);
  return soft === 1 ? base : `${base}-soft-${soft}`;
}

export interface GradientStop {
  offset: number;
  opacity: number;
}

export function bandGradientStops(
  intensity: number,
  band: Pick<VisibilityBand, "panes" | "softTransmission" | "patterns">,
): GradientStop[] {
  const strength = BEAM_OPACITY * intensity * PANE_TRANSMISSION ** band.panes * bandSoftFactor(band);
  return BEAM_FALLOFF.map(([offset, level]) => ({ offset, opacity: level * strength }));
}

// Where a tiled gobo pattern starts, so two lights with the same gobo do not stripe in step.
export function patternOffset(patternId: string): { x: number; y: number } {
  let h = 0;
  for (let i = 0; i < patternId.length; i++) h = (h * 31 + patternId.charCodeAt(i)) >>> 0;
  return { x: h % GOBO_TILE_CM, y: Math.floor(h / GOBO_TILE_CM) % GOBO_TILE_CM };
}

// A box grown outwards to whole cells of a grid, so small moves reuse one shadow field.
export const snapBoxOutwards = (box: Box, cell: number): Box => ({
  minX: Math.floor(box.minX / cell) * cell,
  minY: Math.floor(box.minY / cell) * cell,
  maxX: Math.ceil(box.maxX / cell) * cell,
  maxY: Math.ceil(box.maxY / cell) * cell,
});
