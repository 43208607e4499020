// One gel filter of the catalogue, as the filter, the picker and the light's intensity read it.
import type { Xy } from "./locus";

/** Source temperatures the three chromaticity samples of a gel are taken on. */
export const GEL_SAMPLE_K = [3200, 5600, 6774] as const;

export const MAX_GELS = 3;

export interface GelRecord {
  /** "<line>:<number>", unique and stable: lights store it. */
  readonly id: string;
  /** The catalogue line the gel belongs to; the picker heads each line. */
  readonly brand: string;
  readonly series: string;
  readonly number: string;
  readonly name: string;
  /** The gel's look held against daylight, as the picker's swatch. */
  readonly hex: string;
  /** Light transmission in percent, on a 3200 K source. */
  readonly brightness: number;
  /** Chromaticity of light through the gel on sources of 3200, 5600 and 6774 K. */
  readonly xy: readonly [Xy, Xy, Xy];
  /** True when a sample stands in for a reading that is missing. */
  readonly fallback: boolean;
  /** The source temperature each xy slot was actually taken on. */
  readonly sampleSourceK: readonly [number, number, number];
}
