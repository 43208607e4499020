// The coloured stretches along a scenery outline where lights reach it: each sample takes the mix
// of the lights weighting it, and runs of samples alike join into one stroke.
import { type BeamAxis, beamLevelAt } from "./beamFalloff";
import { type LightContribution, mixLightColours } from "./mixLightColours";
import type { HighlightOccluder } from "./collectOccluders";
import { type RimLight, type RimWeight, rimWeights } from "./rimWeights";
import type { SceneryOutline } from "./sceneryOutline";

export interface RimTrim {
  piece: number;
  // Fractions along the piece's path.
  start: number;
  end: number;
  hex: string;
  opacity: number;
}

export interface RimLightWeights {
  hex: string;
  intensity: number;
  axis: BeamAxis;
  weights: readonly RimWeight[];
}

export function computeRimTrims(outline: SceneryOutline, lights: readonly RimLightWeights[]): RimTrim[] {
  const reaching = new Map<string, LightContribution[]>();
  for (const light of lights) {
    for (const { piece, sample, weight } of light.weights) {
      const midpoint = outline.pieces[piece]?.samples[sample]?.midpoint;
      if (!midpoint) continue;
      const key = `${piece}:${sample}`;
      const contribution = { hex: light.hex, weight: weight * light.intensity * beamLevelAt(midpoint, light.axis) };
      reaching.set(key, [...(reaching.get(key) ?? []), contribution]);
    }
  }
  const trims: RimTrim[] = [];
  outline.pieces.forEach((piece, p) => {
    let last: RimTrim | null = null;
    piece.samples.forEach((sample, s) => {
      const mixed = mixLightColours(reaching.get(`${p}:${s}`) ?? []);
      if (!mixed) {
        last = null;
        return;
      }
      if (last && last.end === sample.start && last.hex === mixed.hex && last.opacity === mixed.opacity) last.end = sample.end;
      else {
        last = { piece: p, start: sample.start, end: sample.end, ...mixed };
        trims.push(last);
      }
    });
  });
  return trims;
}

interface Remembered {
  lights: readonly RimLightWeights[];
  trims: RimTrim[];
}

const remembered = new WeakMap<SceneryOutline, Remembered>();

const sameAxis = (p: BeamAxis, q: BeamAxis) =>
  p.radial === q.radial &&
  p.throwCm === q.throwCm &&
  p.axisStart.x === q.axisStart.x &&
  p.axisStart.y === q.axisStart.y &&
  p.axisEnd.x === q.axisEnd.x &&
  p.axisEnd.y === q.axisEnd.y;

const sameLights = (p: readonly RimLightWeights[], q: readonly RimLightWeights[]) =>
  p.length === q.length &&
  p.every((l, i) => l.hex === q[i]!.hex && l.intensity === q[i]!.intensity && l.weights === q[i]!.weights && sameAxis(l.axis, q[i]!.axis));

// Reused while every light's axis, intensity, colour and weights stay the same.
export function rimTrims(outline: SceneryOutline, lights: readonly RimLightWeights[]): RimTrim[] {
  const kept = remembered.get(outline);
  if (kept && sameLights(kept.lights, lights)) return kept.trims;
  const trims = computeRimTrims(outline, lights);
  remembered.set(outline, { lights, trims });
  return trims;
}

export interface RimBeam extends RimLight {
  hex: string;
  intensity: number;
  axis: BeamAxis;
}

// The trims of every outline lit by the coloured beams, by outline id.
export function rimTrimsByOutline(
  outlines: readonly SceneryOutline[],
  beams: readonly RimBeam[],
  highlights: readonly HighlightOccluder[],
): Map<string, RimTrim[]> {
  return new Map(
    outlines.map((outline) => {
      const lights = beams.map((beam) => ({ ...beam, weights: rimWeights(beam, outline, highlights) }));
      return [outline.id, rimTrims(outline, lights)];
    }),
  );
}
