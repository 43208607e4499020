// The project activity log: who did what in a project, written through one database function
// that stamps the acting user. Logging never fails its caller.
import { supabase } from "./supabase";

export interface ProjectActivityEntry {
  projectId: string;
  surface: string;
  action: string;
  targetType?: string | null;
  targetId?: string | null;
  targetLabel?: string | null;
  metadata?: Record<string, unknown> | null;
}

const MAX_LABEL = 200;
const DEFAULT_THROTTLE_MS = 300_000;

export function activityArguments(entry: ProjectActivityEntry) {
  return {
    p_project_id: entry.projectId,
    p_surface: entry.surface,
    p_action: entry.action,
    p_target_type: entry.targetType ?? null,
    p_target_id: entry.targetId ?? null,
    p_target_label: entry.targetLabel ? entry.targetLabel.slice(0, MAX_LABEL) : null,
    p_metadata: entry.metadata ?? null,
  };
}

export function logProjectActivity(entry: ProjectActivityEntry): void {
  try {
    void Promise.resolve(supabase.rpc("log_project_activity", activityArguments(entry))).catch(() => undefined);
  } catch {
    // Activity is a record, not part of the change itself.
  }
}

const lastLogged = new Map<string, number>();

export function logProjectActivityThrottled(entry: ProjectActivityEntry, windowMs: number = DEFAULT_THROTTLE_MS): void {
  const key = [entry.projectId, entry.action, entry.targetId ?? ""].join(":");
  const now = Date.now();
  const last = lastLogged.get(key);
  if (last !== undefined && now - last < windowMs) return;
  lastLogged.set(key, now);
  logProjectActivity(entry);
}

export async function profileDisplayName(userId: string): Promise<string | null> {
  try {
    const { data, error } = await supabase.from("profiles").select("display_name, username").eq("id", userId).maybeSingle();
    if (error || !data) return null;
    const row = data as { display_name: string | null; username: string | null };
    return row.display_name || row.username || null;
  } catch {
    return null;
  }
}
