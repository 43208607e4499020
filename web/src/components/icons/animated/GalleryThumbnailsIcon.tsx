import { motion, type Variants } from "motion/react";

import { IconFrame, useAnimatedIcon, type AnimatedIconProps } from "./animatedIcon";

const THUMBNAILS = ["M4 21h1", "M9 21h1", "M14 21h1", "M19 21h1"];

const thumbnail = (index: number): Variants => ({
  normal: { opacity: 1 },
  animate: { opacity: [0, 1], transition: { duration: 0.2, delay: 0.15 * (index + 1) } },
});

export function GalleryThumbnailsIcon(props: AnimatedIconProps) {
  const icon = useAnimatedIcon(props);
  return (
    <IconFrame {...icon}>
      <rect width="18" height="14" x="3" y="3" rx="2" />
      {THUMBNAILS.map((d, index) => (
        <motion.path key={d} d={d} variants={thumbnail(index)} />
      ))}
    </IconFrame>
  );
}
