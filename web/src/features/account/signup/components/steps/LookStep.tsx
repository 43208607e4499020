// Step 4: the frame's accent and appearance, applied at once, and kept as the user's appearance
// settings when they continue (the step promises they can change it later in settings).
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { triggerHaptic } from "@/lib/native/haptics";
import { StepHeading, onb, useOnboardingTheme } from "../../../shell";
import { ContinueButton } from "./ContinueButton";
import { stepColumn } from "./stepColumn";
import { LookCard } from "./LookCard";
import { AccentPreview, AppearancePreview } from "./lookPreviews";

const GROUP_LABEL = {
  margin: 0,
  fontSize: 11,
  fontWeight: 600,
  textTransform: "uppercase",
  letterSpacing: "0.06em",
  color: onb("muted"),
} as const;

export function LookStep({ onContinue }: { onContinue: () => void }) {
  const { accent, appearance, setAccent, setAppearance } = useOnboardingTheme();
  const { setThemePreference, setVariant } = useThemePreference();
  const keepAndContinue = () => {
    setThemePreference(appearance);
    setVariant(accent);
    onContinue();
  };
  const choose = (apply: () => void) => {
    triggerHaptic("selection");
    apply();
  };
  return (
    <div style={stepColumn(20)}>
      <StepHeading eyebrow="Make it yours" title="Choose a look" />
      <p style={GROUP_LABEL}>Accent</p>
      <div style={{ display: "flex", gap: 12 }}>
        <LookCard
          title="Warm"
          sub="Sunset · amber"
          chosen={accent === "warm"}
          onChoose={() => choose(() => setAccent("warm"))}
          preview={<AccentPreview accent="warm" />}
        />
        <LookCard
          title="Cold"
          sub="Fog · slate"
          chosen={accent === "cold"}
          onChoose={() => choose(() => setAccent("cold"))}
          preview={<AccentPreview accent="cold" />}
        />
      </div>
      <p style={GROUP_LABEL}>Appearance</p>
      <div style={{ display: "flex", gap: 12 }}>
        <LookCard
          title="Dark"
          sub="Low light"
          chosen={appearance === "dark"}
          onChoose={() => choose(() => setAppearance("dark"))}
          preview={<AppearancePreview appearance="dark" />}
        />
        <LookCard
          title="Light"
          sub="Daytime"
          chosen={appearance === "light"}
          onChoose={() => choose(() => setAppearance("light"))}
          preview={<AppearancePreview appearance="light" />}
        />
      </div>
      <ContinueButton onContinue={keepAndContinue} />
    </div>
  );
}
