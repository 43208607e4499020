// The page at /forgot-password: ask for a recovery code, type it in, set a new password.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { useAbandonRecovery } from "@/lib/auth/AuthProvider";
import { OnboardingShell, OnboardingThemeProvider } from "../../shell";
import { RESET_FOOTER, RESET_HEROES, RESET_STEPS, type ResetPhase } from "../model/resetHero";
import { ResetPasswordFlow } from "../components/ResetPasswordFlow";
import { RevokeFailedNotice } from "../components/RevokeFailedNotice";
import { useFinishReset } from "../data/useFinishReset";

export default function ForgotPassword() {
  const navigate = useNavigate();
  const abandon = useAbandonRecovery();
  const { finish, stuckWarning } = useFinishReset();
  const [phase, setPhase] = useState<ResetPhase>(1);
  const [email, setEmail] = useState("");

  const back = () => {
    if (phase === 3) void abandon();
    else if (phase === 2) setPhase(1);
    else navigate("/signin");
  };
  const footer = () => {
    if (phase === 3) void abandon();
    else navigate("/signin");
  };

  return (
    <OnboardingThemeProvider>
      <OnboardingShell
        view={phase}
        totalSteps={RESET_STEPS}
        hero={RESET_HEROES[phase]}
        footerPrompt={RESET_FOOTER.prompt}
        footerAction={RESET_FOOTER.action}
        onFooterAction={footer}
        onBack={back}
      >
        {stuckWarning ? (
          <RevokeFailedNotice />
        ) : (
          <ResetPasswordFlow
            phase={phase}
            email={email}
            onEmailChange={setEmail}
            onAdvance={() => setPhase((current) => (current === 1 ? 2 : 3))}
            onDone={(result) => void finish(result)}
          />
        )}
      </OnboardingShell>
    </OnboardingThemeProvider>
  );
}
