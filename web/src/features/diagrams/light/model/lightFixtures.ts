// The fixtures, attachments, supports and gobos a light can be built from, in the order every
// list of them shows.
import type { SpriteName } from "../../model/spriteAssets";

export type FixtureKey = "led" | "tungsten" | "panel" | "pavo" | "pavo-4ft" | "practical" | "table-lamp" | "desk-lamp" | "flashlight";

export interface Fixture {
  key: FixtureKey;
  label: string;
  sprite: SpriteName;
  colour: boolean;
  attachments: boolean;
  supports: boolean;
  gels: boolean;
  switch: boolean;
  minIntensity: number;
  focus: boolean;
  radial: boolean;
  sourceCct: number | null;
  defaultThrowCm: number;
}

const fixture = (
  key: FixtureKey,
  label: string,
  sprite: SpriteName,
  flags: Pick<Fixture, "colour" | "attachments" | "supports" | "gels" | "switch" | "focus" | "radial">,
  sourceCct: number | null,
  defaultThrowCm: number,
): Fixture => ({ key, label, sprite, ...flags, minIntensity: flags.switch ? 0.01 : 0, sourceCct, defaultThrowCm });

const COLOUR_HEAD = { colour: true, attachments: true, supports: true, gels: true, switch: false, focus: false, radial: false };
const TUBE = { ...COLOUR_HEAD, attachments: false };
const PRACTICAL = { colour: false, attachments: false, supports: false, gels: false, switch: true, focus: false };

export const LIGHT_FIXTURES: readonly Fixture[] = [
  fixture("led", "LED", "led", COLOUR_HEAD, null, 600),
  fixture("tungsten", "Tungsten", "tungsten-light", { ...COLOUR_HEAD, colour: false, focus: true }, 3200, 450),
  fixture("panel", "Panel", "led-panel", TUBE, null, 300),
  fixture("pavo", "Pavo 2 ft", "pavo-2ft", TUBE, null, 200),
  fixture("pavo-4ft", "Pavo 4 ft", "pavo-4ft", TUBE, null, 250),
  fixture("practical", "Bare bulb", "light-bulb", { ...PRACTICAL, radial: true }, 3200, 60),
  fixture("table-lamp", "Table lamp", "table-lamp", { ...PRACTICAL, radial: true }, 3200, 90),
  fixture("desk-lamp", "Desk lamp", "desk-lamp", { ...PRACTICAL, radial: true }, 3200, 70),
  fixture("flashlight", "Flashlight", "flashlight", { ...PRACTICAL, radial: false }, 3200, 80),
];

export const FIXTURE_KEYS = LIGHT_FIXTURES.map((f) => f.key) as [FixtureKey, ...FixtureKey[]];

export function fixtureOf(key: FixtureKey): Fixture {
  const found = LIGHT_FIXTURES.find((f) => f.key === key);
  if (!found) throw new Error(`no light fixture named ${key}`);
  return found;
}

export type AttachmentKey = "none" | "narrow" | "spotlight" | "reflector" | "barndoors" | "par" | "dome" | "lantern";

export type BeamRule =
  | { kind: "fixed"; deg: number }
  | { kind: "lens"; lenses: readonly number[]; defaultDeg: number }
  | { kind: "range"; minDeg: number; maxDeg: number }
  | { kind: "diffusing" };

export interface Attachment {
  key: AttachmentKey;
  label: string;
  rule: BeamRule;
  icon: "attachment-1" | "spotlight" | "attachment-2" | "flashlight" | "lightbulb" | null;
  sprite: SpriteName | null;
}

export const LIGHT_ATTACHMENTS: readonly Attachment[] = [
  { key: "none", label: "none", rule: { kind: "fixed", deg: 115 }, icon: null, sprite: null },
  { key: "narrow", label: "narrow", rule: { kind: "fixed", deg: 30 }, icon: "attachment-1", sprite: "attachment-narrow" },
  {
    key: "spotlight",
    label: "Spotlight",
    rule: { kind: "lens", lenses: [19, 26, 36, 50], defaultDeg: 36 },
    icon: "spotlight",
    sprite: "attachment-spotlight",
  },
  { key: "reflector", label: "Reflector", rule: { kind: "fixed", deg: 55 }, icon: "attachment-2", sprite: "attachment-reflector" },
  {
    key: "barndoors",
    label: "Barndoors",
    rule: { kind: "range", minDeg: 15, maxDeg: 45 },
    icon: "flashlight",
    sprite: "attachment-barndoors",
  },
  { key: "par", label: "PAR", rule: { kind: "fixed", deg: 53 }, icon: "flashlight", sprite: "attachment-par" },
  { key: "dome", label: "Dome", rule: { kind: "diffusing" }, icon: "lightbulb", sprite: "attachment-dome" },
  { key: "lantern", label: "Lantern", rule: { kind: "diffusing" }, icon: "lightbulb", sprite: "attachment-lantern" },
];

export const ATTACHMENT_KEYS = LIGHT_ATTACHMENTS.map((a) => a.key) as [AttachmentKey, ...AttachmentKey[]];

export function attachmentOf(key: AttachmentKey): Attachment {
  const found = LIGHT_ATTACHMENTS.find((a) => a.key === key);
  if (!found) throw new Error(`no light attachment named ${key}`);
  return found;
}

export type DiffuserSize = "small" | "medium" | "large";

// Dome and lantern come in three sizes across; the widths are the dimension register's.
export const DIFFUSER_SIZES = {
  small: "diffuser-small-width",
  medium: "diffuser-medium-width",
  large: "diffuser-large-width",
} as const satisfies Record<DiffuserSize, string>;

export const TUNGSTEN_FOCUS = { minDeg: 14, maxDeg: 53, floodConcentration: 0.35 } as const;

export type LightSupportKind = "none" | "tripod" | "lightstand" | "cstand";

export const LIGHT_SUPPORTS: readonly { key: LightSupportKind; label: string }[] = [
  { key: "none", label: "No stand" },
  { key: "tripod", label: "Tripod" },
  { key: "lightstand", label: "Light stand" },
  { key: "cstand", label: "C stand" },
];

export const SUPPORT_KINDS = LIGHT_SUPPORTS.map((s) => s.key);

export const supportLabel = (key: LightSupportKind) => LIGHT_SUPPORTS.find((s) => s.key === key)!.label;

export type GoboKey = "none" | "foliage" | "blinds" | "window";

export const LIGHT_GOBOS: readonly { key: GoboKey; label: string }[] = [
  { key: "none", label: "No gobo" },
  { key: "foliage", label: "Foliage" },
  { key: "blinds", label: "Venetian blinds" },
  { key: "window", label: "Window frame" },
];

export const GOBO_KEYS = LIGHT_GOBOS.map((g) => g.key);

export const goboLabel = (key: GoboKey) => LIGHT_GOBOS.find((g) => g.key === key)!.label;

// The gobo that is drawn: a spotlight's own, a narrow attachment's from older diagrams, else none.
export function drawnGobo(attachment: AttachmentKey, gobo: GoboKey, legacyNarrowGobo: GoboKey): GoboKey {
  if (attachment === "spotlight") return gobo;
  if (attachment === "narrow") return legacyNarrowGobo;
  return "none";
}
