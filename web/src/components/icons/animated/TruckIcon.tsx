// The truck drives on without end while active; it always hands the pointer events on, and
// plays on its own hover unless a parent drives it.
import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const body: Variants = {
  normal: { y: 0 },
  animate: { y: [0, -1, 0, -0.5, 0], transition: { duration: 0.4, repeat: Infinity } },
};
const wheel: Variants = {
  normal: { rotate: 0 },
  animate: { rotate: 360, transition: { duration: 0.5, ease: "linear", repeat: Infinity } },
};
const speedLine = (index: number): Variants => ({
  normal: { opacity: 0, x: 0, scaleX: 1 },
  animate: {
    opacity: [0, 1, 0],
    x: [0, -16],
    scaleX: [1, 1.8],
    transition: { duration: 0.5, ease: "easeOut", repeat: Infinity, delay: index * 0.08 },
  },
});

const SPEED_LINES = ["M1 8h-2", "M1 11h-3", "M1 14h-2"];

export function TruckIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props, { alwaysPassPointerEvents: true });
  return (
    <IconFrame {...icon}>
      {SPEED_LINES.map((d, index) => (
        <motion.path key={d} d={d} variants={speedLine(index)} style={pivot(1, 11)} />
      ))}
      <motion.g variants={body}>
        <path d="M14 18V6a2 2 0 0 0-2-2H4a2 2 0 0 0-2 2v11a1 1 0 0 0 1 1h2" />
        <path d="M15 18H9" />
        <path d="M19 18h2a1 1 0 0 0 1-1v-3.65a1 1 0 0 0-.22-.624l-3.48-4.35A1 1 0 0 0 17.52 8H14" />
        <motion.circle cx="17" cy="18" r="2" variants={wheel} style={pivot(17, 18)} />
        <motion.circle cx="7" cy="18" r="2" variants={wheel} style={pivot(7, 18)} />
      </motion.g>
    </IconFrame>
  );
}
