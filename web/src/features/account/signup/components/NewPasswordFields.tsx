// A new password typed twice, each hidden until its own toggle shows it, with the rules and the
// mismatch line under them.
import { useState } from "react";

import { AuthField, ONBOARDING_ERROR_COLOR, PasswordToggle } from "../../shell";
import { PasswordRuleList } from "./PasswordRuleList";

export const PASSWORD_MISMATCH_TEXT = "Passwords don't match.";

type NewPasswordFieldsProps = {
  labels: { password: string; repeat: string };
  names: { password: string; repeat: string };
  password: string;
  repeat: string;
  onPasswordChange: (value: string) => void;
  onRepeatChange: (value: string) => void;
  disabled: boolean;
};

export function NewPasswordFields({ labels, names, password, repeat, onPasswordChange, onRepeatChange, disabled }: NewPasswordFieldsProps) {
  const [showPassword, setShowPassword] = useState(false);
  const [showRepeat, setShowRepeat] = useState(false);
  return (
    <>
      <AuthField
        label={labels.password}
        name={names.password}
        type={showPassword ? "text" : "password"}
        autoComplete="new-password"
        letterSpacing={showPassword ? undefined : "2px"}
        value={password}
        onChange={onPasswordChange}
        disabled={disabled}
        trailing={<PasswordToggle visible={showPassword} onToggle={() => setShowPassword((shown) => !shown)} />}
      />
      <AuthField
        label={labels.repeat}
        name={names.repeat}
        type={showRepeat ? "text" : "password"}
        autoComplete="new-password"
        letterSpacing={showRepeat ? undefined : "2px"}
        value={repeat}
        onChange={onRepeatChange}
        disabled={disabled}
        trailing={<PasswordToggle visible={showRepeat} onToggle={() => setShowRepeat((shown) => !shown)} />}
      />
      <PasswordRuleList password={password} />
      {repeat.length > 0 && repeat !== password ? (
        <p style={{ margin: 0, fontSize: 12.5, color: ONBOARDING_ERROR_COLOR }}>{PASSWORD_MISMATCH_TEXT}</p>
      ) : null}
    </>
  );
}
