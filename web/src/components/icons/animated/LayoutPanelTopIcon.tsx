import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const panel = (x: number, y: number, delay: number): Variants => ({
  normal: { x: 0, y: 0, opacity: 1 },
  animate: { x: [x, 0], y: [y, 0], opacity: [0, 1], transition: { duration: 0.5, delay } },
});

export function LayoutPanelTopIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.rect width="18" height="7" x="3" y="3" rx="1" variants={panel(0, -5, 0)} />
      <motion.rect width="7" height="7" x="3" y="14" rx="1" variants={panel(-10, 0, 0.3)} />
      <motion.rect width="7" height="7" x="14" y="14" rx="1" variants={panel(10, 0, 0.4)} />
    </IconFrame>
  );
}
