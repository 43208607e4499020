// Phase 3 of the reset: the new password, saved to the recovery session's account, after which
// every session of the account is ended.
import { useState, type FormEvent } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { clearRecoveryPending } from "@/lib/auth/authStorage";
import { supabase } from "@/lib/backend/supabase";
import { FieldError, PrimaryButton, StepHeading } from "../../shell";
import { NewPasswordFields } from "../../signup/components/NewPasswordFields";
import { newPasswordReady } from "../../signup/model/passwordRules";

export type ResetResult = { revokeFailed: true } | undefined;

export function SetNewPasswordStep({ onDone }: { onDone: (result: ResetResult) => void }) {
  const { signOut } = useAuth();
  const [password, setPassword] = useState("");
  const [repeat, setRepeat] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const ready = newPasswordReady(password, repeat) && !busy;

  const signOutEverywhere = async (): Promise<boolean> => {
    for (let attempt = 0; attempt < 2; attempt += 1) {
      try {
        await signOut("global");
        return true;
      } catch {
        // A second attempt covers a passing network failure.
      }
    }
    return false;
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!ready) return;
    setBusy(true);
    setError(null);
    const { error: failed } = await supabase.auth.updateUser({ password });
    if (failed) {
      setBusy(false);
      setError(failed.message);
      return;
    }
    const ended = await signOutEverywhere();
    setBusy(false);
    if (ended) {
      onDone(undefined);
      return;
    }
    clearRecoveryPending();
    onDone({ revokeFailed: true });
  };

  return (
    <form onSubmit={submit} noValidate style={{ display: "flex", flexDirection: "column", gap: 16 }}>
      <StepHeading eyebrow="Almost done" title="Set a new password" />
      <NewPasswordFields
        labels={{ password: "New password", repeat: "Repeat new password" }}
        names={{ password: "newPassword", repeat: "repeatNewPassword" }}
        password={password}
        repeat={repeat}
        onPasswordChange={setPassword}
        onRepeatChange={setRepeat}
        disabled={busy}
      />
      {error ? <FieldError>{error}</FieldError> : null}
      <PrimaryButton disabled={!ready} loading={busy}>
        {busy ? "Saving…" : "Save & sign in"}
      </PrimaryButton>
    </form>
  );
}
