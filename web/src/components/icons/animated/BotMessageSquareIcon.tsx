import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const glyph: Variants = {
  normal: { rotate: 0, y: 0, scale: 1 },
  animate: {
    rotate: [0, -3, 3, 0, 0],
    y: [0, 1.5, -1.5, 0],
    scale: [1, 1.03, 1],
    transition: { duration: 1, ease: "easeInOut" },
  },
};
const bubble: Variants = {
  normal: { scale: 1 },
  animate: { scale: [1, 1.04, 1], transition: { duration: 0.6, repeat: 1 } },
};
const eye = (delay: number): Variants => ({
  normal: { scaleY: 1 },
  animate: { scaleY: [1, 0.1, 1], transition: { duration: 0.4, delay } },
});
const dot = (index: number): Variants => ({
  normal: { opacity: 0 },
  animate: { opacity: [0.3, 1, 0.3], transition: { duration: 1.2, repeat: Infinity, delay: index * 0.3 } },
});

export function BotMessageSquareIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.g variants={glyph} style={pivot(12, 12)}>
        <path d="M12 6V2H8" />
        <path d="M2 12h2" />
        <path d="M20 12h2" />
        <motion.path
          d="M20 16a2 2 0 0 1-2 2H8.828a2 2 0 0 0-1.414.586l-2.202 2.202A.71.71 0 0 1 4 20.286V8a2 2 0 0 1 2-2h12a2 2 0 0 1 2 2z"
          variants={bubble}
          style={pivot(12, 12)}
        />
        <motion.path d="M9 11v2" variants={eye(0.1)} style={pivot(9, 12)} />
        <motion.path d="M15 11v2" variants={eye(0.2)} style={pivot(15, 12)} />
        {[9, 12, 15].map((x, index) => (
          <motion.circle key={x} cx={x} cy="15.5" r="0.6" fill="currentColor" stroke="none" variants={dot(index)} />
        ))}
      </motion.g>
    </IconFrame>
  );
}
