// The beam of a light in its own frame: the angle an attachment allows, the tungsten focus, the
// cone from the mouth to the throw, and the effective intensity.
import type { Point } from "../../model/vec";
import { attachmentOf, fixtureOf, TUNGSTEN_FOCUS, type AttachmentKey } from "./lightFixtures";
import type { BeamMouth } from "./lightParts";
import type { LightProps } from "./lightProps";

const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));

export function beamAngleFor(attachment: AttachmentKey, requestedDeg?: number): number {
  const { rule } = attachmentOf(attachment);
  switch (rule.kind) {
    case "fixed":
      return rule.deg;
    case "lens":
      return requestedDeg !== undefined && rule.lenses.includes(requestedDeg) ? requestedDeg : rule.defaultDeg;
    case "range":
      return Number.isFinite(requestedDeg) ? clamp(requestedDeg!, rule.minDeg, rule.maxDeg) : rule.minDeg;
    case "diffusing":
      return 115;
  }
}

// A tungsten Fresnel concentrates its output as it spots in: full at 14°, 0.35 at 53°.
export function tungstenFocus(angleDeg: number): { angleDeg: number; concentration: number } {
  const { minDeg, maxDeg, floodConcentration } = TUNGSTEN_FOCUS;
  const angle = clamp(Number.isFinite(angleDeg) ? angleDeg : minDeg, minDeg, maxDeg);
  const f = (angle - minDeg) / (maxDeg - minDeg);
  return { angleDeg: angle, concentration: 1 - f * (1 - floodConcentration) };
}

export const MAX_THROW_CM = 3000;
const BOUND_MARGIN_CM = 0.01;

export interface BeamCone {
  apexY: number;
  farY: number;
  farHalfWidth: number;
  reach: number;
  outline: Point[];
  bound: Point[];
}

export function beamCone(throwCm: number, beamAngleDeg: number, mouth: BeamMouth): BeamCone {
  const h = (beamAngleDeg * Math.PI) / 360;
  const t = Math.tan(h);
  const { planeCm: p, halfWidthCm: w } = mouth;
  const apexBehind = t > 0 ? Math.min(w / t, MAX_THROW_CM) : w > 0 ? MAX_THROW_CM : 0;
  const apexY = p + apexBehind;
  const farY = Math.min(-throwCm, p);
  const farHalfWidth = w + (p - farY) * t;
  const reach = apexY - farY;
  const outline =
    w === 0
      ? [
          { x: 0, y: p },
          { x: -farHalfWidth, y: farY },
          { x: farHalfWidth, y: farY },
        ]
      : [
          { x: -w, y: p },
          { x: -farHalfWidth, y: farY },
          { x: farHalfWidth, y: farY },
          { x: w, y: p },
        ];
  const a = reach + BOUND_MARGIN_CM;
  const o = a * t + BOUND_MARGIN_CM / Math.cos(h);
  const bound = [
    { x: 0, y: BOUND_MARGIN_CM / Math.sin(h) },
    { x: -o, y: -a },
    { x: o, y: -a },
  ].map((q) => ({ x: q.x, y: q.y + apexY }));
  return { apexY, farY, farHalfWidth, reach, outline, bound };
}

const RADIAL_SIDES = 64;

// A radial fixture lights a full circle around its origin.
export function radialBeam(throwCm: number): { outline: Point[]; bound: Point[] } {
  const ring = (r: number) =>
    Array.from({ length: RADIAL_SIDES }, (_, i) => {
      const a = (2 * Math.PI * i) / RADIAL_SIDES;
      return { x: r * Math.cos(a), y: r * Math.sin(a) };
    });
  return { outline: ring(throwCm), bound: ring(throwCm + BOUND_MARGIN_CM) };
}

// `gelBrightness` gives a catalogue gel's transmission in percent; an unknown id passes all light.
export function lightIntensity(
  props: Pick<LightProps, "fixture" | "beamOn" | "beamIntensity" | "gels" | "beamAngleDeg">,
  gelBrightness: (id: string) => number | undefined,
): number {
  const fixture = fixtureOf(props.fixture);
  if (fixture.switch && !props.beamOn) return 0;
  const slider = Number.isFinite(props.beamIntensity) ? clamp(props.beamIntensity, fixture.minIntensity, 1) : 1;
  const gels = fixture.gels ? props.gels.reduce((product, id) => product * ((gelBrightness(id) ?? 100) / 100), 1) : 1;
  const focus = fixture.focus ? tungstenFocus(props.beamAngleDeg).concentration : 1;
  return slider * gels * focus;
}
