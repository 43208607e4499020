// Whether the phone layout in a plain browser tells a signed-in, onboarded user that the mobile
// product is unfinished. A dismissal hides it at once for the page's life and is then recorded on
// the profile, so it stays away after a reload too.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useSyncExternalStore } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { isPlainWeb } from "@/lib/host/host";
import { supabase } from "@/lib/backend/supabase";

interface NoticeProfile {
  onboarding_completed: boolean | null;
  mobile_web_notice_dismissed_at: string | null;
}

const COLUMNS = "onboarding_completed, mobile_web_notice_dismissed_at";
const noticeKey = (userId: string | undefined) => ["mobile-web-notice-dismissed", userId] as const;

// Users who dismissed the notice since the page loaded; it stays hidden for them whatever the
// write does.
const dismissedThisPage = new Set<string>();
const listeners = new Set<() => void>();
const subscribe = (listener: () => void) => {
  listeners.add(listener);
  return () => listeners.delete(listener);
};

async function readNoticeProfile(userId: string): Promise<NoticeProfile> {
  const { data, error } = await supabase.from("profiles").select(COLUMNS).eq("id", userId).maybeSingle();
  if (error) throw new Error(error.message);
  if (!data) throw new Error("profiles row read back empty");
  return data as NoticeProfile;
}

export function useMobileWebNotice(): { open: boolean; dismiss: () => void } {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const plainWeb = isPlainWeb();
  const query = useQuery({
    queryKey: noticeKey(userId),
    enabled: Boolean(userId) && plainWeb,
    staleTime: Infinity,
    gcTime: Infinity,
    queryFn: () => readNoticeProfile(userId as string),
  });
  const dismissed = useSyncExternalStore(subscribe, () => (userId ? dismissedThisPage.has(userId) : false));
  const profile = query.data;
  const open =
    Boolean(userId) && plainWeb && !dismissed && profile?.onboarding_completed === true && !profile.mobile_web_notice_dismissed_at;

  const dismiss = useCallback(() => {
    if (!userId) return;
    dismissedThisPage.add(userId);
    listeners.forEach((listener) => listener());
    void (async () => {
      const { data, error } = await supabase
        .from("profiles")
        .update({ mobile_web_notice_dismissed_at: new Date().toISOString() })
        .eq("id", userId)
        .select(COLUMNS)
        .maybeSingle();
      if (error || !data) {
        console.warn("Failed to record the mobile notice dismissal; it may appear once more.");
        return;
      }
      queryClient.setQueryData(noticeKey(userId), data as NoticeProfile);
    })();
  }, [userId, queryClient]);

  return { open, dismiss };
}
