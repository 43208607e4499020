import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const block: Variants = { normal: { x: 0, y: 0 }, animate: { x: -4, y: 4 } };

export function BlocksIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <path d="M10 22V7a1 1 0 0 0-1-1H4a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-5a1 1 0 0 0-1-1H2" />
      <motion.rect x="14" y="2" width="8" height="8" rx="1" variants={block} />
    </IconFrame>
  );
}
