// Phase 1 of the reset: the address that should get a recovery code.
import { useState, type FormEvent } from "react";

import { supabase } from "@/lib/backend/supabase";
import { AuthField, FieldError, PrimaryButton, StepHeading } from "../../shell";
import { isEmailAccepted } from "../../signup/model/passwordRules";
import { recoveryRedirectUrl } from "../model/resetHero";

type RequestResetCodeStepProps = { email: string; onEmailChange: (email: string) => void; onSent: () => void };

export function RequestResetCodeStep({ email, onEmailChange, onSent }: RequestResetCodeStepProps) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!isEmailAccepted(email) || busy) return;
    setBusy(true);
    setError(null);
    const { error: failed } = await supabase.auth.resetPasswordForEmail(email, { redirectTo: recoveryRedirectUrl() });
    setBusy(false);
    if (failed) setError(failed.message);
    else onSent();
  };

  return (
    <form onSubmit={submit} noValidate style={{ display: "flex", flexDirection: "column", gap: 16 }}>
      <StepHeading eyebrow="Reset password" title="Forgot your password?" />
      <AuthField label="Email" name="email" type="email" autoComplete="email" value={email} onChange={onEmailChange} disabled={busy} />
      {error ? <FieldError>{error}</FieldError> : null}
      <PrimaryButton disabled={!isEmailAccepted(email) || busy} loading={busy}>
        {busy ? "Sending code…" : "Send reset code"}
      </PrimaryButton>
    </form>
  );
}
