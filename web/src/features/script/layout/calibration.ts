// How the rendered page relates to its CSS: the zoom factor between rendered and CSS pixels and
// each block class's own top margin, read from blocks without a page-break band (a band adds
// space above its block that the script does not have).
import type { LayoutBlockType } from "../model/pagination/measuredBlock";
import { blockTypeOf, carriesBand } from "./blockTypes";

const BAND_TOP_FALLBACK = 64;
const BAND_PADDING = 24;

export interface Calibration {
  factor: number;
  naturalTop: Map<LayoutBlockType, number>;
  bandPadding: number;
}

export function calibrate(elements: Element[]): Calibration {
  const naturalTop = new Map<LayoutBlockType, number>();
  let factor: number | null = null;
  let bandStyle: CSSStyleDeclaration | null = null;
  for (const element of elements.slice(1)) {
    const style = getComputedStyle(element);
    if (carriesBand(element)) {
      bandStyle ??= style;
      continue;
    }
    const type = blockTypeOf(element);
    if (!naturalTop.has(type)) naturalTop.set(type, parseFloat(style.marginTop) || 0);
    const rendered = element.getBoundingClientRect().height;
    const css = parseFloat(style.height);
    if (factor === null && rendered > 0 && css > 0) factor = rendered / css;
  }
  const resolved = factor ?? 1;
  const padding = bandStyle ? parseFloat(bandStyle.paddingTop) : NaN;
  return { factor: resolved, naturalTop, bandPadding: (Number.isFinite(padding) && padding > 0 ? padding : BAND_PADDING) * resolved };
}

export function naturalTopMargin(calibration: Calibration, type: LayoutBlockType): number {
  return (calibration.naturalTop.get(type) ?? BAND_TOP_FALLBACK) * calibration.factor;
}
