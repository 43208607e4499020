import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const board: Variants = {
  normal: { rotate: 0 },
  animate: { rotate: [0, -10, -10, 0], transition: { duration: 0.8, times: [0, 0.25, 0.75, 1] } },
};
const clapstick: Variants = {
  normal: { rotate: 0 },
  animate: { rotate: [0, -10, 16, 0], transition: { duration: 0.4 } },
};

export function ClapIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.g variants={board} style={pivot(3, 21)}>
        <path d="M3 11h18v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z" />
        <motion.g variants={clapstick} style={pivot(3, 11)}>
          <path d="M20.2 6 3 11l-.9-2.4c-.3-1.1.3-2.2 1.3-2.5l13.5-4c1.1-.3 2.2.3 2.5 1.3z" />
          <path d="m12.296 3.464 3.02 3.956" />
          <path d="m6.18 5.276 3.1 3.899" />
        </motion.g>
      </motion.g>
    </IconFrame>
  );
}
