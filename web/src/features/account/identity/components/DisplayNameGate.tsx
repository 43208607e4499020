// Holds a signed-in user without a display name at a full-screen prompt. A profile that cannot be
// read never locks anybody out.
import { Suspense, useState, type ReactNode } from "react";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { ONBOARDING_THEMES } from "../../shell/model/onboardingTheme";
import { isBlank } from "../model/names";
import { useProfileIdentity } from "../data/useProfileIdentity";

const DisplayNamePrompt = lazyWithRetry(() => import("./DisplayNamePrompt"));

function PromptLoading() {
  return (
    <div data-testid="display-name-loading" style={{ position: "fixed", inset: 0, background: ONBOARDING_THEMES.dark.warm.surface }} />
  );
}

export function DisplayNameGate({ children }: { children: ReactNode }) {
  const identity = useProfileIdentity();
  const [saved, setSaved] = useState(false);
  const profile = identity.data;
  if (saved || !identity.isSuccess || !profile || !isBlank(profile.display_name)) return <>{children}</>;
  return (
    <Suspense fallback={<PromptLoading />}>
      <DisplayNamePrompt profile={profile} onSaved={() => setSaved(true)} />
    </Suspense>
  );
}
