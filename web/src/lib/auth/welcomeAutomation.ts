// Enrols a confirmed account in the welcome mails of the server function.
import type { User } from "@supabase/supabase-js";
import { supabase } from "../backend/supabase";

export async function enrollWelcomeAutomation(user: User): Promise<void> {
  if (!user.email || !user.email_confirmed_at) return;
  try {
    const { error } = await supabase.functions.invoke("welcome-automation", { body: { action: "enroll" } });
    if (error) console.warn("[welcome-automation] enrollment request failed", error);
  } catch (error) {
    console.warn("[welcome-automation] enrollment request failed", error);
  }
}
