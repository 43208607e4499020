import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const SPRING = { type: "spring", stiffness: 100, damping: 15 } as const;
const cross: Variants = { normal: { rotate: 0, transition: SPRING }, animate: { rotate: 180, transition: SPRING } };

export function PlusIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.g variants={cross} style={pivot(12, 12)}>
        <path d="M5 12h14" />
        <path d="M12 5v14" />
      </motion.g>
    </IconFrame>
  );
}
