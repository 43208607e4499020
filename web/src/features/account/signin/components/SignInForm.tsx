// The password sign-in form with "Remember me"; a success leaves it busy until the session
// arrives and the page moves on.
import { useState, type FormEvent } from "react";
import { Link } from "react-router-dom";

import type { OAuthProvider } from "@/lib/auth/authModel";
import { supabase } from "@/lib/backend/supabase";
import { ProviderButtons, ProviderFailureNotice } from "../../oauth/components/ProviderChoices";
import { pickProvider } from "../../oauth/data/providerSignIn";
import { AuthField, FieldError, LegalNotice, ONBOARDING_CONTENT_WIDTH, PasswordToggle, PrimaryButton, StepHeading, onb } from "../../shell";
import { peekConsentReturn } from "../data/consentReturn";
import { RememberMeCheckbox } from "./RememberMeCheckbox";
import { applyRememberMe } from "../data/rememberMe";

export const REVOKE_FAILED_NOTICE =
  "Your password was changed, but we could not sign out your other devices. Sign in and use Settings, Profile, Log out of all active sessions to end them.";

// A stored consent return path survives the provider round trip: the page comes back to it.
function providerReturnAddress(): string | undefined {
  const consent = peekConsentReturn();
  return consent === null ? undefined : `${window.location.origin}${consent}`;
}

export function SignInForm({ revokeFailed }: { revokeFailed: boolean }) {
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [showPassword, setShowPassword] = useState(false);
  const [remember, setRemember] = useState(true);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy || email === "" || password === "") return;
    setError(null);
    setBusy(true);
    const { error: refusal } = await supabase.auth.signInWithPassword({ email, password });
    if (refusal) {
      setBusy(false);
      setError(refusal.message);
      return;
    }
    applyRememberMe(remember);
  };

  const onProvider = (provider: OAuthProvider) =>
    pickProvider(provider, { webRedirectTo: providerReturnAddress() }, { clearError: () => setError(null), showError: setError });

  return (
    <form onSubmit={submit} noValidate style={{ width: ONBOARDING_CONTENT_WIDTH, display: "flex", flexDirection: "column", gap: 20 }}>
      <StepHeading eyebrow="Welcome back" title="Sign in to Reelmark" />
      <ProviderFailureNotice onProvider={onProvider} />
      {revokeFailed ? (
        <div
          role="alert"
          style={{
            fontSize: 13,
            color: onb("muted"),
            border: `1px solid ${onb("border2")}`,
            background: onb("field"),
            borderRadius: 10,
            padding: "12px 14px",
          }}
        >
          {REVOKE_FAILED_NOTICE}
        </div>
      ) : null}
      <ProviderButtons onProvider={onProvider} caption="or sign in with email" />
      <AuthField label="Email" name="email" type="email" autoComplete="email" value={email} onChange={setEmail} />
      <AuthField
        label="Password"
        name="password"
        type={showPassword ? "text" : "password"}
        autoComplete="current-password"
        letterSpacing={showPassword ? undefined : "2px"}
        value={password}
        onChange={setPassword}
        trailing={<PasswordToggle visible={showPassword} onToggle={() => setShowPassword((shown) => !shown)} />}
      />
      <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between" }}>
        <RememberMeCheckbox checked={remember} onChange={setRemember} />
        <Link to="/forgot-password" style={{ fontSize: 13, color: onb("value") }}>
          Forgot password?
        </Link>
      </div>
      {error ? <FieldError>{error}</FieldError> : null}
      <PrimaryButton loading={busy} disabled={email === "" || password === ""}>
        {busy ? "Signing in…" : "Sign in"}
      </PrimaryButton>
      <LegalNotice />
    </form>
  );
}
