// A light's beam colour: chosen as a colour temperature, as hue and saturation over a tinted white
// (HSIC), or as a plain RGB colour; normalisation, the colour each state yields, and mode changes.
import type { SliderScale } from "./beamSteps";
import { BEAM_MODES, type BeamMode } from "./lightKeys";
import { applyTint, cctToXy, MAX_CCT, MIN_CCT, xyToHex, xyToLinear } from "./locus";
import { decodeChannel, isHex, linearToHex, normaliseLinear, type Rgb } from "./srgb";

export interface BeamColour {
  readonly mode: BeamMode;
  readonly cct: number;
  readonly duv: number;
  readonly hue: number;
  readonly saturation: number;
}

export interface BeamResult {
  readonly colour: string;
  readonly state: BeamColour;
}

export const DEFAULT_CCT = 5600;
export const MIN_DUV = -0.02;
export const MAX_DUV = 0.02;

export const DEFAULT_BEAM: BeamColour = {
  mode: "cct",
  cct: DEFAULT_CCT,
  duv: 0,
  hue: 0,
  saturation: 0,
};

export const BEAM_SLIDERS = {
  cct: { min: MIN_CCT, max: MAX_CCT, coarseStep: 50, fineStep: 1 },
  hue: { min: 0, max: 359, coarseStep: 1, fineStep: 1 },
  saturation: { min: 0, max: 1, coarseStep: 0.05, fineStep: 0.01 },
  duv: { min: MIN_DUV, max: MAX_DUV, coarseStep: 0.005, fineStep: 0.0001 },
} as const satisfies Record<string, SliderScale>;

function finiteOr(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
}

/** A well-formed beam state from any partial or damaged one. */
export function normaliseBeam(state: Partial<Record<keyof BeamColour, unknown>>): BeamColour {
  const mode = BEAM_MODES.find((m) => m === state.mode) ?? "cct";
  const hue = finiteOr(state.hue, 0) % 360;
  return {
    mode,
    cct: clamp(finiteOr(state.cct, DEFAULT_CCT), MIN_CCT, MAX_CCT),
    duv: clamp(finiteOr(state.duv, 0), MIN_DUV, MAX_DUV),
    // Adding zero turns a wrapped -0 into 0.
    hue: hue < 0 ? hue + 360 : hue + 0,
    saturation: clamp(finiteOr(state.saturation, 0), 0, 1),
  };
}

/** Fully bright colour of a pure hue, in encoded channels. */
function hueChannels(hue: number): Rgb {
  const sector = hue / 60;
  const n = 1 - Math.abs((sector % 2) - 1);
  const channels: readonly [Rgb, ...Rgb[]] = [
    [1, n, 0],
    [n, 1, 0],
    [0, 1, n],
    [0, n, 1],
    [n, 0, 1],
    [1, 0, n],
  ];
  return channels[Math.floor(sector) % 6] ?? channels[0];
}

function hsicHex({ cct, duv, hue, saturation }: BeamColour): string {
  const white = xyToLinear(applyTint(cctToXy(cct), duv));
  if (saturation === 0) return linearToHex(white);
  const [r, g, b] = hueChannels(hue);
  const pure: Rgb = [decodeChannel(r), decodeChannel(g), decodeChannel(b)];
  const mixed: Rgb = [
    white[0] * (1 - saturation) + pure[0] * saturation,
    white[1] * (1 - saturation) + pure[1] * saturation,
    white[2] * (1 - saturation) + pure[2] * saturation,
  ];
  return linearToHex(normaliseLinear(mixed));
}

/** The colour a beam state yields; an RGB beam keeps its own colour and does not ask this. */
export function beamColourHex(state: BeamColour): string {
  return state.mode === "hsic" ? hsicHex(state) : xyToHex(cctToXy(state.cct));
}

export function cctBeam(state: Partial<BeamColour>): BeamResult {
  const next = { ...normaliseBeam({ ...state, mode: "cct" }), saturation: 0, duv: 0 };
  return { colour: beamColourHex(next), state: next };
}

export function hsicBeam(state: Partial<BeamColour>): BeamResult {
  const next = normaliseBeam({ ...state, mode: "hsic" });
  return { colour: beamColourHex(next), state: next };
}

export function rgbBeam(state: Partial<BeamColour>, hex: string): BeamResult {
  if (!isHex(hex)) throw new Error(`expected #RRGGBB, got ${hex}`);
  return { colour: hex.toUpperCase(), state: normaliseBeam({ ...state, mode: "rgb" }) };
}

/** Changes mode keeping the stored fields, so leaving RGB returns to the stored temperature. */
export function switchBeamMode(current: BeamResult, mode: BeamMode): BeamResult {
  if (current.state.mode === mode) return current;
  if (mode === "cct") return cctBeam(current.state);
  if (mode === "hsic") return hsicBeam(current.state);
  return rgbBeam(current.state, current.colour);
}
