// The previews drawn on the look step's cards: the two accents as gradients, the two
// appearances as miniature screens.
import type { OnboardingAccent, OnboardingAppearance } from "../../../shell/model/onboardingTheme";

const ACCENT_BACKGROUNDS: Readonly<Record<OnboardingAccent, string>> = {
  warm: [
    "radial-gradient(circle at 22% 18%, #E6C26C, transparent 55%)",
    "radial-gradient(circle at 85% 80%, #9FB38C, transparent 55%)",
    "linear-gradient(in oklab 140deg, #B0633B, #D8B68E)",
  ].join(", "),
  cold: [
    "radial-gradient(circle at 22% 18%, #B4C3D0, transparent 55%)",
    "radial-gradient(circle at 85% 80%, #8396A6, transparent 55%)",
    "linear-gradient(in oklab 140deg, #4D6173, #9CAAB6)",
  ].join(", "),
};

export function AccentPreview({ accent }: { accent: OnboardingAccent }) {
  return <div aria-hidden style={{ height: "100%", background: ACCENT_BACKGROUNDS[accent] }} />;
}

const SCREENS: Readonly<Record<OnboardingAppearance, { surface: string; bars: readonly string[] }>> = {
  dark: { surface: "#1B1916", bars: ["#403B35", "#2C2925", "#2C2925"] },
  light: { surface: "#ECE8E1", bars: ["#C4BFB6", "#D9D5CD", "#D9D5CD"] },
};
const BAR_WIDTHS = ["42%", "72%", "56%"];

export function AppearancePreview({ appearance }: { appearance: OnboardingAppearance }) {
  const screen = SCREENS[appearance];
  return (
    <div
      aria-hidden
      style={{
        height: "100%",
        boxSizing: "border-box",
        padding: 12,
        background: screen.surface,
        display: "flex",
        flexDirection: "column",
        gap: 6,
      }}
    >
      {screen.bars.map((color, index) => (
        <span key={index} style={{ height: 6, width: BAR_WIDTHS[index], borderRadius: 3, background: color }} />
      ))}
      <span style={{ height: 6, width: 26, borderRadius: 3, background: "#BE6F47" }} />
    </div>
  );
}
