// The light record's props, their defaults and the checks the store refuses a record by.
import type { AttachmentKey, DiffuserSize, FixtureKey, GoboKey, LightSupportKind } from "./lightFixtures";
import { MAX_GELS } from "./gelRecord";
import type { BeamMode } from "./lightKeys";
import { cctHex } from "./locus";

export interface LightSupport {
  kind: LightSupportKind;
  turnDeg: number;
  cstand?: { armDeg: number; extensionCm: number };
}

export interface LightProps {
  fixture: FixtureKey;
  throwCm: number;
  beamAngleDeg: number;
  beamOn: boolean;
  beamSourceHex: string;
  beamHex: string;
  beamMode: BeamMode;
  beamCct: number;
  beamDuv: number;
  beamHue: number;
  beamSat: number;
  beamIntensity: number;
  gels: string[];
  attachment: AttachmentKey;
  diffuserSize: DiffuserSize;
  gobo: GoboKey;
  legacyNarrowGobo?: GoboKey;
  support: LightSupport;
  presetId: string | null;
  presetName: string | null;
}

// The beam colours of the two source temperatures lights start from or are fixed at.

export const LIGHT_DEFAULTS: LightProps = {
  fixture: "led",
  throwCm: 600,
  beamAngleDeg: 115,
  beamOn: true,
  beamSourceHex: cctHex(5600),
  beamHex: cctHex(5600),
  beamMode: "cct",
  beamCct: 5600,
  beamDuv: 0,
  beamHue: 0,
  beamSat: 0,
  beamIntensity: 1,
  gels: [],
  attachment: "none",
  diffuserSize: "small",
  gobo: "none",
  legacyNarrowGobo: "none",
  support: { kind: "none", turnDeg: 0 },
  presetId: null,
  presetName: null,
};

const HEX = /^#[0-9A-Fa-f]{6}$/;
// Catalogue ids read "<line>:<number>"; an id a later catalogue dropped still validates and passes light unchanged.
const GEL_ID = /^[A-Z]+:[0-9A-Za-z]+$/;

export function checkSourceHex(value: string): void {
  if (!HEX.test(value)) throw new Error("expected source #RRGGBB");
}

export function checkBeamHex(value: string): void {
  if (!HEX.test(value)) throw new Error(`expected #RRGGBB, got ${value}`);
}

export function checkGels(value: readonly string[]): void {
  if (value.length > MAX_GELS || value.some((id) => !GEL_ID.test(id))) throw new Error("expected up to three catalogue gels");
}

export const LIGHT_RANGES = {
  beamCct: ["beam cct", 1000, 12000],
  beamDuv: ["beam duv", -0.02, 0.02],
  beamHue: ["beam hue", 0, 360],
  beamSat: ["beam saturation", 0, 1],
  beamIntensity: ["beam intensity", 0, 1],
  turnDeg: ["support turn", 0, 360],
  armDeg: ["arm swing", 0, 360],
  extensionCm: ["arm extension", -135.48, 39.04],
} as const satisfies Record<string, readonly [string, number, number]>;

export function checkRange(key: keyof typeof LIGHT_RANGES, value: number): void {
  const [field, min, max] = LIGHT_RANGES[key];
  if (!(value >= min && value <= max)) throw new Error(`expected ${field} between ${min} and ${max}, got ${value}`);
}
