// Colour of light from its spectrum: black-body radiation, the CIE 1931 standard observer (the
// multi-lobe Gaussian fit of Wyman, Sloan and Shirley, 2013) and integration over 380..780 nm.
import type { Xy } from "./locus";

/** Spectral weight at a wavelength in nanometres. */
export type Spectrum = (nm: number) => number;

const STEP_NM = 5;
const WAVELENGTHS = Array.from({ length: (780 - 380) / STEP_NM + 1 }, (_, i) => 380 + i * STEP_NM);

// Second radiation constant in nm·K.
const C2 = 1.4388e7;

export function blackBody(kelvin: number): Spectrum {
  return (nm) => nm ** -5 / Math.expm1(C2 / (nm * kelvin));
}

function lobe(nm: number, mean: number, below: number, above: number): number {
  const t = (nm - mean) / (nm < mean ? below : above);
  return Math.exp(-0.5 * t * t);
}

function observer(nm: number): readonly [number, number, number] {
  return [
    1.056 * lobe(nm, 599.8, 37.9, 31.0) + 0.362 * lobe(nm, 442.0, 16.0, 26.7) - 0.065 * lobe(nm, 501.1, 20.4, 26.2),
    0.821 * lobe(nm, 568.8, 46.9, 40.5) + 0.286 * lobe(nm, 530.9, 16.3, 31.1),
    1.217 * lobe(nm, 437.0, 11.8, 36.0) + 0.681 * lobe(nm, 459.0, 26.0, 13.8),
  ];
}

const SAMPLES = WAVELENGTHS.map((nm) => ({ nm, observer: observer(nm) }));

export interface Tristimulus {
  readonly X: number;
  readonly Y: number;
  readonly Z: number;
}

export function tristimulus(spectrum: Spectrum): Tristimulus {
  let X = 0;
  let Y = 0;
  let Z = 0;
  for (const {
    nm,
    observer: [x, y, z],
  } of SAMPLES) {
    const p = spectrum(nm);
    X += p * x;
    Y += p * y;
    Z += p * z;
  }
  return { X, Y, Z };
}

export function chromaticity({ X, Y, Z }: Tristimulus): Xy {
  const sum = X + Y + Z;
  return [X / sum, Y / sum];
}

/** The largest value a spectrum takes over the visible range, for scaling filters to peak 1. */
export function visiblePeak(spectrum: Spectrum): number {
  return Math.max(...WAVELENGTHS.map(spectrum));
}
