// The sign-up wizard: seven steps from a new account to a configured one, then the launchpad.
// Progress is kept on the profile from the profile step on, so a reload resumes where the user
// was and a finished user goes straight into the application.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef, useState } from "react";
import { Navigate, useNavigate } from "react-router-dom";

import { WorkspaceProvider } from "@/features/workspaces/data/WorkspaceProvider";
import { trackEvent } from "@/lib/analytics/analytics";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { useAuth } from "@/lib/auth/AuthProvider";
import { OnboardingShell, OnboardingThemeProvider, useOnboardingTheme } from "../../shell";
import { CreateAccountStep } from "./CreateAccountStep";
import { LaunchpadView } from "./launchpad/LaunchpadView";
import { advanceOnboardingStep, markOnboardingComplete, useOnboardingProgress } from "../data/onboardingProgress";
import { ProfileStep } from "./profile/ProfileStep";
import { CollaboratorsStep } from "./steps/CollaboratorsStep";
import { CreateStep } from "./steps/CreateStep";
import { LookStep } from "./steps/LookStep";
import { PersonaStep } from "./steps/PersonaStep";
import { VerifyEmailStep } from "./VerifyEmailStep";
import { stepFrame } from "../model/wizardFrames";
import {
  FIRST_SIGNED_IN_STEP,
  nextView,
  previousView,
  resumeView,
  type Collaborators,
  type Persona,
  type WizardPhase,
  type WizardView,
} from "../model/wizardModel";

export function OnboardingWizard() {
  return (
    <OnboardingThemeProvider>
      <WizardSteps />
    </OnboardingThemeProvider>
  );
}

function WizardSteps() {
  const { session, user } = useAuth();
  const progress = useOnboardingProgress();
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const { palette } = useOnboardingTheme();
  const [view, setView] = useState<WizardView>(1);
  const [phase, setPhase] = useState<WizardPhase>("resolving");
  const [email, setEmail] = useState("");
  const [persona, setPersona] = useState<Persona>("work");
  const [collaborators, setCollaborators] = useState<Collaborators>("teammates");
  const [completionSent, setCompletionSent] = useState(false);
  const completionMarked = useRef(false);
  const userId = user?.id;

  useEffect(() => {
    if (phase !== "resolving" || progress.state === "resolving") return;
    if (progress.state === "complete") {
      setPhase("app");
      return;
    }
    setPhase("wizard");
    if (progress.state === "incomplete" && progress.resumeStep !== null) setView(resumeView(progress.resumeStep));
  }, [phase, progress.state, progress.resumeStep]);

  // A signed-in user has created and confirmed the account already.
  useEffect(() => {
    if (session && typeof view === "number" && view < FIRST_SIGNED_IN_STEP) setView(FIRST_SIGNED_IN_STEP);
  }, [session, view]);

  useEffect(() => {
    if (userId && phase === "wizard" && typeof view === "number" && view >= FIRST_SIGNED_IN_STEP) void advanceOnboardingStep(userId, view);
  }, [userId, phase, view]);

  useEffect(() => {
    if (!completionSent || !userId || completionMarked.current) return;
    completionMarked.current = true;
    void markOnboardingComplete(userId, queryClient);
  }, [completionSent, userId, queryClient]);

  const advance = () => {
    if (view === "launchpad") return;
    if (nextView(view) === "launchpad" && !completionSent) {
      trackEvent(AnalyticsEvent.ONBOARDING_COMPLETED, { persona, collaborators });
      setCompletionSent(true);
    }
    setView(nextView(view));
  };
  const back = () => setView(previousView(view));

  if (phase === "app") return <Navigate to="/" replace />;
  if (phase === "resolving")
    return <div data-testid="onboarding-resolving" style={{ position: "fixed", inset: 0, background: palette.surface }} />;

  if (view === "launchpad") {
    return (
      <WorkspaceProvider>
        <LaunchpadView />
      </WorkspaceProvider>
    );
  }

  const toSignIn = () => navigate("/signin");
  const toReset = () => navigate("/forgot-password");
  const frame = stepFrame(view);
  const footerAction = view === 1 ? toSignIn : view === 2 ? back : advance;

  return (
    <OnboardingShell
      view={view}
      hero={frame.hero}
      footerPrompt={frame.footerPrompt}
      footerAction={frame.footerAction}
      onFooterAction={footerAction}
      onBack={back}
      showBack={view > 1}
    >
      {view === 1 ? (
        <CreateAccountStep
          onSignedUp={(address) => {
            setEmail(address);
            advance();
          }}
          onSignedUpAndVerified={() => setView(FIRST_SIGNED_IN_STEP)}
          onSignIn={toSignIn}
          onResetPassword={toReset}
        />
      ) : view === 2 ? (
        <VerifyEmailStep email={email} onVerified={advance} onSignIn={toSignIn} onResetPassword={toReset} />
      ) : view === 3 ? (
        <ProfileStep onContinue={advance} />
      ) : view === 4 ? (
        <LookStep onContinue={advance} />
      ) : view === 5 ? (
        <CreateStep onContinue={advance} />
      ) : view === 6 ? (
        <PersonaStep selected={persona} onSelect={setPersona} onContinue={advance} />
      ) : (
        <CollaboratorsStep selected={collaborators} onSelect={setCollaborators} onContinue={advance} />
      )}
    </OnboardingShell>
  );
}
