// The beam colour after gels: each gel tints the source by its colour relative to the white of
// the source's temperature, and dims it by its transmission.
import { gelById } from "../../data/gelCatalogue";
import type { GelRecord } from "./gelRecord";
import { GEL_SAMPLE_K, MAX_GELS } from "./gelRecord";
import { cctHex, xyToHex, type Xy } from "./locus";
import { hexToLinear, isHex, linearToHex, type Rgb } from "./srgb";

export interface FilteredColour {
  readonly colour: string;
  /** Product of the fitted gels' transmissions, 0..1. */
  readonly transmission: number;
}

function lerp(a: Xy, b: Xy, f: number): Xy {
  return [a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f];
}

/** The gel's chromaticity on a source of `kelvin` (3200..6774), between its nearest samples. */
export function gelXyAt(gel: GelRecord, kelvin: number): Xy {
  const [k0, k1, k2] = GEL_SAMPLE_K;
  if (kelvin <= k1) return lerp(gel.xy[0], gel.xy[1], (kelvin - k0) / (k1 - k0));
  return lerp(gel.xy[1], gel.xy[2], (kelvin - k1) / (k2 - k1));
}

function tint(channel: number, gel: number, white: number): number {
  return (channel * gel) / Math.max(1e-9, white);
}

/** Filters through gel records; ids are resolved by `gelFilteredColour`. */
export function filterThroughGels(sourceHex: string, cct: number, gels: readonly GelRecord[]): FilteredColour {
  if (!isHex(sourceHex)) throw new Error(`expected source #RRGGBB, got ${sourceHex}`);
  if (gels.length === 0) return { colour: sourceHex, transmission: 1 };
  // The gels were sampled on 3200..6774 K sources; an unreadable temperature counts as the lowest.
  const t = Math.min(GEL_SAMPLE_K[2], Math.max(GEL_SAMPLE_K[0], Number.isNaN(cct) ? 0 : cct));
  const white = hexToLinear(cctHex(t));
  let c: Rgb = hexToLinear(sourceHex);
  let transmission = 1;
  for (const gel of gels) {
    const g = hexToLinear(xyToHex(gelXyAt(gel, t)));
    c = [tint(c[0], g[0], white[0]), tint(c[1], g[1], white[1]), tint(c[2], g[2], white[2])];
    transmission *= gel.brightness / 100;
  }
  const high = Math.max(c[0], c[1], c[2]);
  const scaled: Rgb = high > 1 ? [c[0] / high, c[1] / high, c[2] / high] : c;
  return { colour: linearToHex(scaled), transmission };
}

/** Only the first three ids count; ids no longer in the catalogue pass light unchanged. */
export function fittedGels(ids: readonly string[]): GelRecord[] {
  return ids.slice(0, MAX_GELS).flatMap((id) => gelById(id) ?? []);
}

export function gelFilteredColour(sourceHex: string, cct: number, ids: readonly string[]): FilteredColour {
  return filterThroughGels(sourceHex, cct, fittedGels(ids));
}
