import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const pen: Variants = {
  normal: { rotate: 0, x: 0, y: 0 },
  animate: {
    rotate: [-0.3, 0.2, -0.4],
    x: [0, -0.5, 1, 0],
    y: [0, 1, -0.5, 0],
    transition: { duration: 0.5, repeat: 1 },
  },
};
const writtenLine: Variants = {
  normal: { d: "M8 18h1" },
  animate: { d: ["M8 18h1", "M8 18h5"], transition: { duration: 0.5 } },
};

export function FilePenLineIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <path d="M20 19.645V20a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h8a2.4 2.4 0 0 1 1.704.706l2.516 2.516" />
      <path d="M14.487 7.858A1 1 0 0 1 14 7V2" />
      <motion.path
        d="M14.364 13.634a2 2 0 0 0-.506.854l-.837 2.87a.5.5 0 0 0 .62.62l2.87-.837a2 2 0 0 0 .854-.506l4.013-4.009a1 1 0 0 0-3.004-3.004z"
        variants={pen}
        style={pivot(17, 14)}
      />
      <motion.path d="M8 18h1" variants={writtenLine} />
    </IconFrame>
  );
}
