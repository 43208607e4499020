// The beam's colour modes, in the order every picker lists them, and the check that a stored value
// is one of a table's keys.
export const BEAM_MODES = ["cct", "hsic", "rgb"] as const;

export type BeamMode = (typeof BEAM_MODES)[number];

export const isKeyOf = <K extends string>(keys: readonly K[], value: unknown): value is K =>
  typeof value === "string" && (keys as readonly string[]).includes(value);
