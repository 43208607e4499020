// The grip plays one sweep per start: starts during a sweep are ignored, a stop ends it at rest.
import { motion, type Variants } from "motion/react";
import { useRef } from "react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps, type IconControls } from "./animatedIcon";

// Swept from the top-right corner.
const DOTS: readonly (readonly [number, number])[] = [
  [19, 5],
  [19, 12],
  [12, 5],
  [19, 19],
  [12, 12],
  [5, 5],
  [12, 19],
  [5, 12],
  [5, 19],
];

const dot = (index: number): Variants => ({
  normal: { opacity: 1 },
  animate: { opacity: [1, 0.3, 0.3, 1], transition: { duration: 1.1, times: [0, 0.2, 0.8, 1], delay: index * 0.07 } },
});

export function GripIcon(props: AnimatedIconProps) {
  // The sweep in progress, if any; a stopped sweep that settles late must not clear a newer one.
  const sweep = useRef<symbol | null>(null);
  const icon = useAnimatedIcon(props, {
    start: (controls: IconControls) => {
      if (sweep.current) return;
      const current = Symbol("sweep");
      sweep.current = current;
      void controls.start("animate").then(() => {
        if (sweep.current === current) sweep.current = null;
      });
    },
    stop: (controls: IconControls) => {
      sweep.current = null;
      controls.stop();
      controls.set("normal");
    },
  });
  return (
    <IconFrame {...icon}>
      {DOTS.map(([cx, cy], index) => (
        <motion.circle key={`${cx}-${cy}`} cx={cx} cy={cy} r="1" variants={dot(index)} />
      ))}
    </IconFrame>
  );
}
