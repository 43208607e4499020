// The small print under every account form.
import { PRIVACY_URL, TERMS_URL } from "@/lib/deployment/buildSettings";
import { onb } from "../model/onboardingTheme";

const LINK_STYLE = { color: "inherit", textDecoration: "underline" } as const;

export function LegalNotice() {
  return (
    <p style={{ margin: 0, textAlign: "center", fontSize: 11, lineHeight: "14px", color: onb("muted") }}>
      By continuing, you agree to Reelmark's{" "}
      <a href={TERMS_URL} target="_blank" rel="noopener noreferrer" style={LINK_STYLE}>
        Terms of Service
      </a>{" "}
      and acknowledge the{" "}
      <a href={PRIVACY_URL} target="_blank" rel="noopener noreferrer" style={LINK_STYLE}>
        Privacy Policy
      </a>
      .
    </p>
  );
}
