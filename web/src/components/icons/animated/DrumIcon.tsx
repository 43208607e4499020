import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const stick = (direction: 1 | -1, delay: number): Variants => ({
  normal: { rotate: 0 },
  animate: {
    rotate: [-10 * direction, 10 * direction, 0],
    transition: { duration: 0.5, repeat: Infinity, repeatType: "reverse", delay },
  },
});

export function DrumIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.path d="m2 2 8 8" variants={stick(1, 0)} style={pivot(2, 2)} />
      <motion.path d="m22 2-8 8" variants={stick(-1, 0.1)} style={pivot(22, 2)} />
      <ellipse cx="12" cy="9" rx="10" ry="5" />
      <path d="M7 13.4v7.9" />
      <path d="M12 14v8" />
      <path d="M17 13.4v7.9" />
      <path d="M2 9v8a10 5 0 0 0 20 0V9" />
    </IconFrame>
  );
}
