// Changing the password from Settings: the form's checks in order, then proving the current
// password, the update, and signing out the account's other sessions.
import { supabase } from "@/lib/backend/supabase";
import { passesRequiredRules } from "@/features/account/signup/model/passwordRules";

export interface PasswordChangeInput {
  current: string;
  next: string;
  confirm: string;
  email: string | null | undefined;
}

export type PasswordChangeResult = { ok: true; message: string } | { ok: false; message: string };

/** The first check the form fails, as the text to show, or null when it may be sent. */
export function passwordChangeProblem({ current, next, confirm, email }: PasswordChangeInput): string | null {
  if (!passesRequiredRules(next)) return "New password must be at least 8 characters with upper and lower case letters and a number";
  if (next !== confirm) return "Passwords do not match";
  if (current === "") return "Enter your current password";
  if (!email) return "No email on this account";
  return null;
}

export async function changePassword(input: PasswordChangeInput): Promise<PasswordChangeResult> {
  const problem = passwordChangeProblem(input);
  if (problem) return { ok: false, message: problem };
  try {
    const proof = await supabase.auth.signInWithPassword({ email: input.email as string, password: input.current });
    if (proof.error) return { ok: false, message: "Current password is incorrect" };
    const updated = await supabase.auth.updateUser({ password: input.next, current_password: input.current });
    if (updated.error) return { ok: false, message: updated.error.message };
    const others = await supabase.auth.signOut({ scope: "others" });
    return {
      ok: true,
      message: others.error
        ? "Password updated, but signing out other sessions failed"
        : "Password updated. Other sessions were signed out.",
    };
  } catch (error) {
    return { ok: false, message: error instanceof Error && error.message ? error.message : "Could not update your password" };
  }
}
