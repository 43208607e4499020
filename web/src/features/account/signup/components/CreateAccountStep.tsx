// Step 1 of sign-up: name, address and a new password, sent to the backend's sign-up.
import { useRef, useState, type FormEvent } from "react";

import { trackEvent } from "@/lib/analytics/analytics";
import type { OAuthProvider } from "@/lib/auth/authModel";
import { triggerHaptic } from "@/lib/native/haptics";
import { supabase } from "@/lib/backend/supabase";
import { ProviderButtons, ProviderFailureNotice } from "../../oauth/components/ProviderChoices";
import { pickProvider } from "../../oauth/data/providerSignIn";
import { AuthField, FieldError, LegalNotice, ONBOARDING_TWO_UP_CLASS, PrimaryButton, StepHeading } from "../../shell";
import { isAlreadyRegisteredError } from "../model/authErrors";
import { ExistingAccountNotice } from "./ExistingAccountNotice";
import { NewPasswordFields } from "./NewPasswordFields";
import { isEmailAccepted, newPasswordReady } from "../model/passwordRules";

type CreateAccountStepProps = {
  onSignedUp: (email: string) => void;
  onSignedUpAndVerified: () => void;
  onSignIn: () => void;
  onResetPassword: () => void;
};

export function CreateAccountStep({ onSignedUp, onSignedUpAndVerified, onSignIn, onResetPassword }: CreateAccountStepProps) {
  const [firstName, setFirstName] = useState("");
  const [lastName, setLastName] = useState("");
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [repeat, setRepeat] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [existingAccount, setExistingAccount] = useState(false);
  const startedRef = useRef(false);

  const ready = isEmailAccepted(email) && newPasswordReady(password, repeat) && !busy;

  const onFocus = () => {
    if (startedRef.current) return;
    startedRef.current = true;
    trackEvent("signup_form_started", { surface: "onboarding_wizard" });
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!ready) return;
    triggerHaptic("light");
    setBusy(true);
    setError(null);
    setExistingAccount(false);
    const displayName = `${firstName} ${lastName}`.trim();
    const { data, error: refused } = await supabase.auth.signUp({
      email,
      password,
      options: {
        ...(displayName ? { data: { display_name: displayName } } : {}),
        emailRedirectTo: `${window.location.origin}/onboarding`,
      },
    });
    setBusy(false);
    if (refused) {
      if (isAlreadyRegisteredError(refused)) setExistingAccount(true);
      else setError(refused.message);
      return;
    }
    if (data.session) onSignedUpAndVerified();
    else onSignedUp(email);
  };

  const onProvider = (provider: OAuthProvider) =>
    pickProvider(
      provider,
      { webRedirectTo: `${window.location.origin}/signup` },
      { clearError: () => setError(null), showError: setError },
    );

  return (
    <form onSubmit={submit} onFocus={onFocus} noValidate style={{ display: "flex", flexDirection: "column", gap: 16 }}>
      <StepHeading eyebrow="Get started" title="Create your account" />
      <ProviderFailureNotice onProvider={onProvider} />
      <ProviderButtons onProvider={onProvider} disabled={busy} caption="or sign up with email" />
      <div className={ONBOARDING_TWO_UP_CLASS}>
        <AuthField
          label="First name"
          name="firstName"
          autoComplete="given-name"
          value={firstName}
          onChange={setFirstName}
          disabled={busy}
        />
        <AuthField label="Last name" name="lastName" autoComplete="family-name" value={lastName} onChange={setLastName} disabled={busy} />
      </div>
      <AuthField
        label="Email"
        name="email"
        type="email"
        autoComplete="email"
        value={email}
        onChange={(value) => {
          setEmail(value);
          setExistingAccount(false);
        }}
        disabled={busy}
      />
      <NewPasswordFields
        labels={{ password: "Password", repeat: "Repeat password" }}
        names={{ password: "password", repeat: "repeatPassword" }}
        password={password}
        repeat={repeat}
        onPasswordChange={setPassword}
        onRepeatChange={setRepeat}
        disabled={busy}
      />
      {error ? <FieldError>{error}</FieldError> : null}
      {existingAccount ? <ExistingAccountNotice onSignIn={onSignIn} onResetPassword={onResetPassword} /> : null}
      <PrimaryButton disabled={!ready} loading={busy}>
        {busy ? "Creating account…" : "Create Account"}
      </PrimaryButton>
      <LegalNotice />
    </form>
  );
}
