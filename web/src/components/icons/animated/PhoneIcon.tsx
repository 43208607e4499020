import { motion, type Variants } from "motion/react";

import { IconFrame, pivot, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const handset: Variants = {
  normal: { rotate: 0, scale: 1 },
  animate: { rotate: [0, 10, 20, -10, 10, 0], scale: [1, 1.1, 1], transition: { duration: 0.9, ease: "easeInOut" } },
};

export function PhoneIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <motion.path
        d="M13.832 16.568a1 1 0 0 0 1.213-.303l.355-.465A2 2 0 0 1 17 15h3a2 2 0 0 1 2 2v3a2 2 0 0 1-2 2A18 18 0 0 1 2 4a2 2 0 0 1 2-2h3a2 2 0 0 1 2 2v3a2 2 0 0 1-.8 1.6l-.468.351a1 1 0 0 0-.292 1.233 14 14 0 0 0 6.392 6.384"
        variants={handset}
        style={pivot(12, 12)}
      />
    </IconFrame>
  );
}
