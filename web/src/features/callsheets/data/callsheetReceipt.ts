// A recipient's receipt of an e-mailed call sheet: confirming it through the server function, and
// noting that the e-mailed link was opened.
import { publicClient } from "@/lib/backend/publicClient";
import { supabase } from "@/lib/backend/supabase";

/** Asks the server to confirm; a failure is only logged, the recipient's click counts either way. */
export async function confirmCallsheetReceipt(trackingToken: string): Promise<void> {
  try {
    const { data, error } = await supabase.functions.invoke("confirm-callsheet-receipt", { body: { tracking_token: trackingToken } });
    if (error) {
      console.error("confirm-callsheet-receipt invoke error:", error);
      return;
    }
    const refusal = (data as { error?: unknown } | null)?.error;
    if (typeof refusal === "string" && refusal) console.error("confirm-callsheet-receipt response error:", refusal);
  } catch (failure) {
    console.error("confirm-callsheet-receipt exception:", failure);
  }
}

/** Marks the recipient's first open of the link; the answer says nothing either way. */
export async function recordCallsheetOpen(token: string, trackingToken: string): Promise<void> {
  try {
    await publicClient.rpc("record_callsheet_open", { p_token: token, p_tracking_token: trackingToken });
  } catch {
    // Opening is a courtesy for the dashboard; the page works without it.
  }
}
