// The preset edit form: a preset's fields as the texts the form shows, the changes a new fixture
// or attachment brings, and the check that turns the texts back into a preset's fields.
import { beamAngleFor, tungstenFocus } from "./beam";
import { cctBeam, hsicBeam, rgbBeam, type BeamResult } from "./beamColour";
import {
  attachmentOf,
  fixtureOf,
  TUNGSTEN_FOCUS,
  type AttachmentKey,
  type FixtureKey,
  type GoboKey,
  type LightSupportKind,
} from "./lightFixtures";
import type { BeamMode } from "./lightKeys";
import { offeredAttachments, offeredSupports } from "./lightParts";
import { PRESET_NAME_MAX, type LightPresetFields } from "./lightPresets";
import { normalisePresetName } from "./presetNames";
import { isHex } from "./srgb";

export interface PresetForm {
  name: string;
  fixture: FixtureKey;
  attachment: AttachmentKey;
  support: LightSupportKind;
  gobo: GoboKey;
  mode: BeamMode;
  cct: string;
  tint: string;
  hue: string;
  saturation: string;
  hex: string;
  intensity: string;
  angle: string;
}

export type PresetFormResult = { ok: true; name: string; fields: LightPresetFields } | { ok: false; error: string };

const percent = (fraction: number) => String(Math.round(fraction * 100));
const oneDecimal = (value: number) => value.toFixed(1);

export function presetForm(name: string, fields: LightPresetFields): PresetForm {
  return {
    name,
    fixture: fields.fixture,
    attachment: fields.attachment,
    support: fields.support,
    gobo: fields.gobo,
    mode: fields.beamMode,
    cct: String(Math.round(fields.beamCct)),
    tint: fields.beamDuv.toFixed(3),
    hue: String(Math.round(fields.beamHue)),
    saturation: percent(fields.beamSat),
    hex: fields.beamHex,
    intensity: percent(fields.beamIntensity),
    angle: oneDecimal(fields.beamAngleDeg),
  };
}

/** A number typed into the form, or null when the text is empty or not a number. */
function typedNumber(text: string): number | null {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : null;
}

export const minIntensityPercent = (fixture: FixtureKey) => Math.round(fixtureOf(fixture).minIntensity * 100);

/** The range of the focus field, or null when the form has none for this fixture and attachment. */
export function focusRange(fixture: FixtureKey, attachment: AttachmentKey): { minDeg: number; maxDeg: number } | null {
  const kind = fixtureOf(fixture);
  if (kind.radial) return null;
  if (kind.focus) return { minDeg: TUNGSTEN_FOCUS.minDeg, maxDeg: TUNGSTEN_FOCUS.maxDeg };
  const { rule } = attachmentOf(attachment);
  return rule.kind === "range" ? { minDeg: rule.minDeg, maxDeg: rule.maxDeg } : null;
}

/** A new fixture keeps the attachment and support it offers, its least intensity and a focus's range. */
export function changeFormFixture(form: PresetForm, fixture: FixtureKey): PresetForm {
  const kind = fixtureOf(fixture);
  const attachment = offeredAttachments(fixture).includes(form.attachment) ? form.attachment : "none";
  const support = offeredSupports(fixture).includes(form.support) ? form.support : "none";
  const intensity = typedNumber(form.intensity);
  const least = minIntensityPercent(fixture);
  const angle = typedNumber(form.angle);
  return {
    ...form,
    fixture,
    attachment,
    support,
    intensity: intensity !== null && intensity < least ? String(least) : form.intensity,
    angle: kind.focus && angle !== null ? oneDecimal(tungstenFocus(angle).angleDeg) : form.angle,
  };
}

/** A narrow attachment has no gobo of its own; the beam angle follows the attachment unless the fixture focuses. */
export function changeFormAttachment(form: PresetForm, attachment: AttachmentKey): PresetForm {
  const angle = typedNumber(form.angle) ?? undefined;
  return {
    ...form,
    attachment,
    gobo: attachment === "narrow" ? "none" : form.gobo,
    angle: fixtureOf(form.fixture).focus ? form.angle : oneDecimal(beamAngleFor(attachment, angle)),
  };
}

const NUMBER_FIELDS = [
  { key: "cct", label: "Colour temperature", shown: (mode: BeamMode) => mode !== "rgb" },
  { key: "tint", label: "Tint", shown: (mode: BeamMode) => mode === "hsic" },
  { key: "hue", label: "Hue", shown: (mode: BeamMode) => mode === "hsic" },
  { key: "saturation", label: "Saturation", shown: (mode: BeamMode) => mode === "hsic" },
] as const;

// The colour texts of a fixture whose colour is fixed at its source temperature.
function fixedColour(form: PresetForm): PresetForm {
  const { sourceCct } = fixtureOf(form.fixture);
  if (sourceCct === null) return form;
  return { ...form, mode: "cct", cct: String(sourceCct), tint: "0", hue: "0", saturation: "0" };
}

function beamOf(form: PresetForm): BeamResult {
  const state = {
    cct: typedNumber(form.cct) ?? undefined,
    duv: typedNumber(form.tint) ?? undefined,
    hue: typedNumber(form.hue) ?? undefined,
    saturation: (typedNumber(form.saturation) ?? 0) / 100,
  };
  if (form.mode === "rgb") return rgbBeam(state, form.hex);
  return form.mode === "hsic" ? hsicBeam(state) : cctBeam(state);
}

/** The preset the form describes, or the first thing wrong with it. Only the fields shown are checked. */
export function readPresetForm(input: PresetForm): PresetFormResult {
  const form = fixedColour(input);
  const kind = fixtureOf(form.fixture);
  const name = normalisePresetName(form.name);
  if (name === "") return { ok: false, error: "A preset needs a name" };
  if (name.length > PRESET_NAME_MAX) return { ok: false, error: `A name can be at most ${PRESET_NAME_MAX} characters` };
  for (const field of NUMBER_FIELDS) {
    if (kind.colour && field.shown(form.mode) && typedNumber(form[field.key]) === null)
      return { ok: false, error: `${field.label} must be a number` };
  }
  const intensity = typedNumber(form.intensity);
  if (intensity === null) return { ok: false, error: "Intensity must be a number" };
  const hasFocus = focusRange(form.fixture, form.attachment) !== null;
  const angle = typedNumber(form.angle);
  if (hasFocus && angle === null) return { ok: false, error: "Focus must be a number" };
  if (form.mode === "rgb" && !isHex(form.hex)) return { ok: false, error: "The colour must be a six digit hex, like #FFBE7A" };

  const attachment = kind.attachments ? form.attachment : "none";
  const beam = beamOf(form);
  return {
    ok: true,
    name,
    fields: {
      fixture: form.fixture,
      attachment,
      gobo: form.gobo,
      support: kind.supports ? form.support : "none",
      beamMode: beam.state.mode,
      beamHex: beam.colour,
      beamCct: beam.state.cct,
      beamDuv: beam.state.duv,
      beamHue: beam.state.hue,
      beamSat: beam.state.saturation,
      beamIntensity: Math.min(1, Math.max(kind.minIntensity, intensity / 100)),
      beamAngleDeg: kind.focus ? tungstenFocus(angle ?? Number.NaN).angleDeg : beamAngleFor(attachment, angle ?? undefined),
    },
  };
}
