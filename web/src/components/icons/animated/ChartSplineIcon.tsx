import { motion } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";
import { CHART_LINE_REDRAW } from "./chartLine";

export function ChartSplineIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <path d="M3 3v16a2 2 0 0 0 2 2h16" />
      <motion.path d="M7 16c.5-2 1.5-7 4-7 2 0 2 3 4 3 2.5 0 4.5-5 5-7" variants={CHART_LINE_REDRAW} />
    </IconFrame>
  );
}
