// Phase 2 of the reset: the six-digit recovery code, which opens a recovery session.
import { useState, type FormEvent } from "react";

import { supabase } from "@/lib/backend/supabase";
import { FieldError, PrimaryButton, StepHeading, onb } from "../../shell";
import { CodeInput } from "../../signup/components/CodeInput";
import { emptyCode, isCodeComplete } from "../../signup/model/codeDigits";
import { formatCountdown, useResendCountdown } from "../../signup/components/resendCountdown";
import { TextLink } from "../../signup/components/TextLink";
import { CODE_FAILED_TEXT } from "../../signup/components/VerifyEmailStep";
import { recoveryRedirectUrl } from "../model/resetHero";

export function EnterResetCodeStep({ email, onVerified }: { email: string; onVerified: () => void }) {
  const [digits, setDigits] = useState(emptyCode);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [resending, setResending] = useState(false);
  const { secondsLeft, restart } = useResendCountdown();
  const canResend = secondsLeft <= 0 && !resending && !busy;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!isCodeComplete(digits) || busy) return;
    setBusy(true);
    setError(null);
    const { data, error: failed } = await supabase.auth.verifyOtp({ type: "recovery", email, token: digits.join("") });
    setBusy(false);
    if (failed || !data.session) {
      setError(failed?.message || CODE_FAILED_TEXT);
      return;
    }
    onVerified();
  };

  const resend = async () => {
    if (!canResend) return;
    setResending(true);
    setError(null);
    const { error: failed } = await supabase.auth.resetPasswordForEmail(email, { redirectTo: recoveryRedirectUrl() });
    setResending(false);
    if (failed) {
      setError(failed.message);
      return;
    }
    setDigits(emptyCode());
    restart();
  };

  return (
    <form onSubmit={submit} noValidate style={{ display: "flex", flexDirection: "column", gap: 18 }}>
      <StepHeading eyebrow="Check your inbox" title="Enter your reset code" sub={`Enter the 6-digit code we just sent to ${email}.`} />
      <CodeInput
        digits={digits}
        onChange={(next) => {
          setDigits(next);
          setError(null);
        }}
        invalid={error !== null}
        disabled={busy}
      />
      {error ? <FieldError>{error}</FieldError> : null}
      <p style={{ margin: 0, fontSize: 12.5, color: onb("muted") }}>
        Didn't get a code?{" "}
        <TextLink
          onClick={resend}
          disabled={!canResend}
          style={{ textDecoration: "none", color: canResend ? onb("accent") : onb("muted") }}
        >
          {resending ? "Sending…" : "Resend"}
        </TextLink>
        {secondsLeft > 0 ? <span> · available in {formatCountdown(secondsLeft)}</span> : null}
      </p>
      <PrimaryButton disabled={!isCodeComplete(digits) || busy} loading={busy}>
        {busy ? "Verifying…" : "Verify code"}
      </PrimaryButton>
    </form>
  );
}
