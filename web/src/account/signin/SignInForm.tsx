// The password sign-in form with "Remember me"; a success leaves it busy until the session
// arrives and the page moves on.
import { useState, type FormEvent, type ReactNode } from "react";
import { Link } from "react-router-dom";

import { supabase } from "../../lib/supabase";
import {
  AuthField,
  FieldError,
  LegalNotice,
  ONBOARDING_CONTENT_WIDTH,
  PasswordToggle,
  PrimaryButton,
  StepHeading,
  onb,
} from "../shell";
import { RememberMeCheckbox } from "./RememberMeCheckbox";
import { applyRememberMe } from "./rememberMe";

export const REVOKE_FAILED_NOTICE =
  "Your password was changed, but we could not sign out your other devices. Sign in and use Settings, Profile, Log out of all active sessions to end them.";

function Divider() {
  const rule = { flex: 1, height: 1, background: onb("border") };
  return (
    <div style={{ display: "flex", alignItems: "center", gap: 12 }}>
      <span style={rule} />
      <span style={{ fontSize: 11, textTransform: "uppercase", letterSpacing: "0.06em", color: onb("muted") }}>or sign in with email</span>
      <span style={rule} />
    </div>
  );
}

export function SignInForm({ revokeFailed, providerOptions }: { revokeFailed: boolean; providerOptions?: ReactNode }) {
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

  return (
    <form onSubmit={submit} noValidate style={{ width: ONBOARDING_CONTENT_WIDTH, display: "flex", flexDirection: "column", gap: 20 }}>
      <StepHeading eyebrow="Welcome back" title="Sign in to Reelmark" />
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
      {providerOptions ? (
        <>
          {providerOptions}
          <Divider />
        </>
      ) : null}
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
