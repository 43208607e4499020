// Gel filters as spectral transmission curves, and the catalogue values measured from them: the
// chromaticity of light through the filter, its light transmission and its swatch.
import type { GelRecord } from "./gelRecord";
import { GEL_SAMPLE_K } from "./gelRecord";
import { xyzToLinear, type Xy } from "./locus";
import { encodeChannel, formatHex } from "./srgb";
import { blackBody, chromaticity, tristimulus, visiblePeak, type Spectrum } from "./spectrum";

/**
 * An ideal colour-conversion filter: its transmission is the ratio of the two black-body spectra,
 * so a source at `fromK` comes out with the spectral shape of `toK`; scaled to peak at 1.
 * `strength` is the film's thickness relative to the full filter (0.5 for a half).
 */
export function conversion(fromK: number, toK: number, strength = 1): Spectrum {
  const to = blackBody(toK);
  const from = blackBody(fromK);
  const raw: Spectrum = (nm) => (to(nm) / from(nm)) ** strength;
  const peak = visiblePeak(raw);
  return (nm) => raw(nm) / peak;
}

export function neutral(density: number): Spectrum {
  const t = 10 ** -density;
  return () => t;
}

/** Transmission of `times` layers of a filter: optical density adds with thickness. */
export function thickness(filter: Spectrum, times: number): Spectrum {
  return (nm) => filter(nm) ** times;
}

export function stack(...filters: Spectrum[]): Spectrum {
  return (nm) => filters.reduce((t, f) => t * f(nm), 1);
}

/** Passes wavelengths above `edge`, with a soft edge `width` nm wide. */
export function longPass(edge: number, width: number): Spectrum {
  return (nm) => 1 / (1 + Math.exp(-(nm - edge) / width));
}

export function shortPass(edge: number, width: number): Spectrum {
  return (nm) => 1 / (1 + Math.exp((nm - edge) / width));
}

export function band(centre: number, width: number): Spectrum {
  return (nm) => Math.exp(-0.5 * ((nm - centre) / width) ** 2);
}

/** Absorbs around `centre` by `depth` (0..1). */
export function notch(centre: number, width: number, depth: number): Spectrum {
  const b = band(centre, width);
  return (nm) => 1 - depth * b(nm);
}

/** A dyed film: the dye's shape, with `floor` of the light leaking through everywhere. */
export function dyed(floor: number, shape: Spectrum): Spectrum {
  return (nm) => floor + (1 - floor) * shape(nm);
}

export interface GelDefinition {
  readonly number: string;
  readonly name: string;
  readonly filter: Spectrum;
}

export interface GelSeries {
  readonly brand: string;
  readonly prefix: string;
  readonly series: string;
  readonly gels: readonly GelDefinition[];
}

// Swatches show the gel against a daylight white close to the display's own white point.
const SWATCH_SOURCE_K = 6500;
const TRANSMISSION_SOURCE_K = 3200;

function through(sourceK: number, filter: Spectrum): Spectrum {
  const source = blackBody(sourceK);
  return (nm) => source(nm) * filter(nm);
}

function round4(v: number): number {
  return Math.round(v * 1e4) / 1e4;
}

function sampleXy(sourceK: number, filter: Spectrum): Xy {
  const [x, y] = chromaticity(tristimulus(through(sourceK, filter)));
  return [round4(x), round4(y)];
}

function swatchHex(filter: Spectrum): string {
  const lit = tristimulus(through(SWATCH_SOURCE_K, filter));
  const white = tristimulus(blackBody(SWATCH_SOURCE_K));
  const a = xyzToLinear(lit.X, lit.Y, lit.Z);
  const b = xyzToLinear(white.X, white.Y, white.Z);
  return formatHex([encodeChannel(a[0] / b[0]), encodeChannel(a[1] / b[1]), encodeChannel(a[2] / b[2])]);
}

function transmissionPercent(filter: Spectrum): number {
  const lit = tristimulus(through(TRANSMISSION_SOURCE_K, filter)).Y;
  const bare = tristimulus(blackBody(TRANSMISSION_SOURCE_K)).Y;
  return Math.max(1, Math.round((100 * lit) / bare));
}

export function measureGel(series: GelSeries, gel: GelDefinition): GelRecord {
  return {
    id: `${series.prefix}:${gel.number}`,
    brand: series.brand,
    series: series.series,
    number: gel.number,
    name: gel.name,
    hex: swatchHex(gel.filter),
    brightness: transmissionPercent(gel.filter),
    xy: [sampleXy(GEL_SAMPLE_K[0], gel.filter), sampleXy(GEL_SAMPLE_K[1], gel.filter), sampleXy(GEL_SAMPLE_K[2], gel.filter)],
    fallback: false,
    sampleSourceK: [...GEL_SAMPLE_K],
  };
}
