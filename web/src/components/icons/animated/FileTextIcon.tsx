import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const LINES = ["M10 9H8", "M16 13H8", "M16 17H8"];

const page: Variants = { normal: { scale: 1 }, animate: { scale: 1.05, transition: { duration: 0.3, ease: "easeOut" } } };
const line = (index: number): Variants => ({
  normal: { pathLength: 1 },
  animate: { pathLength: [1, 0, 1], transition: { duration: 0.7, delay: 0.3 + index * 0.2 } },
});

export function FileTextIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.g variants={page} style={pivot(12, 12)}>
        <path d="M6 22a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h8a2.4 2.4 0 0 1 1.704.706l3.588 3.588A2.4 2.4 0 0 1 20 8v12a2 2 0 0 1-2 2z" />
        <path d="M14 2v5a1 1 0 0 0 1 1h5" />
        {LINES.map((d, index) => (
          <motion.path key={d} d={d} variants={line(index)} />
        ))}
      </motion.g>
    </IconFrame>
  );
}
