import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const secondPerson: Variants = {
  normal: { x: 0, opacity: 1 },
  animate: { x: [-6, 0], opacity: [0, 1], transition: { type: "spring", stiffness: 200, damping: 13, delay: 0.1 } },
};

export function UsersIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <path d="M16 21v-2a4 4 0 0 0-4-4H6a4 4 0 0 0-4 4v2" />
      <circle cx="9" cy="7" r="4" />
      <motion.g variants={secondPerson}>
        <path d="M16 3.128a4 4 0 0 1 0 7.744" />
        <path d="M22 21v-2a4 4 0 0 0-3-3.87" />
      </motion.g>
    </IconFrame>
  );
}
