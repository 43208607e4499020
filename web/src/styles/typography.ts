// Letter spacing as a function of the pixel size, for text set in inline styles: large text is
// set tighter, small text looser.

/** Tracking of the desktop role sizes, in pixels. */
export const TRACKING_BY_SIZE: Readonly<Record<number, string>> = {
  32: "-0.024em",
  24: "-0.016em",
  20: "-0.01em",
  18: "-0.005em",
  16: "0em",
  14: "0.007em",
  13: "0.011em",
  12: "0.016em",
  11: "0.022em",
  10: "0.029em",
};

/** Upper-case labels are set 0.02 em wider than their size's tracking. */
const OVERLINE_WIDENING_EM = 0.02;

/** The tracking for a role size (undefined for sizes off the scale); `widen` gives the overline form. */
export function letterSpacingFor(sizePx: number, widen = false): string | undefined {
  const tracking = TRACKING_BY_SIZE[sizePx];
  if (tracking === undefined || !widen) return tracking;
  const widened = Math.round((Number.parseFloat(tracking) + OVERLINE_WIDENING_EM) * 1000) / 1000;
  return `${widened}em`;
}
