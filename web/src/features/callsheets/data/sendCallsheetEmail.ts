// Mails a call-sheet link to a list of addresses through the backend, which makes one tracked
// recipient row per address; a refusal comes back as the backend's own text.
import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";
import { supabase } from "@/lib/backend/supabase";

export const SEND_CALLSHEET_FUNCTION = "send-callsheet-email";

export interface SendCallsheetResult {
  sent: number;
}

export async function sendCallsheetEmail(shareLinkId: string, recipientEmails: readonly string[]): Promise<SendCallsheetResult> {
  const { data, error } = await supabase.functions.invoke<{ sent?: number; error?: string }>(SEND_CALLSHEET_FUNCTION, {
    body: { share_link_id: shareLinkId, recipient_emails: recipientEmails },
  });
  if (error) throw new Error(await serverFunctionErrorText(error));
  if (typeof data?.error === "string") throw new Error(data.error);
  return { sent: typeof data?.sent === "number" ? data.sent : 0 };
}
