// How many messages of others the member has not read in a project's chat: read every 30 s and
// after any change of the project's messages or receipts; a failed read keeps the last count.
import { useCallback } from "react";
import { useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { chatUnreadKey } from "./chatQueryKeys";
import { countUnreadMessages, markChatRead } from "./chatRows";

export const CHAT_UNREAD_REFRESH_MS = 30_000;

export function useChatUnread(projectId: string | undefined) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = chatUnreadKey(projectId);
  const enabled = Boolean(projectId && userId);
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: () => countUnreadMessages(projectId as string, userId as string),
    refetchInterval: CHAT_UNREAD_REFRESH_MS,
  });
  const filter = enabled ? `project_id=eq.${projectId}` : null;
  useRealtimeRoom("project_messages", [key], filter);
  useRealtimeRoom("chat_read_receipts", [key], filter);

  const markRead = useCallback(async () => {
    if (!projectId || !userId) return;
    queryClient.setQueryData(chatUnreadKey(projectId), 0);
    await markChatRead(projectId, userId);
  }, [projectId, userId, queryClient]);

  return { unreadCount: query.data ?? 0, markRead };
}
