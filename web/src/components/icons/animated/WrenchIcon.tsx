import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const wrench: Variants = {
  normal: { rotate: 0, transition: { duration: 0.25, ease: "easeOut" } },
  animate: { rotate: [0, 12, -14, 4, 0], transition: { duration: 1.05, times: [0, 0.42, 0.68, 0.88, 1] } },
};

export function WrenchIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.path
        d="M14.7 6.3a1 1 0 0 0 0 1.4l1.6 1.6a1 1 0 0 0 1.4 0l3.106-3.105c.32-.322.863-.22.983.218a6 6 0 0 1-8.259 7.057l-7.91 7.91a1 1 0 0 1-2.999-3l7.91-7.91a6 6 0 0 1 7.057-8.259c.438.12.54.662.219.984z"
        variants={wrench}
        style={pivot(18, 6)}
      />
    </IconFrame>
  );
}
