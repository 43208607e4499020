// The star of starred pages: bounces each time `isAnimating` turns on, or on its own hover when
// nobody drives it.
import { motion, useAnimationControls, type Variants } from "motion/react";
import { useEffect, type HTMLAttributes } from "react";

import { cn } from "@/lib/util/cn";

const star: Variants = {
  normal: { scale: 1 },
  animate: { scale: [1, 0.9, 1.2, 1], transition: { duration: 0.6, ease: "easeInOut" } },
};

export type AnimatedStarIconProps = Omit<HTMLAttributes<HTMLDivElement>, "children"> & {
  size?: number;
  strokeWidth?: number;
  isAnimating?: boolean;
};

export function AnimatedStarIcon({
  size = 28,
  strokeWidth = 1.5,
  isAnimating,
  className,
  onMouseEnter,
  onMouseLeave,
  ...rest
}: AnimatedStarIconProps) {
  const controls = useAnimationControls();
  const driven = isAnimating !== undefined;
  useEffect(() => {
    if (driven) void controls.start(isAnimating ? "animate" : "normal");
  }, [driven, isAnimating, controls]);
  return (
    <div
      {...rest}
      className={cn("inline-flex items-center justify-center", className)}
      onMouseEnter={(event) => {
        if (!driven) void controls.start("animate");
        onMouseEnter?.(event);
      }}
      onMouseLeave={(event) => {
        if (!driven) void controls.start("normal");
        onMouseLeave?.(event);
      }}
    >
      <motion.svg
        xmlns="http://www.w3.org/2000/svg"
        width={size}
        height={size}
        viewBox="0 0 24 24"
        fill="none"
        stroke="currentColor"
        strokeWidth={strokeWidth}
        strokeLinecap="round"
        strokeLinejoin="round"
        aria-hidden="true"
        initial="normal"
        animate={controls}
        variants={star}
      >
        <path d="M11.525 2.295a.53.53 0 0 1 .95 0l2.31 4.679a2.12 2.12 0 0 0 1.595 1.16l5.166.756a.53.53 0 0 1 .294.904l-3.736 3.638a2.12 2.12 0 0 0-.611 1.878l.882 5.14a.53.53 0 0 1-.771.56l-4.618-2.428a2.12 2.12 0 0 0-1.973 0L6.396 21.01a.53.53 0 0 1-.77-.56l.881-5.139a2.12 2.12 0 0 0-.611-1.879L2.16 9.795a.53.53 0 0 1 .294-.906l5.165-.755a2.12 2.12 0 0 0 1.597-1.16z" />
      </motion.svg>
    </div>
  );
}
