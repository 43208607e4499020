// A per-user channel on the user's notification rows, kept while mounted with a signed-in user.
import { useEffect, useRef } from "react";

import { supabase } from "@/lib/backend/supabase";

export function useUserNotificationChannel(name: string, userId: string | undefined, event: "INSERT" | "*", onChange: () => void): void {
  const latest = useRef(onChange);
  useEffect(() => {
    latest.current = onChange;
  });
  useEffect(() => {
    if (!userId) return;
    const channel = supabase
      .channel(`${name}-${userId}`)
      .on("postgres_changes", { event, schema: "public", table: "notifications", filter: `user_id=eq.${userId}` }, () => latest.current());
    channel.subscribe();
    return () => void supabase.removeChannel(channel);
  }, [name, userId, event]);
}
