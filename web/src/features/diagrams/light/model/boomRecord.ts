// The boom record's defaults and the check on its stored length.
import { BOOM_STOPS } from "./boomParts";
import type { BoomProps } from "./boomRig";
import { withinStops } from "./boomPole";

export const BOOM_DEFAULTS: BoomProps = {
  head: "mic-blimp",
  support: "none",
  lengthCm: BOOM_STOPS.longestCm,
  armDeg: 0,
  headDeg: 0,
  baseDeg: 0,
};

export function checkBoomLength(lengthCm: number): void {
  if (!Number.isFinite(lengthCm) || !withinStops(lengthCm, BOOM_STOPS)) throw new Error("boom length is outside its telescope stops");
}
