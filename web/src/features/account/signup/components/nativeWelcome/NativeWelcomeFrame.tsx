// The still first frame of the native welcome, shown while its module loads so that the welcome
// appears without a jump.
import { Wordmark } from "../../../shell";
import { ONBOARDING_GRADIENTS, ONBOARDING_THEMES, WORDMARK_COLORS } from "../../../shell/model/onboardingTheme";
import { staticGradient } from "../../../shell/model/staticGradient";

export const WELCOME_SURFACE = ONBOARDING_THEMES.dark.warm.surface;
export const WELCOME_GRADIENT = staticGradient(ONBOARDING_GRADIENTS.dark.warm, WELCOME_SURFACE);

export function NativeWelcomeFrame() {
  return (
    <div data-native-welcome-frame="" style={{ position: "fixed", inset: 0, background: WELCOME_SURFACE }}>
      <div aria-hidden style={{ position: "absolute", inset: 0, background: WELCOME_GRADIENT, filter: "saturate(105%)" }} />
      <div style={{ position: "absolute", inset: 0, display: "flex", alignItems: "center", justifyContent: "center" }}>
        <Wordmark first={WORDMARK_COLORS.dark.first} second={WORDMARK_COLORS.dark.second} />
      </div>
    </div>
  );
}
