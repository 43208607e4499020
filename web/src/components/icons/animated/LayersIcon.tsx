// The upper layers jump, then settle: two phases, the second after the first.
import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps, type IconControls } from "./animatedIcon";

const SPRING = { type: "spring", stiffness: 100, damping: 14, mass: 1 } as const;

const layer = (height: number): Variants => ({
  normal: { y: 0, transition: SPRING },
  jump: { y: -height, transition: SPRING },
});

const jumpThenSettle = (controls: IconControls) => {
  void controls.start("jump").then(() => controls.start("normal"));
};

export function LayersIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props, { start: jumpThenSettle });
  return (
    <IconFrame {...icon}>
      <motion.path
        d="M12.83 2.18a2 2 0 0 0-1.66 0L2.6 6.08a1 1 0 0 0 0 1.83l8.58 3.91a2 2 0 0 0 1.66 0l8.58-3.9a1 1 0 0 0 0-1.83z"
        variants={layer(9)}
      />
      <motion.path d="M2 12a1 1 0 0 0 .58.91l8.6 3.91a2 2 0 0 0 1.65 0l8.58-3.9A1 1 0 0 0 22 12" variants={layer(5)} />
      <path d="M2 17a1 1 0 0 0 .58.91l8.6 3.91a2 2 0 0 0 1.65 0l8.58-3.9A1 1 0 0 0 22 17" />
    </IconFrame>
  );
}
