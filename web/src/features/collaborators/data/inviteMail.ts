// Asks the backend to mail a project invitation, and reads whether it went out. A failed or
// refused mail never fails the invitation: it is logged and the caller falls back to the link.
import { supabase } from "@/lib/backend/supabase";

export interface MailOutcome {
  emailed: boolean;
  message?: string;
}

export async function sendInviteMail(inviteId: string, tag: "send-invite" | "send-invite (username)"): Promise<MailOutcome> {
  try {
    const { data, error } = await supabase.functions.invoke("send-invite", { body: { invite_id: inviteId } });
    const answer = (data ?? {}) as { emailed?: boolean; reason?: string; message?: unknown; error?: unknown };
    if (error || answer.emailed === false || answer.error) {
      console.warn(`${tag} failed:`, { reason: answer.reason ?? "unknown", detail: error?.message ?? answer.error ?? null });
      return { emailed: false, message: typeof answer.message === "string" ? answer.message : undefined };
    }
    return { emailed: true };
  } catch (thrown) {
    console.warn(`${tag} threw:`, thrown);
    return { emailed: false };
  }
}
