// A saved light set-up and how it travels between a stored row, a preset and a light's props.
// Presets hold no gels, no throw and no support turn or C stand articulation: applying one keeps
// those of the light it lands on.
import {
  ATTACHMENT_KEYS,
  FIXTURE_KEYS,
  GOBO_KEYS,
  SUPPORT_KINDS,
  type AttachmentKey,
  type FixtureKey,
  type GoboKey,
  type LightSupportKind,
} from "./lightFixtures";
import { BEAM_MODES, isKeyOf, type BeamMode } from "./lightKeys";
import type { LightSupport } from "./lightProps";
import { isHex } from "./srgb";

export const PRESET_NAME_MAX = 120;

export interface LightPresetFields {
  fixture: FixtureKey;
  attachment: AttachmentKey;
  gobo: GoboKey;
  support: LightSupportKind;
  beamMode: BeamMode;
  beamHex: string;
  beamCct: number;
  beamDuv: number;
  beamHue: number;
  beamSat: number;
  beamIntensity: number;
  beamAngleDeg: number;
}

export interface LightPreset extends LightPresetFields {
  id: string;
  name: string;
}

/** The columns of a `light_presets` row that hold a preset's fields. */
export interface LightPresetColumns {
  fixture: FixtureKey;
  attachment: AttachmentKey;
  gobo: GoboKey;
  support: LightSupportKind;
  beam_mode: BeamMode;
  beam_hex: string;
  beam_cct: number;
  beam_duv: number;
  beam_hue: number;
  beam_sat: number;
  beam_intensity: number;
  beam_angle_deg: number;
}

/** What a preset reads from and writes to a light's props. */
export interface PresetLightProps {
  fixture?: FixtureKey;
  attachment: AttachmentKey;
  gobo: GoboKey;
  legacyNarrowGobo?: GoboKey;
  support: LightSupport;
  beamMode: BeamMode;
  beamSourceHex?: string;
  beamHex: string;
  beamCct: number;
  beamDuv: number;
  beamHue: number;
  beamSat: number;
  beamIntensity: number;
  beamAngleDeg: number;
  gels: readonly string[];
  presetId: string | null;
  presetName: string | null;
}

const NUMBER_COLUMNS = ["beam_cct", "beam_duv", "beam_hue", "beam_sat", "beam_intensity", "beam_angle_deg"] as const;

const isFiniteNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

/**
 * A stored row as a preset, or null when any of its keys is unknown to this page (a newer page
 * may have written it), its colour is not "#RRGGBB" or one of its numbers is not finite.
 */
export function readPresetRow(row: unknown): LightPreset | null {
  if (typeof row !== "object" || row === null) return null;
  const r = row as Record<string, unknown>;
  const fixture = r.fixture ?? "led";
  if (typeof r.id !== "string" || typeof r.name !== "string") return null;
  if (!isKeyOf(FIXTURE_KEYS, fixture) || !isKeyOf(ATTACHMENT_KEYS, r.attachment) || !isKeyOf(GOBO_KEYS, r.gobo)) return null;
  if (!isKeyOf(SUPPORT_KINDS, r.support) || !isKeyOf(BEAM_MODES, r.beam_mode)) return null;
  if (!isHex(r.beam_hex)) return null;
  if (!NUMBER_COLUMNS.every((column) => isFiniteNumber(r[column]))) return null;
  return {
    id: r.id,
    name: r.name,
    fixture,
    attachment: r.attachment,
    gobo: r.gobo,
    support: r.support,
    beamMode: r.beam_mode,
    beamHex: r.beam_hex,
    beamCct: r.beam_cct as number,
    beamDuv: r.beam_duv as number,
    beamHue: r.beam_hue as number,
    beamSat: r.beam_sat as number,
    beamIntensity: r.beam_intensity as number,
    beamAngleDeg: r.beam_angle_deg as number,
  };
}

export function presetColumns(fields: LightPresetFields): LightPresetColumns {
  return {
    fixture: fields.fixture,
    attachment: fields.attachment,
    gobo: fields.gobo,
    support: fields.support,
    beam_mode: fields.beamMode,
    beam_hex: fields.beamHex,
    beam_cct: fields.beamCct,
    beam_duv: fields.beamDuv,
    beam_hue: fields.beamHue,
    beam_sat: fields.beamSat,
    beam_intensity: fields.beamIntensity,
    beam_angle_deg: fields.beamAngleDeg,
  };
}

/** The fields a new preset takes from a light; a narrow attachment's gobo is its legacy one. */
export function presetFieldsFromLight(props: PresetLightProps): LightPresetFields {
  return {
    fixture: props.fixture ?? "led",
    attachment: props.attachment,
    gobo: props.attachment === "narrow" ? (props.legacyNarrowGobo ?? "none") : props.gobo,
    support: props.support.kind,
    beamMode: props.beamMode,
    beamHex: props.beamSourceHex ?? props.beamHex,
    beamCct: props.beamCct,
    beamDuv: props.beamDuv,
    beamHue: props.beamHue,
    beamSat: props.beamSat,
    beamIntensity: props.beamIntensity,
    beamAngleDeg: props.beamAngleDeg,
  };
}

/** The support of the preset's kind on a light, keeping the light's turn and C stand articulation. */
function supportForKind(kind: LightSupportKind, current: LightSupport): LightSupport {
  if (kind === "none") return { kind, turnDeg: 0 };
  if (kind !== "cstand") return { kind, turnDeg: current.turnDeg };
  return { kind, turnDeg: current.turnDeg, cstand: current.cstand ?? { armDeg: current.turnDeg, extensionCm: 0 } };
}

/**
 * The light's props with the preset laid over them and marked as set from it. `normalise` is the
 * light record's own repair, which filters the colour through the light's gels, drops the gels of
 * a fixture that takes none and fits angle, intensity and throw to the new fixture.
 */
export function applyPreset<P extends PresetLightProps>(preset: LightPreset, props: P, normalise: (props: P) => P): P {
  return normalise({
    ...props,
    fixture: preset.fixture,
    attachment: preset.attachment,
    gobo: preset.gobo,
    legacyNarrowGobo: preset.attachment === "narrow" ? preset.gobo : "none",
    support: supportForKind(preset.support, props.support),
    beamMode: preset.beamMode,
    beamSourceHex: preset.beamHex,
    beamHex: preset.beamHex,
    beamCct: preset.beamCct,
    beamDuv: preset.beamDuv,
    beamHue: preset.beamHue,
    beamSat: preset.beamSat,
    beamIntensity: preset.beamIntensity,
    beamAngleDeg: preset.beamAngleDeg,
    presetId: preset.id,
    presetName: preset.name,
  });
}

/** The change that forgets a light's preset, or null when it has none to forget. */
export function clearPreset(props: PresetLightProps): { presetId: null; presetName: null } | null {
  return props.presetId === null && props.presetName === null ? null : { presetId: null, presetName: null };
}
