// Saves Personalisation keys into the user's general preference object. The merge happens in the
// database in one statement, so keys other pages write at the same time are never lost.
import type { QueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { mergeUserPreferences } from "@/lib/preferences/userSettings";
import { messageOf } from "../../model/errorMessage";
import type { PersonalPreferencePatch } from "../model/personalPreferences";

export async function savePreference(queryClient: QueryClient, patch: PersonalPreferencePatch): Promise<boolean> {
  const { data } = await supabase.auth.getUser();
  if (!data.user) return false;
  try {
    await mergeUserPreferences({ ...patch });
  } catch (error) {
    toast({ title: messageOf(error, "Could not save the default"), variant: "destructive" });
    return false;
  }
  await Promise.all([
    queryClient.invalidateQueries({ queryKey: ["user_settings"] }),
    queryClient.invalidateQueries({ queryKey: ["user_default_views"] }),
  ]);
  toast({ title: "Default saved" });
  return true;
}
