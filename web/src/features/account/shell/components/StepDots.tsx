// A row of step dots: the steps before the current one in the accent colour.
import { onb } from "../model/onboardingTheme";

export function StepDots({ total, current }: { total: number; current: number }) {
  if (total <= 0) return null;
  return (
    <div aria-hidden="true" data-rk-step-dots="" style={{ display: "flex", justifyContent: "center", gap: 6 }}>
      {Array.from({ length: total }, (_, i) => (
        <span
          key={i}
          data-rk-dot={i < current ? "done" : "empty"}
          style={{
            width: 33,
            height: 4,
            borderRadius: 2,
            background: i < current ? onb("accent") : onb("dotEmpty"),
            transition: "background-color 240ms",
          }}
        />
      ))}
    </div>
  );
}
