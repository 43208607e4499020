// The project chat's reads and writes on the backend.
import { supabase } from "@/lib/backend/supabase";
import { CHAT_PAGE_SIZE, NEVER_READ, oldestFirst, type ProjectMessage } from "../model/chatMessages";

const MESSAGE_COLUMNS =
  "id, project_id, user_id, body, created_at, profile:profiles!project_messages_user_id_profiles_fkey(display_name, avatar_url, username)";

export async function readProjectMessages(projectId: string): Promise<ProjectMessage[]> {
  const { data, error } = await supabase
    .from("project_messages")
    .select(MESSAGE_COLUMNS)
    .eq("project_id", projectId)
    .order("created_at", { ascending: false })
    .limit(CHAT_PAGE_SIZE);
  if (error) throw new Error(error.message);
  return oldestFirst((data ?? []) as unknown as ProjectMessage[]);
}

export async function insertProjectMessage(projectId: string, userId: string, body: string): Promise<void> {
  const { error } = await supabase.from("project_messages").insert({ project_id: projectId, user_id: userId, body });
  if (error) throw new Error(error.message);
}

export async function deleteProjectMessage(id: string): Promise<void> {
  const { error } = await supabase.from("project_messages").delete().eq("id", id);
  if (error) throw new Error(error.message);
}

/** Messages of others written after the member last read the chat. */
export async function countUnreadMessages(projectId: string, userId: string): Promise<number> {
  const receipt = await supabase
    .from("chat_read_receipts")
    .select("last_read_at")
    .eq("user_id", userId)
    .eq("project_id", projectId)
    .maybeSingle();
  if (receipt.error) throw new Error(receipt.error.message);
  const since = (receipt.data as { last_read_at: string } | null)?.last_read_at ?? NEVER_READ;
  const { count, error } = await supabase
    .from("project_messages")
    .select("id", { count: "exact", head: true })
    .eq("project_id", projectId)
    .neq("user_id", userId)
    .gt("created_at", since);
  if (error) throw new Error(error.message);
  return count ?? 0;
}

// The backend stamps the receipt with its own clock, so the time sent here only fills the column.
export async function markChatRead(projectId: string, userId: string): Promise<void> {
  const { error } = await supabase
    .from("chat_read_receipts")
    .upsert({ user_id: userId, project_id: projectId, last_read_at: new Date().toISOString() }, { onConflict: "user_id,project_id" });
  if (error) throw new Error(error.message);
}
