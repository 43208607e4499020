// A project's chat messages, oldest first, with sending and deleting. Both show at once, cancel
// reads still under way (so a late read cannot undo them), roll back on failure and end with a
// fresh read.
import { useEffect } from "react";
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { realtimeManager } from "@/lib/realtime";
import { optimisticMessage, type ProjectMessage } from "../model/chatMessages";
import { projectMessagesKey } from "./chatQueryKeys";
import { deleteProjectMessage, insertProjectMessage, readProjectMessages } from "./chatRows";

export function useProjectMessages(projectId: string | undefined) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = projectMessagesKey(projectId);
  const enabled = Boolean(projectId && userId);

  const query = useQuery({ queryKey: key, enabled, queryFn: () => readProjectMessages(projectId as string) });

  // Live changes arrive only while the project's realtime is on (someone else has it open).
  useEffect(() => {
    if (!projectId || !userId) return;
    const refetch = () => void queryClient.invalidateQueries({ queryKey: projectMessagesKey(projectId) });
    return realtimeManager.subscribe(projectId, "project_messages", refetch, { onJoined: refetch });
  }, [projectId, userId, queryClient]);

  const optimistic = async (change: (messages: ProjectMessage[]) => ProjectMessage[]) => {
    await queryClient.cancelQueries({ queryKey: key });
    const previous = queryClient.getQueryData<ProjectMessage[]>(key);
    queryClient.setQueryData<ProjectMessage[]>(key, change(previous ?? []));
    return { previous };
  };
  const rollBack = (_error: unknown, _input: unknown, context: { previous: ProjectMessage[] | undefined } | undefined) => {
    queryClient.setQueryData(key, context?.previous);
  };
  const reread = () => queryClient.invalidateQueries({ queryKey: key });

  const send = useMutation({
    mutationFn: (body: string) => insertProjectMessage(projectId as string, userId as string, body),
    onMutate: (body) =>
      optimistic((messages) => [
        ...messages,
        optimisticMessage(crypto.randomUUID(), projectId as string, userId as string, body, new Date()),
      ]),
    onError: rollBack,
    onSettled: reread,
  });
  const remove = useMutation({
    mutationFn: deleteProjectMessage,
    onMutate: (id) => optimistic((messages) => messages.filter((message) => message.id !== id)),
    onError: rollBack,
    onSettled: reread,
  });

  return {
    messages: query.data ?? [],
    isLoading: query.isLoading,
    sendMessage: (body: string) => {
      if (enabled) send.mutate(body);
    },
    deleteMessage: (id: string) => {
      if (enabled) remove.mutate(id);
    },
  };
}
