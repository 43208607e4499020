// The signed-out frame and the form parts its pages share.
export { OnboardingShell, type OnboardingShellProps, type OnboardingView } from "./components/OnboardingShell";
export { OnboardingThemeProvider, useOnboardingTheme, type OnboardingThemeValue } from "./components/OnboardingThemeProvider";
export { StepHeading } from "./components/StepHeading";
export { PrimaryButton } from "./components/PrimaryButton";
export { AuthField, Field, FieldError, FIELD_INPUT_STYLE } from "./components/Field";
export { PasswordToggle } from "./components/PasswordToggle";
export { AppleButton, GoogleButton } from "./components/ProviderButtons";
export { LegalNotice } from "./components/LegalNotice";
export { Wordmark } from "./components/Wordmark";
export { StepDots } from "./components/StepDots";
export {
  DEFAULT_ONBOARDING_STEPS,
  ONBOARDING_CONTENT_WIDTH,
  ONBOARDING_ERROR_COLOR,
  ONBOARDING_GRADIENTS,
  ONBOARDING_THEMES,
  onb,
  onboardingCssVars,
} from "./model/onboardingTheme";
export { ONBOARDING_FIELD_CLASS, ONBOARDING_TWO_UP_CLASS, ONBOARDING_TWO_UP_RULES_CLASS } from "./components/onboardingStyles";
