// The record of what a project's pages did with their share links. Never fails its caller.
import { trackEvent } from "@/lib/analytics/analytics";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { supabase } from "@/lib/backend/supabase";
import type { SupabaseClient } from "@supabase/supabase-js";

export type ShareTargetType = "callsheet" | "people" | "gear" | "schedule" | "script" | "shotlist" | "document";
export type ShareEventAction = "created" | "updated" | "revoked";

export interface ShareEvent {
  projectId: string;
  targetType: ShareTargetType;
  targetId: string;
  action: ShareEventAction;
  /** For "created": the link's label. */
  detail?: { label: string } | null;
  /** What the link lets its holders do, for the analytics of a new link; "view" unless told. */
  shareType?: "view" | "edit";
}

export async function logShareEvent(event: ShareEvent, client: SupabaseClient = supabase): Promise<void> {
  try {
    if (event.action === "created") {
      trackEvent(AnalyticsEvent.SHARE_LINK_CREATED, {
        target_type: event.targetType,
        share_type: event.shareType ?? "view",
        project_id: event.projectId,
      });
    }
    // The database keeps the detail as JSON text.
    await client.rpc("log_share_event", {
      p_project_id: event.projectId,
      p_target_type: event.targetType,
      p_target_id: event.targetId,
      p_action: event.action,
      p_detail: event.detail ? JSON.stringify(event.detail) : null,
    });
  } catch {
    // The event log is a convenience; the share itself already happened.
  }
}
