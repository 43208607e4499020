// The two copies of the help conversations: the browser's (local storage, per user) and the
// backend's (one row of docs_assistant_states per user).
import { supabase } from "@/lib/backend/supabase";
import { normaliseStoredState, storageKeyFor, type StoredAssistantState } from "../model/conversations";

export function readBrowserCopy(userId: string | null, now: number): StoredAssistantState {
  try {
    const raw = localStorage.getItem(storageKeyFor(userId));
    return normaliseStoredState(raw ? JSON.parse(raw) : null, now);
  } catch {
    return normaliseStoredState(null, now);
  }
}

export function writeBrowserCopy(userId: string | null, state: StoredAssistantState): void {
  try {
    localStorage.setItem(storageKeyFor(userId), JSON.stringify(state));
  } catch {
    // A full or blocked store keeps the conversations in memory only.
  }
}

/** The backend copy, or null when the user has no row yet. */
export async function readBackendCopy(userId: string, now: number): Promise<StoredAssistantState | null> {
  const { data, error } = await supabase
    .from("docs_assistant_states")
    .select("active_conversation_id, conversations, last_view")
    .eq("user_id", userId)
    .maybeSingle();
  if (error) throw new Error(error.message);
  if (!data) return null;
  const row = data as { active_conversation_id: string | null; conversations: unknown; last_view: string };
  return normaliseStoredState(
    { activeConversationId: row.active_conversation_id, conversations: row.conversations, lastView: row.last_view },
    now,
  );
}

export async function writeBackendCopy(userId: string, state: StoredAssistantState): Promise<void> {
  const { error } = await supabase.from("docs_assistant_states").upsert(
    {
      user_id: userId,
      active_conversation_id: state.activeConversationId,
      conversations: state.conversations,
      last_view: state.lastView,
      updated_at: new Date().toISOString(),
    },
    { onConflict: "user_id" },
  );
  if (error) throw new Error(error.message);
}
