import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const SPRING = { type: "spring", stiffness: 250, damping: 25 } as const;

const back: Variants = { normal: { x: 0, y: 0, transition: SPRING }, animate: { x: -2, y: 2, transition: SPRING } };
const front: Variants = {
  normal: { x: 0, y: 0, opacity: 1, scale: 1, transition: SPRING },
  animate: { x: 2, y: -2, opacity: 0, scale: 0.9, transition: SPRING },
};

export function FoldersIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.path
        d="M20 5a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2H9a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h2.5a1.5 1.5 0 0 1 1.2.6l.6.8a1.5 1.5 0 0 0 1.2.6z"
        variants={front}
        style={pivot(14.5, 9.5)}
      />
      <motion.path d="M3 8.268a2 2 0 0 0-1 1.738V19a2 2 0 0 0 2 2h11a2 2 0 0 0 1.732-1" variants={back} />
    </IconFrame>
  );
}
