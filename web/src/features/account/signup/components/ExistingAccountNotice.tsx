// Shown instead of an error when the address already has an account.
import { TextLink } from "./TextLink";

export function ExistingAccountNotice({ onSignIn, onResetPassword }: { onSignIn: () => void; onResetPassword: () => void }) {
  return (
    <div role="alert" style={{ background: "#3A211C", border: "1px solid #7A4034", borderRadius: 12, padding: "14px 16px" }}>
      <p style={{ margin: 0, fontSize: 13.5, color: "#F4DED8" }}>We couldn't start a new account with that email.</p>
      <p style={{ margin: "4px 0 0", fontSize: 12, color: "#C79E94" }}>
        If it's already yours, sign in instead. Reset your password if you've forgotten it.
      </p>
      <p style={{ margin: "8px 0 0", fontSize: 12, color: "#F4DED8", display: "flex", gap: 12 }}>
        <TextLink onClick={onSignIn}>Sign in</TextLink>
        <TextLink onClick={onResetPassword}>Reset password</TextLink>
      </p>
    </div>
  );
}
