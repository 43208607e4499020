// What every animated page icon shares: the two poses (rest "normal", active "animate"), the
// handle a parent takes to drive it, and the outline drawing on the 24-unit grid.
//
// Unattended (no handle taken), the icon plays on its own pointer enter and rests on leave.
// Attended, it leaves its hover to the parent: the pointer events go to the parent's handlers
// and the parent calls startAnimation and stopAnimation.
import { motion, useAnimationControls, type LegacyAnimationControls } from "motion/react";
import { useCallback, useImperativeHandle, type HTMLAttributes, type MouseEvent, type ReactNode, type Ref } from "react";

import { cn } from "@/lib/util/cn";

export type AnimatedIconHandle = { startAnimation: () => void; stopAnimation: () => void };

export type AnimatedIconProps = Omit<HTMLAttributes<HTMLDivElement>, "children"> & {
  size?: number;
  ref?: Ref<AnimatedIconHandle>;
};

export type IconControls = LegacyAnimationControls;

type Options = {
  start?: (controls: IconControls) => void;
  stop?: (controls: IconControls) => void;
  /** Hand the pointer events to the caller even while playing on its own hover. */
  alwaysPassPointerEvents?: boolean;
};

const DEFAULT_SIZE = 28;
const STROKE_WIDTH = 1.5;

const playActive = (controls: IconControls) => void controls.start("animate");
const playRest = (controls: IconControls) => void controls.start("normal");

export function useAnimatedIcon(props: AnimatedIconProps, options: Options = {}) {
  const { size = DEFAULT_SIZE, ref, className, onMouseEnter, onMouseLeave, ...rest } = props;
  const controls = useAnimationControls();
  const { start: startWith = playActive, stop: stopWith = playRest, alwaysPassPointerEvents = false } = options;
  const attended = ref !== undefined && ref !== null;

  const start = useCallback(() => startWith(controls), [startWith, controls]);
  const stop = useCallback(() => stopWith(controls), [stopWith, controls]);
  useImperativeHandle(ref, () => ({ startAnimation: start, stopAnimation: stop }), [start, stop]);

  const pointer =
    (own: () => void, theirs: ((event: MouseEvent<HTMLDivElement>) => void) | undefined) => (event: MouseEvent<HTMLDivElement>) => {
      if (!attended) own();
      if (attended || alwaysPassPointerEvents) theirs?.(event);
    };

  return {
    controls,
    size,
    frameProps: {
      ...rest,
      className: cn("inline-flex items-center justify-center", className),
      onMouseEnter: pointer(start, onMouseEnter),
      onMouseLeave: pointer(stop, onMouseLeave),
    },
  };
}

type IconFrameProps = ReturnType<typeof useAnimatedIcon> & { children: ReactNode; strokeWidth?: number };

export function IconFrame({ controls, size, frameProps, children, strokeWidth = STROKE_WIDTH }: IconFrameProps) {
  return (
    <div {...frameProps}>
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
        style={{ overflow: "visible" }}
      >
        {children}
      </motion.svg>
    </div>
  );
}

/** A rotation or scale centred on a point of the 24-unit grid. */
export function pivot(x: number, y: number) {
  return { transformBox: "view-box", originX: `${x}px`, originY: `${y}px` } as const;
}
