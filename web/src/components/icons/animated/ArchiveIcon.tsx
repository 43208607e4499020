import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const SPRING = { type: "spring", stiffness: 200, damping: 25, duration: 0.2 } as const;

const lid: Variants = { normal: { y: 0, transition: SPRING }, animate: { y: -1.5, transition: SPRING } };
const body: Variants = {
  normal: { d: "M4 8v11a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8", transition: SPRING },
  animate: { d: "M4 11v8a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-8", transition: SPRING },
};
const label: Variants = { normal: { y: 0, transition: SPRING }, animate: { y: 3, transition: SPRING } };

export function ArchiveIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.rect width="20" height="5" x="2" y="3" rx="1" variants={lid} />
      <motion.path d="M4 8v11a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8" variants={body} />
      <motion.path d="M10 12h4" variants={label} />
    </IconFrame>
  );
}
