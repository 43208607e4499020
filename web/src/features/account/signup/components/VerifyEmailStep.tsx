// Step 2 of sign-up: the six-digit code from the confirmation mail, with a timed resend. A code
// typed or pasted in full is verified at once.
import { useState, type FormEvent } from "react";

import { triggerHaptic } from "@/lib/native/haptics";
import { supabase } from "@/lib/backend/supabase";
import { FieldError, PrimaryButton, StepHeading, onb } from "../../shell";
import { stepColumn } from "./steps/stepColumn";
import { isAlreadyRegisteredError, isOtpExpiredError } from "../model/authErrors";
import { CodeInput } from "./CodeInput";
import { emptyCode, isCodeComplete } from "../model/codeDigits";
import { formatCountdown, useResendCountdown } from "./resendCountdown";
import { TextLink } from "./TextLink";

export const CODE_REFUSED_TEXT = "That code did not work.";
export const CODE_FAILED_TEXT = "That code didn't work. Please try again.";

type VerifyEmailStepProps = {
  email: string;
  onVerified: () => void;
  onSignIn: () => void;
  onResetPassword: () => void;
};

export function VerifyEmailStep({ email, onVerified, onSignIn, onResetPassword }: VerifyEmailStepProps) {
  const [digits, setDigits] = useState(emptyCode);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [resending, setResending] = useState(false);
  const [refused, setRefused] = useState(false);
  const { secondsLeft, restart } = useResendCountdown();
  const canResend = secondsLeft <= 0 && !resending;

  const verify = async (code: string[]) => {
    if (!isCodeComplete(code) || busy) return;
    triggerHaptic("light");
    setBusy(true);
    setError(null);
    const { data, error: failed } = await supabase.auth.verifyOtp({ type: "signup", email, token: code.join("") });
    setBusy(false);
    if (failed || !data.session) {
      if (isOtpExpiredError(failed)) {
        setRefused(true);
        setError(CODE_REFUSED_TEXT);
      } else {
        setError(failed?.message || CODE_FAILED_TEXT);
      }
      return;
    }
    onVerified();
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void verify(digits);
  };

  const resend = async () => {
    if (!canResend) return;
    setResending(true);
    setError(null);
    const { error: failed } = await supabase.auth.resend({ type: "signup", email });
    setResending(false);
    if (failed && !isAlreadyRegisteredError(failed)) {
      setError(failed.message);
      return;
    }
    setDigits(emptyCode());
    restart();
  };

  const waitText = secondsLeft > 0 ? formatCountdown(secondsLeft) : null;
  const links = (
    <>
      <TextLink onClick={onSignIn}>Sign in</TextLink> <TextLink onClick={onResetPassword}>Reset password</TextLink>
    </>
  );

  return (
    <form onSubmit={submit} noValidate style={stepColumn(18)}>
      <StepHeading eyebrow="Almost there" title="Check your inbox" sub={`Enter the code we just sent to ${email}.`} />
      <CodeInput
        digits={digits}
        onChange={(next) => {
          setDigits(next);
          setError(null);
        }}
        invalid={error !== null}
        disabled={busy}
        onComplete={(code) => void verify(code)}
      />
      {error ? <FieldError>{error}</FieldError> : null}
      {refused ? (
        <div style={{ fontSize: 12.5, color: onb("muted"), display: "flex", flexDirection: "column", gap: 6 }}>
          <p style={{ margin: 0 }}>
            A code only works once. If this address has already been confirmed, your account is ready and you can sign in with the password
            you chose.
          </p>
          <p style={{ margin: 0, display: "flex", gap: 10, flexWrap: "wrap" }}>
            {links}
            <TextLink onClick={resend} disabled={!canResend} style={{ color: canResend ? onb("accent") : onb("muted") }}>
              {resending ? "Sending…" : "Send a new code"}
            </TextLink>
            {waitText ? <span>available in {waitText}</span> : null}
          </p>
        </div>
      ) : (
        <div style={{ fontSize: 12.5, color: onb("muted"), display: "flex", flexDirection: "column", gap: 6 }}>
          <p style={{ margin: 0 }}>
            Didn't get a code?{" "}
            <TextLink
              onClick={resend}
              disabled={!canResend}
              style={{ textDecoration: "none", color: canResend ? onb("accent") : onb("muted") }}
            >
              {resending ? "Sending…" : "Resend"}
            </TextLink>
            {waitText ? <span> · available in {waitText}</span> : null}
          </p>
          <p style={{ margin: 0 }}>Nothing arriving? An address that has already been verified is not sent a new code. {links}</p>
        </div>
      )}
      <PrimaryButton disabled={!isCodeComplete(digits) || busy} loading={busy}>
        {busy ? "Verifying…" : "Verify & continue"}
      </PrimaryButton>
    </form>
  );
}
