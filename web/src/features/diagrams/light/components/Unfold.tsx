// A row that slides open and shut; shut, it takes no room in its column, gap included.
import { AnimatePresence, motion } from "motion/react";
import type { ReactNode } from "react";

import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";

const SPRING = { type: "spring", stiffness: 520, damping: 42, mass: 1 } as const;

export function Unfold({
  show,
  testId,
  gap = "var(--space-2)",
  children,
}: {
  show: boolean;
  testId?: string;
  gap?: string | number;
  children: ReactNode;
}) {
  const reduced = useReducedMotionPreference();
  const gapCss = typeof gap === "number" ? `${gap}px` : gap;
  return (
    <AnimatePresence initial={false}>
      {show && (
        <motion.div
          data-testid={testId}
          initial={{ height: 0, opacity: 0, marginTop: `calc(-1 * ${gapCss})` }}
          animate={{ height: "auto", opacity: 1, marginTop: "0px" }}
          exit={{ height: 0, opacity: 0, marginTop: `calc(-1 * ${gapCss})` }}
          transition={reduced ? { duration: 0 } : SPRING}
          style={{ overflow: "hidden" }}
        >
          {children}
        </motion.div>
      )}
    </AnimatePresence>
  );
}
