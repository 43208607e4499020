// Props, defaults and checks of the plan's own record types. A failed check throws with the
// text the canvas kit reports for a refused record.
import type { CameraProps } from "./camera";
import { TRACK_METRICS } from "./trackMetrics";

export interface SectionProps {
  lengthCm: number;
  thicknessCm: number;
}

export interface DoorSettings {
  hinge: "start" | "end";
  swing: 1 | -1;
  open: boolean;
}

export interface OpeningProps {
  door: DoorSettings | null;
  lengthCm: number;
  depthCm: number;
  piecesCm: number[];
  turnsRad: number[];
}

export type DollyKind = "track" | "chapman";

export interface DollyProps {
  kind: DollyKind;
}

export type LabelTone = "info" | "warning" | "danger";

export interface LabelProps {
  tone: LabelTone;
  text: string;
  w: number;
  h: number;
}

export const WALL_DEFAULTS: SectionProps = { lengthCm: 400, thicknessCm: 20 };
export const ROAD_DEFAULTS: SectionProps = { lengthCm: 2000, thicknessCm: 700 };
export const TRACK_DEFAULTS: SectionProps = { lengthCm: TRACK_METRICS.straightCm, thicknessCm: TRACK_METRICS.gaugeCm };
export const WINDOW_DEPTH_SHARE = 15 / 19;
export const OPENING_DEFAULTS: OpeningProps = {
  door: null,
  lengthCm: 120,
  depthCm: WALL_DEFAULTS.thicknessCm * WINDOW_DEPTH_SHARE,
  piecesCm: [120],
  turnsRad: [],
};
export const DOLLY_DEFAULTS: DollyProps = { kind: "chapman" };
export const CAMERA_DEFAULTS: CameraProps = { kind: "cinema", throwCm: 900, fovDeg: 40, support: "none" };
export const LABEL_DEFAULTS: LabelProps = { tone: "info", text: "Label", w: 240, h: 42 };

const shown = (value: number) => String(Math.round(value * 1000) / 1000);

export function checkAtLeast(what: string, min: number, value: number): void {
  if (!(value >= min)) throw new Error(`expected ${what} of at least ${shown(min)}, got ${value}`);
}

type Checks<P> = { readonly [K in keyof P]: (value: P[K]) => void };

export const WALL_CHECKS: Checks<SectionProps> = {
  lengthCm: (v) => checkAtLeast("wall length", 10, v),
  thicknessCm: (v) => checkAtLeast("wall thickness", 1, v),
};

export const ROAD_CHECKS: Checks<SectionProps> = {
  lengthCm: (v) => checkAtLeast("road length", 10, v),
  thicknessCm: (v) => checkAtLeast("road width", 1, v),
};

export const TRACK_CHECKS: Checks<SectionProps> = {
  lengthCm: (v) => checkAtLeast("track length", TRACK_METRICS.minLengthCm, v),
  thicknessCm: (v) => {
    if (v !== TRACK_METRICS.gaugeCm) throw new Error(`expected track gauge of exactly ${shown(TRACK_METRICS.gaugeCm)}, got ${v}`);
  },
};

export const OPENING_CHECKS = {
  lengthCm: (v: number) => checkAtLeast("window length", 0, v),
  depthCm: (v: number) => checkAtLeast("window depth", 0, v),
  pieceCm: (v: number) => checkAtLeast("window piece", 0, v),
};

export function checkPositive(what: string, value: number): void {
  if (!(value > 0)) throw new Error(`expected a positive ${what}, got ${value}`);
}

export const SCENERY_CHECKS = {
  w: (v: number) => checkPositive("scenery width", v),
  h: (v: number) => checkPositive("scenery height", v),
};

export const LABEL_CHECKS = {
  w: (v: number) => checkPositive("label width", v),
  h: (v: number) => checkPositive("label height", v),
};

export function checkFinite(value: number): void {
  if (!Number.isFinite(value)) throw new Error(`expected a finite number, got ${value}`);
}
