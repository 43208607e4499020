// The e-mail reads of the console: engagement over a range, one account's tracked e-mails and
// one e-mail's delivery events.
import { useQuery } from "@tanstack/react-query";

import { adminActionRetry } from "../model/adminActionError";
import type { EmailEvent, EngagementRow, TrackedEmail } from "../model/emails";
import { invokeAdminAction } from "./invokeAdminAction";

export function useEmailEngagement(start: string, end: string) {
  return useQuery({
    queryKey: ["admin_email_engagement", start, end],
    queryFn: async () =>
      (await invokeAdminAction<{ rows?: EngagementRow[] }>({ action: "email_engagement_summary", start, end })).rows ?? [],
    retry: adminActionRetry,
  });
}

export function useUserEmails(userId: string) {
  return useQuery({
    queryKey: ["admin_user_emails", userId],
    queryFn: async () =>
      (await invokeAdminAction<{ emails?: TrackedEmail[] }>({ action: "list_user_emails", target_user_id: userId })).emails ?? [],
  });
}

export function useEmailEvents(resendEmailId: string | null) {
  return useQuery({
    queryKey: ["admin_user_email_events", resendEmailId],
    enabled: Boolean(resendEmailId),
    queryFn: async () =>
      (await invokeAdminAction<{ events?: EmailEvent[] }>({ action: "list_user_email_events", resend_email_id: resendEmailId })).events ??
      [],
  });
}
