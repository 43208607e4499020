// The signed-in user whose offline data the page may read and write now.
import { supabase } from "../backend/supabase";

export async function currentOfflineUserId(): Promise<string | null> {
  const { data } = await supabase.auth.getSession();
  return data.session?.user.id ?? null;
}
