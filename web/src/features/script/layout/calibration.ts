// How the rendered page relates to its CSS: the zoom factor between rendered and CSS pixels and
// each block class's own top margin, read from blocks without a page-break band (a band adds
// space above its block that the script does not have).
import type { LayoutBlockType } from "../model/pagination/measuredBlock";
import type { BlockStyles } from "./blockStyle";
import { blockTypeOf, carriesBand } from "./blockTypes";

const BAND_TOP_FALLBACK = 64;
const BAND_PADDING = 24;

export interface Calibration {
  factor: number;
  naturalTop: Map<LayoutBlockType, number>;
  bandPadding: number;
}

// The zoom factor from the first block that has a height both rendered and in CSS.
function zoomFactor(element: Element): number | null {
  const rendered = element.getBoundingClientRect().height;
  const css = parseFloat(getComputedStyle(element).height);
  return rendered > 0 && css > 0 ? rendered / css : null;
}

export function calibrate(elements: Element[], styles: BlockStyles): Calibration {
  const naturalTop = new Map<LayoutBlockType, number>();
  let factor: number | null = null;
  let padding: number | null = null;
  for (const element of elements.slice(1)) {
    if (carriesBand(element)) {
      padding ??= styles(element).paddingTop;
      continue;
    }
    const type = blockTypeOf(element);
    if (!naturalTop.has(type)) naturalTop.set(type, styles(element).marginTop);
    factor ??= zoomFactor(element);
  }
  const resolved = factor ?? 1;
  return { factor: resolved, naturalTop, bandPadding: (padding !== null && padding > 0 ? padding : BAND_PADDING) * resolved };
}

export function naturalTopMargin(calibration: Calibration, type: LayoutBlockType): number {
  return (calibration.naturalTop.get(type) ?? BAND_TOP_FALLBACK) * calibration.factor;
}
