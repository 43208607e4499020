// The three motion timings the animations page proposes and demonstrates.
export const MOTION_TIMINGS = {
  instant: "80ms linear",
  snap: "140ms cubic-bezier(0.2, 0, 0, 1)",
  soft: "200ms cubic-bezier(0.4, 0, 0.2, 1)",
} as const;

export type MotionTimingName = keyof typeof MOTION_TIMINGS;

/** The first-hover pulse of the destructive-row option C lasts this long. */
export const PULSE_MS = 220;
