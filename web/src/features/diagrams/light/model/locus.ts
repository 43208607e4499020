// Chromaticity maths of light sources: the black-body locus, temperature from chromaticity, the
// green-magenta tint offset and the fully bright display colour of a chromaticity.
import { linearToHex, normaliseLinear, type Rgb } from "./srgb";

export type Xy = readonly [number, number];

export const MIN_CCT = 1000;
export const MAX_CCT = 12000;

function clampCct(kelvin: number): number {
  const k = Number.isNaN(kelvin) ? MIN_CCT : kelvin;
  return Math.min(MAX_CCT, Math.max(MIN_CCT, k));
}

function uvToXy(u: number, v: number): Xy {
  const d = 2 * u - 8 * v + 4;
  return [(3 * u) / d, (2 * v) / d];
}

export function xyToUv([x, y]: Xy): readonly [number, number] {
  const d = -2 * x + 12 * y + 3;
  return [(4 * x) / d, (6 * y) / d];
}

/** CIE 1931 chromaticity of a black body: a rational fit in (u, v) below 1667 K, cubic fits above. */
export function cctToXy(kelvin: number): Xy {
  const t = clampCct(kelvin);
  if (t < 1667) {
    const u = (0.860117757 + 1.54118254e-4 * t + 1.28641212e-7 * t * t) / (1 + 8.42420235e-4 * t + 7.08145163e-7 * t * t);
    const v = (0.317398726 + 4.22806245e-5 * t + 4.20481691e-8 * t * t) / (1 - 2.89741816e-5 * t + 1.61456053e-7 * t * t);
    return uvToXy(u, v);
  }
  const x =
    t < 4000
      ? -0.2661239e9 / t ** 3 - 0.2343589e6 / t ** 2 + 0.8776956e3 / t + 0.17991
      : -3.0258469e9 / t ** 3 + 2.1070379e6 / t ** 2 + 0.2226347e3 / t + 0.24039;
  const y =
    t < 2222
      ? -1.1063814 * x ** 3 - 1.3481102 * x ** 2 + 2.18555832 * x - 0.20219683
      : t < 4000
        ? -0.9549476 * x ** 3 - 1.37418593 * x ** 2 + 2.09137015 * x - 0.16748867
        : 3.081758 * x ** 3 - 5.8733867 * x ** 2 + 3.75112997 * x - 0.37001483;
  return [x, y];
}

/** Temperature whose locus x matches; x falls as the temperature rises, so bisection finds it. */
export function xyToCct(x: number): number {
  if (x >= cctToXy(MIN_CCT)[0]) return MIN_CCT;
  if (x <= cctToXy(MAX_CCT)[0]) return MAX_CCT;
  let low = MIN_CCT;
  let high = MAX_CCT;
  for (let round = 0; round < 48; round++) {
    const mid = (low + high) / 2;
    if (cctToXy(mid)[0] > x) low = mid;
    else high = mid;
  }
  return (low + high) / 2;
}

/** Moves a chromaticity by duv across the locus: positive greener, negative more magenta. */
export function applyTint(xy: Xy, duv: number): Xy {
  if (duv === 0) return xy;
  const t = xyToCct(xy[0]);
  const r = Math.max(1, t * 1e-4);
  const [u0, v0] = xyToUv(cctToXy(Math.max(MIN_CCT, t - r)));
  const [u1, v1] = xyToUv(cctToXy(Math.min(MAX_CCT, t + r)));
  const length = Math.hypot(u1 - u0, v1 - v0);
  // The tangent turned by -90 degrees; the locus runs so that greener is +v.
  let nu = (v1 - v0) / length;
  let nv = -(u1 - u0) / length;
  if (nv < 0) {
    nu = -nu;
    nv = -nv;
  }
  const [u, v] = xyToUv(xy);
  return uvToXy(u + duv * nu, v + duv * nv);
}

/** Linear sRGB (D65) of CIE XYZ, unclamped. */
export function xyzToLinear(X: number, Y: number, Z: number): Rgb {
  return [
    3.2404542 * X - 1.5371385 * Y - 0.4985314 * Z,
    -0.969266 * X + 1.8760108 * Y + 0.041556 * Z,
    0.0556434 * X - 0.2040259 * Y + 1.0572252 * Z,
  ];
}

/** Linear sRGB of a chromaticity at Y = 1, before any normalisation. */
function xyToRawLinear([x, y]: Xy): Rgb {
  return xyzToLinear(x / y, 1, (1 - x - y) / y);
}

/** The chromaticity's colour in linear sRGB, brought into gamut and scaled to full brightness. */
export function xyToLinear(xy: Xy): Rgb {
  return normaliseLinear(xyToRawLinear(xy));
}

/** The display colour of a black body at `kelvin` on the locus. */
export function cctHex(kelvin: number): string {
  return xyToHex(cctToXy(kelvin));
}

export function xyToHex(xy: Xy): string {
  return linearToHex(xyToLinear(xy));
}
