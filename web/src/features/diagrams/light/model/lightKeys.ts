// The keys a light record is built from, in the order every picker lists them.
export const FIXTURE_KEYS = ["led", "tungsten", "panel", "pavo", "pavo-4ft", "practical", "table-lamp", "desk-lamp", "flashlight"] as const;
export const ATTACHMENT_KEYS = ["none", "narrow", "spotlight", "reflector", "barndoors", "par", "dome", "lantern"] as const;
export const GOBO_KEYS = ["none", "foliage", "blinds", "window"] as const;
export const SUPPORT_KINDS = ["none", "tripod", "lightstand", "cstand"] as const;
export const BEAM_MODES = ["cct", "hsic", "rgb"] as const;

export type FixtureKey = (typeof FIXTURE_KEYS)[number];
export type AttachmentKey = (typeof ATTACHMENT_KEYS)[number];
export type GoboKey = (typeof GOBO_KEYS)[number];
export type SupportKind = (typeof SUPPORT_KINDS)[number];
export type BeamMode = (typeof BEAM_MODES)[number];

export const isKeyOf = <K extends string>(keys: readonly K[], value: unknown): value is K =>
  typeof value === "string" && (keys as readonly string[]).includes(value);
