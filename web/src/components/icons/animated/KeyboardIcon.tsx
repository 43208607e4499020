// The keys blink in a scattered order; a stop halts them at full opacity at once.
import { motion, type Variants } from "motion/react";
import { useState } from "react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps, type IconControls } from "./animatedIcon";

const KEYS = ["M6 8h.01", "M10 8h.01", "M14 8h.01", "M18 8h.01", "M8 12h.01", "M12 12h.01", "M16 12h.01", "M7 16h10"];

const key = (delay: number): Variants => ({
  normal: { opacity: 1 },
  animate: { opacity: [1, 0.2, 1], transition: { duration: 1.5, repeat: 1, repeatType: "reverse", delay } },
});

const stopAtFullOpacity = (controls: IconControls) => {
  controls.stop();
  controls.set("normal");
};

export function KeyboardIcon(props: AnimatedIconProps) {
  const [delays] = useState(() => KEYS.map((_, index) => Math.random() * 0.2 * index));
  const icon = useAnimatedIcon(props, { stop: stopAtFullOpacity });
  return (
    <IconFrame {...icon}>
      <rect width="20" height="16" x="2" y="4" rx="2" />
      {KEYS.map((d, index) => (
        <motion.path key={d} d={d} variants={key(delays[index] ?? 0)} />
      ))}
    </IconFrame>
  );
}
