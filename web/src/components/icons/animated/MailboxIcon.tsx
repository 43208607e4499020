import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const flag: Variants = {
  normal: { rotate: 0, transition: { type: "spring", stiffness: 300, damping: 18, mass: 1 } },
  animate: { rotate: -90, transition: { type: "spring", stiffness: 280, damping: 12, mass: 1 } },
};

export function MailboxIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <path d="M22 17a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V9.5C2 7 4 5 6.5 5H18c2.2 0 4 1.8 4 4z" />
      <motion.polyline points="15,9 18,9 18,11" variants={flag} style={pivot(18, 11)} />
      <path d="M6.5 5C9 5 11 7 11 9.5V17a2 2 0 0 1-2 2" />
      <line x1="6" x2="7" y1="10" y2="10" />
    </IconFrame>
  );
}
