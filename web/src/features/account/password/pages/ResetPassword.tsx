// The page at /reset-password, opened by the recovery mail's link: once the link's recovery
// session is in, the new password is set here.
import { useEffect, useState } from "react";
import { useNavigate } from "react-router-dom";

import { useAbandonRecovery, useAuth } from "@/lib/auth/AuthProvider";
import { OnboardingShell, OnboardingThemeProvider, PrimaryButton, StepHeading, onb } from "../../shell";
import { RESET_FOOTER, RESET_HEROES, RESET_STEPS } from "../model/resetHero";
import { ResetPasswordFlow } from "../components/ResetPasswordFlow";
import { RevokeFailedNotice } from "../components/RevokeFailedNotice";
import { useFinishReset } from "../data/useFinishReset";

export const LINK_CHECK_TIMEOUT_MS = 6000;

export default function ResetPassword() {
  const navigate = useNavigate();
  const { session, loading, recoveryPending } = useAuth();
  const abandon = useAbandonRecovery();
  const { finish, stuckWarning } = useFinishReset();
  const [timedOut, setTimedOut] = useState(false);
  const ready = recoveryPending && session !== null;

  useEffect(() => {
    if (ready) return;
    const timer = window.setTimeout(() => setTimedOut(true), LINK_CHECK_TIMEOUT_MS);
    return () => window.clearTimeout(timer);
  }, [ready]);

  const status = ready ? "ready" : loading || !timedOut ? "verifying" : "invalid";

  return (
    <OnboardingThemeProvider>
      <OnboardingShell
        view={3}
        totalSteps={RESET_STEPS}
        hero={RESET_HEROES[3]}
        footerPrompt={RESET_FOOTER.prompt}
        footerAction={RESET_FOOTER.action}
        onFooterAction={() => (status === "ready" ? void abandon() : navigate("/signin"))}
        showBack={false}
      >
        {stuckWarning ? (
          <RevokeFailedNotice />
        ) : status === "ready" ? (
          <ResetPasswordFlow phase={3} email="" onEmailChange={() => {}} onAdvance={() => {}} onDone={(result) => void finish(result)} />
        ) : status === "verifying" ? (
          <div style={{ display: "flex", flexDirection: "column", gap: 16 }}>
            <StepHeading eyebrow="One moment" title="Checking your link" sub="Confirming the reset link from your email." />
            <p style={{ margin: 0, fontSize: 12.5, color: onb("muted") }}>This usually takes a second.</p>
          </div>
        ) : (
          <div style={{ display: "flex", flexDirection: "column", gap: 16 }}>
            <StepHeading
              eyebrow="Link problem"
              title="This link has expired"
              sub="Reset links are single use and time limited. Ask for a new code and we'll send one straight away."
            />
            <PrimaryButton type="button" onClick={() => navigate("/forgot-password")}>
              Request a new code
            </PrimaryButton>
          </div>
        )}
      </OnboardingShell>
    </OnboardingThemeProvider>
  );
}
