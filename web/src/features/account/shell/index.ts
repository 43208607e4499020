// The signed-out frame and the form parts its pages share.
export { OnboardingShell, type OnboardingShellProps, type OnboardingView } from "./OnboardingShell";
export { OnboardingThemeProvider, useOnboardingTheme, type OnboardingThemeValue } from "./OnboardingThemeProvider";
export { StepHeading } from "./StepHeading";
export { PrimaryButton } from "./PrimaryButton";
export { AuthField, Field, FieldError, FIELD_INPUT_STYLE } from "./Field";
export { PasswordToggle } from "./PasswordToggle";
export { AppleButton, GoogleButton } from "./ProviderButtons";
export { LegalNotice } from "./LegalNotice";
export { Wordmark } from "./Wordmark";
export { StepDots } from "./StepDots";
export {
  DEFAULT_ONBOARDING_STEPS,
  ONBOARDING_CONTENT_WIDTH,
  ONBOARDING_ERROR_COLOR,
  ONBOARDING_GRADIENTS,
  ONBOARDING_THEMES,
  onb,
  onboardingCssVars,
} from "./onboardingTheme";
export { ONBOARDING_FIELD_CLASS, ONBOARDING_TWO_UP_CLASS, ONBOARDING_TWO_UP_RULES_CLASS } from "./onboardingStyles";
