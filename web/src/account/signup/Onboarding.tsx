// The page at /signup: account creation, then the address's confirmation. A signed-in visitor
// has both behind them and goes on into the application.
import { useState } from "react";
import { Navigate, useNavigate } from "react-router-dom";

import { useAuth } from "../../lib/AuthProvider";
import { OnboardingShell, OnboardingThemeProvider } from "../shell";
import { CreateAccountStep } from "./CreateAccountStep";
import { VerifyEmailStep } from "./VerifyEmailStep";

const CREATE_HERO = { line1: "From idea to wrap", sub: "Bring your ideas to the big screen." };
const VERIFY_HERO = { line1: "Secure by default,", line2: "so you focus on the work.", sub: "One verified login for your whole production." };

export default function Onboarding() {
  const { session, loading } = useAuth();
  const navigate = useNavigate();
  const [view, setView] = useState<1 | 2>(1);
  const [email, setEmail] = useState("");

  if (loading) return null;
  if (session) return <Navigate to="/" replace />;

  const toSignIn = () => navigate("/signin");
  const toReset = () => navigate("/forgot-password");

  return (
    <OnboardingThemeProvider>
      {view === 1 ? (
        <OnboardingShell view={1} hero={CREATE_HERO} footerPrompt="Looking for sign in?" footerAction="Sign in" onFooterAction={toSignIn} showBack={false}>
          <CreateAccountStep
            onSignedUp={(address) => {
              setEmail(address);
              setView(2);
            }}
            onSignedUpAndVerified={() => navigate("/", { replace: true })}
            onSignIn={toSignIn}
            onResetPassword={toReset}
          />
        </OnboardingShell>
      ) : (
        <OnboardingShell
          view={2}
          hero={VERIFY_HERO}
          footerPrompt="Wrong email?"
          footerAction="Change it"
          onFooterAction={() => setView(1)}
          onBack={() => setView(1)}
          showBack
        >
          <VerifyEmailStep email={email} onVerified={() => navigate("/", { replace: true })} onSignIn={toSignIn} onResetPassword={toReset} />
        </OnboardingShell>
      )}
    </OnboardingThemeProvider>
  );
}
