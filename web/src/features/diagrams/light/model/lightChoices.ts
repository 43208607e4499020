// What the light popover's controls write: the beam colour fields, an attachment with the beam
// angle it allows, a stand, and the ranges of the intensity and focus sliders.
import { lookupDimension } from "../../model/dimensions";
import { beamAngleFor } from "./beam";
import type { BeamResult } from "./beamColour";
import type { SliderScale } from "./beamSteps";
import {
  attachmentOf,
  DIFFUSER_SIZES,
  fixtureOf,
  TUNGSTEN_FOCUS,
  type AttachmentKey,
  type DiffuserSize,
  type LightSupportKind,
} from "./lightFixtures";
import type { LightProps, LightSupport } from "./lightProps";
import { repairSupport } from "./normaliseLight";

type BeamProps = Pick<LightProps, "beamMode" | "beamCct" | "beamDuv" | "beamHue" | "beamSat" | "beamSourceHex" | "beamHex">;

/** The light's beam as the colour controls read it: its source colour and colour fields. */
export function lightBeam(props: Pick<LightProps, keyof BeamProps>): BeamResult {
  return {
    colour: props.beamSourceHex || props.beamHex,
    state: { mode: props.beamMode, cct: props.beamCct, duv: props.beamDuv, hue: props.beamHue, saturation: props.beamSat },
  };
}

/** A new beam written whole; the beam colour starts as the source colour and the store filters it through the gels. */
export function beamProps({ colour, state }: BeamResult): BeamProps {
  return {
    beamMode: state.mode,
    beamCct: state.cct,
    beamDuv: state.duv,
    beamHue: state.hue,
    beamSat: state.saturation,
    beamSourceHex: colour,
    beamHex: colour,
  };
}

/** A focus fixture keeps its own angle; every other fixture takes the new attachment's rule. */
export function attachmentProps(props: Pick<LightProps, "fixture" | "beamAngleDeg">, attachment: AttachmentKey) {
  if (fixtureOf(props.fixture).focus) return { attachment };
  return { attachment, beamAngleDeg: beamAngleFor(attachment, props.beamAngleDeg) };
}

/** A stand keeps its turn (none resets it); a C stand gets its arm. */
export function supportProps(current: LightSupport, kind: LightSupportKind): LightSupport {
  return repairSupport({ kind, turnDeg: kind === "none" ? 0 : current.turnDeg });
}

export function intensityScale(props: Pick<LightProps, "fixture">): SliderScale {
  const fixture = fixtureOf(props.fixture);
  return { min: fixture.minIntensity, max: 1, coarseStep: fixture.switch ? 0.01 : 0.05, fineStep: 0.01 };
}

export interface FocusSlider {
  label: "Tungsten focus" | "Fresnel focus";
  scale: SliderScale;
}

/** The focus slider of a tungsten, or of barndoors on any other fixture; none for radial lights. */
export function focusSlider(props: Pick<LightProps, "fixture" | "attachment">): FocusSlider | null {
  const fixture = fixtureOf(props.fixture);
  if (fixture.radial) return null;
  if (fixture.focus)
    return { label: "Tungsten focus", scale: { min: TUNGSTEN_FOCUS.minDeg, max: TUNGSTEN_FOCUS.maxDeg, coarseStep: 1, fineStep: 0.1 } };
  const { rule } = attachmentOf(props.attachment);
  if (rule.kind !== "range") return null;
  return { label: "Fresnel focus", scale: { min: rule.minDeg, max: rule.maxDeg, coarseStep: 1, fineStep: 0.1 } };
}

/** The lens angles of the fitted attachment, when it has a lens set and the light casts a cone. */
export function lensAngles(props: Pick<LightProps, "fixture" | "attachment">): readonly number[] {
  const { rule } = attachmentOf(props.attachment);
  return rule.kind === "lens" && !fixtureOf(props.fixture).radial ? rule.lenses : [];
}

export const diffuserWidthCm = (size: DiffuserSize) => Math.round(lookupDimension(DIFFUSER_SIZES[size]));

export const isDiffusing = (attachment: AttachmentKey) => attachmentOf(attachment).rule.kind === "diffusing";
