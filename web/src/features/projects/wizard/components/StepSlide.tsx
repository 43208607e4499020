// Wizard steps change one at a time: the last one slides away from the side of travel and fades,
// then the next slides in from that side. Stylesheet animations filled at both ends carry it and a
// timer retires the outgoing step, so the incoming one shows by the clock alone and never waits
// for animation frames (the desktop web view was seen holding them back, leaving the old step up).
import { useEffect, useState, type CSSProperties, type ReactNode } from "react";

import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import { useReducedMotion } from "@/lib/appearance/reducedMotion";

const STEP_SHIFT_PX = 60;
const STEP_MS = 200;

installStyleOnce(
  "rk-wizard-steps",
  "@keyframes rk-step-in { from { opacity: 0; transform: translateX(var(--rk-step-from)); } }" +
    "@keyframes rk-step-out { to { opacity: 0; transform: translateX(var(--rk-step-to)); } }" +
    ".rk-step-stack { display: grid; }" +
    ".rk-step-stack > * { grid-area: 1 / 1; min-width: 0; }" +
    `.rk-step-in { animation: rk-step-in ${STEP_MS}ms ease-in-out ${STEP_MS}ms both; }` +
    `.rk-step-out { animation: rk-step-out ${STEP_MS}ms ease-in-out forwards; pointer-events: none; }`,
);

export interface StepSlideProps {
  step: number;
  /** 1 when moving forward, -1 when moving back. */
  direction: number;
  render(step: number): ReactNode;
}

export function StepSlide({ step, direction, render }: StepSlideProps) {
  const shift = useReducedMotion() ? 0 : STEP_SHIFT_PX;
  const [shown, setShown] = useState(step);
  const [leaving, setLeaving] = useState<number | null>(null);
  // The step that was shown becomes the leaving one as soon as the step changes, in this render.
  if (step !== shown) {
    setLeaving(shown);
    setShown(step);
  }

  useEffect(() => {
    if (leaving === null) return;
    const timer = window.setTimeout(() => setLeaving(null), STEP_MS);
    return () => window.clearTimeout(timer);
  }, [leaving]);

  const outgoing = leaving !== null && leaving !== step;
  return (
    <div className="rk-step-stack">
      {outgoing && (
        <div
          key={`leaving-${leaving}`}
          className="rk-step-out"
          inert
          aria-hidden
          style={{ "--rk-step-to": `${-direction * shift}px` } as CSSProperties}
        >
          {render(leaving)}
        </div>
      )}
      <div
        key={step}
        className={outgoing ? "rk-step-in" : undefined}
        style={{ "--rk-step-from": `${direction * shift}px` } as CSSProperties}
      >
        {render(step)}
      </div>
    </div>
  );
}
