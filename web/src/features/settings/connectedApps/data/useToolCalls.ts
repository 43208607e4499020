// The newest changes connected applications made for the signed-in user. The table's policy
// shows each user only their own rows; the filter says the same for readability.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { ToolCall } from "../model/toolCalls";

export const TOOL_CALL_LIMIT = 100;

export const toolCallsKey = (userId: string | undefined) => ["mcp-tool-calls", userId] as const;

const COLUMNS =
  "id, tool_name, outcome, status, client_id, client_name, project_id, document_id, target_table, target_label, changed_fields, created_at";

async function fetchToolCalls(userId: string): Promise<ToolCall[]> {
  const { data, error } = await supabase
    .from("mcp_tool_calls")
    .select(COLUMNS)
    .eq("user_id", userId)
    .order("created_at", { ascending: false })
    .limit(TOOL_CALL_LIMIT);
  if (error) throw new Error(error.message);
  return (data ?? []) as ToolCall[];
}

export function useToolCalls(): { calls: ToolCall[]; isLoading: boolean; error: Error | null } {
  const userId = useAuth().user?.id;
  const query = useQuery({ queryKey: toolCallsKey(userId), enabled: Boolean(userId), queryFn: () => fetchToolCalls(userId as string) });
  return { calls: query.data ?? [], isLoading: query.isLoading, error: query.error };
}
