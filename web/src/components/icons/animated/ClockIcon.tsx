import { motion, type Variants } from "motion/react";

import { EASE_STANDARD } from "@/lib/appearance/motion";
import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const longHand: Variants = { normal: { rotate: 0 }, animate: { rotate: 360, transition: { duration: 0.6, ease: EASE_STANDARD } } };
const shortHand: Variants = { normal: { rotate: 0 }, animate: { rotate: 45, transition: { duration: 0.5, ease: "easeInOut" } } };

export function ClockIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <circle cx="12" cy="12" r="10" />
      <motion.path d="M12 12V6" variants={longHand} style={pivot(12, 12)} />
      <motion.path d="m12 12 4 2" variants={shortHand} style={pivot(12, 12)} />
    </IconFrame>
  );
}
