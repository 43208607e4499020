// The large hero text over the gradient, blended into it unless motion is reduced.
import { onb } from "../model/onboardingTheme";

export type Hero = { line1: string; line2?: string; sub: string };

export function OnboardingHero({ hero, reducedMotion }: { hero: Hero; reducedMotion: boolean }) {
  const blend = reducedMotion ? {} : { color: "#000000", mixBlendMode: "overlay" as const };
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 18, padding: "0 48px" }}>
      <p style={{ margin: 0, fontSize: 53, fontWeight: 700, letterSpacing: "-0.02em", lineHeight: "97%", color: onb("heading"), ...blend }}>
        {hero.line1}
        {hero.line2 ? (
          <>
            <br />
            {hero.line2}
          </>
        ) : null}
      </p>
      <p style={{ margin: 0, fontSize: 22, maxWidth: 688, color: onb("muted"), ...blend }}>{hero.sub}</p>
    </div>
  );
}
