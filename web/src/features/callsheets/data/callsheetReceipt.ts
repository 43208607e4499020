// A recipient's receipt of an e-mailed call sheet: confirming it through the server function, and
// noting that the e-mailed link was opened.
import { publicClient } from "@/lib/backend/publicClient";
import { supabase } from "@/lib/backend/supabase";

/** Asks the server to confirm; resolves to whether it did. Each failure is logged by its kind. */
export async function confirmCallsheetReceipt(trackingToken: string): Promise<boolean> {
  try {
    const { data, error } = await supabase.functions.invoke("confirm-callsheet-receipt", { body: { tracking_token: trackingToken } });
    if (error) {
      console.error("confirm-callsheet-receipt invoke error:", error);
      return false;
    }
    const refusal = (data as { error?: unknown } | null)?.error;
    if (typeof refusal === "string" && refusal) {
      console.error("confirm-callsheet-receipt response error:", refusal);
      return false;
    }
    return true;
  } catch (failure) {
    console.error("confirm-callsheet-receipt exception:", failure);
    return false;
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
