// What the beam colour sliders show: the colours along each track and each value's label.
import { beamColourHex, BEAM_SLIDERS, MAX_DUV, MIN_DUV, type BeamColour } from "./beamColour";
import { applyTint, xyToHex, type Xy } from "./locus";

export type BeamField = "cct" | "hue" | "saturation" | "duv";

const TRACK_SAMPLES: Record<BeamField, number> = { cct: 481, hue: 481, saturation: 321, duv: 5 };

// The tint track shows the tint alone, on the display's own white.
const D65: Xy = [0.3127, 0.329];

function spread(min: number, max: number, count: number): number[] {
  return Array.from({ length: count }, (_, i) => min + ((max - min) * i) / (count - 1));
}

/** Colours along a slider's track: the state with only that field varied over its range. */
export function beamTrack(state: BeamColour, field: BeamField): string[] {
  if (field === "duv") {
    return spread(MIN_DUV, MAX_DUV, TRACK_SAMPLES.duv).map((duv) => xyToHex(applyTint(D65, duv)));
  }
  const { min, max } = BEAM_SLIDERS[field];
  return spread(min, max, TRACK_SAMPLES[field]).map((value) => beamColourHex({ ...state, [field]: value }));
}

export function formatBeamValue(field: BeamField, value: number): string {
  switch (field) {
    case "cct":
      return `${Math.round(value)} K`;
    case "hue":
      return `${Math.round(value)} deg`;
    case "saturation":
      return `${Math.round(value * 100)}%`;
    case "duv":
      return `${value < 0 ? "-" : "+"}${Math.abs(value).toFixed(4)}`;
  }
}
