import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const bar = (from: number, delay: number): Variants => ({
  normal: { y: 0, opacity: 1 },
  animate: { y: [from, 0], opacity: [0, 1], transition: { duration: 0.3, delay } },
});

export function GalleryVerticalEndIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.path d="M7 2h10" variants={bar(4, 0.25)} />
      <motion.path d="M5 6h14" variants={bar(2, 0)} />
      <rect width="18" height="12" x="3" y="10" rx="2" />
    </IconFrame>
  );
}
