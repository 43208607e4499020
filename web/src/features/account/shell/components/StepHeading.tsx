// The heading of one step: eyebrow, title and an optional sub-line.
import { onb } from "../model/onboardingTheme";

export function StepHeading({ eyebrow, title, sub }: { eyebrow: string; title: string; sub?: string }) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 8 }}>
      <p style={{ margin: 0, fontSize: 11, fontWeight: 700, textTransform: "uppercase", letterSpacing: "0.08em", color: onb("accent") }}>
        {eyebrow}
      </p>
      <h1 style={{ margin: 0, fontSize: 34, fontWeight: 500, lineHeight: 1.1, color: onb("heading") }}>{title}</h1>
      {sub ? <p style={{ margin: 0, fontSize: 14, color: onb("muted") }}>{sub}</p> : null}
    </div>
  );
}
