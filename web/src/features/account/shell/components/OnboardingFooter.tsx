// The frame's footer: the step dots and, when given, a prompt with its action.
import { onb } from "../model/onboardingTheme";
import { StepDots } from "./StepDots";

export type FooterProps = {
  totalSteps: number;
  currentStep: number;
  footerPrompt?: string;
  footerAction?: string;
  onFooterAction?: () => void;
};

export function OnboardingFooter({ totalSteps, currentStep, footerPrompt, footerAction, onFooterAction }: FooterProps) {
  return (
    <footer style={{ minHeight: 118, display: "flex", flexDirection: "column", alignItems: "center", justifyContent: "center", gap: 14 }}>
      <StepDots total={totalSteps} current={currentStep} />
      {footerPrompt || footerAction ? (
        <p style={{ margin: 0, fontSize: 14, color: onb("muted") }}>
          {footerPrompt}{" "}
          {footerAction ? (
            <button
              type="button"
              onClick={onFooterAction}
              style={{
                padding: 0,
                border: "none",
                background: "transparent",
                textDecoration: "underline",
                fontSize: 14,
                fontWeight: 500,
                fontFamily: "inherit",
                color: onb("heading"),
                cursor: "pointer",
              }}
            >
              {footerAction}
            </button>
          ) : null}
        </p>
      ) : null}
    </footer>
  );
}
