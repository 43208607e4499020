// The full-screen prompt that asks a signed-in user without a display name what to call them.
import { useQueryClient } from "@tanstack/react-query";
import { useState, type FormEvent } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { triggerHaptic } from "@/lib/native/haptics";
import {
  AuthField,
  FieldError,
  ONBOARDING_CONTENT_WIDTH,
  OnboardingShell,
  OnboardingThemeProvider,
  PrimaryButton,
  StepHeading,
} from "../../shell";
import { displayNameFromProfile, isDisplayNameBlank } from "../model/names";
import { profileKey, type ProfileIdentity } from "../model/profile";
import { saveDisplayName } from "../data/saveDisplayName";

export type DisplayNamePromptProps = { profile: ProfileIdentity; onSaved: () => void };

export default function DisplayNamePrompt({ profile, onSaved }: DisplayNamePromptProps) {
  const { user } = useAuth();
  const queryClient = useQueryClient();
  const [name, setName] = useState(() => displayNameFromProfile(profile, user?.user_metadata));
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!user || busy || isDisplayNameBlank(name)) return;
    triggerHaptic("light");
    setBusy(true);
    const message = await saveDisplayName(user.id, name);
    if (message !== null) {
      setBusy(false);
      setError(message);
      return;
    }
    await queryClient.invalidateQueries({ queryKey: profileKey(user.id) });
    setBusy(false);
    onSaved();
  };

  return (
    <OnboardingThemeProvider>
      <OnboardingShell
        view={1}
        totalSteps={1}
        showBack={false}
        hero={{ line1: "Make it yours", line2: "before the cameras roll.", sub: "Your name, on every comment, cursor and call sheet." }}
      >
        <form onSubmit={submit} noValidate style={{ width: ONBOARDING_CONTENT_WIDTH, display: "flex", flexDirection: "column", gap: 20 }}>
          <StepHeading
            eyebrow="Your profile"
            title="What should we call you?"
            sub="This is the name your collaborators see on comments, cursors and call sheets."
          />
          <AuthField
            id="onb-display-name"
            label="Your name"
            name="name"
            autoComplete="name"
            autoFocus
            value={name}
            onChange={(next) => {
              setName(next);
              setError(null);
            }}
          />
          {error ? <FieldError>{error}</FieldError> : null}
          <PrimaryButton loading={busy} disabled={isDisplayNameBlank(name)}>
            {busy ? "Saving…" : "Continue"}
          </PrimaryButton>
        </form>
      </OnboardingShell>
    </OnboardingThemeProvider>
  );
}
