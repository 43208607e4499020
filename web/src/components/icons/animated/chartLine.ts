import type { Variants } from "motion/react";

/** The chart line of the chart icons, redrawn from nothing. */
export const CHART_LINE_REDRAW: Variants = {
  normal: { pathLength: 1, opacity: 1 },
  animate: {
    pathLength: [0, 1],
    opacity: [0, 1],
    transition: { pathLength: { duration: 0.3, delay: 0.15 }, opacity: { duration: 0.3, delay: 0.1 } },
  },
};
