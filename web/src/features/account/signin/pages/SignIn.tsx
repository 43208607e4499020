// The sign-in page at /signin: with a session it moves straight on to where the user was headed.
import { useMemo } from "react";
import { Navigate, useLocation, useNavigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { OnboardingShell } from "../../shell";
import { resolvePostSignInPath } from "../data/postSignInPath";
import { SignInForm } from "../components/SignInForm";

function revokeFailedIn(state: unknown): boolean {
  return (
    typeof state === "object" && state !== null && (state as { passwordResetRevokeFailed?: unknown }).passwordResetRevokeFailed === true
  );
}

export default function SignIn() {
  const { session } = useAuth();
  const location = useLocation();
  const navigate = useNavigate();
  const signedIn = session !== null;
  // Resolved once per arrival of the session: it consumes a stored consent return path.
  const destination = useMemo(() => (signedIn ? resolvePostSignInPath(location.state) : null), [signedIn, location.state]);
  if (destination !== null) return <Navigate to={destination} replace />;
  return (
    <OnboardingShell
      view={1}
      showBack={false}
      hero={{ line1: "Welcome back", sub: "Pick up where you left off." }}
      footerPrompt="New to Reelmark?"
      footerAction="Create an account"
      onFooterAction={() => navigate("/signup")}
    >
      <SignInForm revokeFailed={revokeFailedIn(location.state)} />
    </OnboardingShell>
  );
}
