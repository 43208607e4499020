import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const DAYS = ["M8 13h.01", "M12 13h.01", "M16 13h.01", "M8 17h.01", "M12 17h.01", "M16 17h.01"];

const day = (index: number): Variants => ({
  normal: { opacity: 1 },
  animate: { opacity: [1, 0.3, 1], transition: { duration: 0.4, delay: index * 0.1 } },
});

export function CalendarDaysIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <path d="M8 2v3" />
      <path d="M16 2v3" />
      <rect x="3" y="3" width="18" height="18" rx="2" />
      <path d="M3 9h18" />
      {DAYS.map((d, index) => (
        <motion.path key={d} d={d} variants={day(index)} />
      ))}
    </IconFrame>
  );
}
