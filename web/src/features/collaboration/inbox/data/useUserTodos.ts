// The user's to-do list; ticking one shows at once and rolls back with a message on failure.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { openCount, withCompleted, type UserTodo } from "../model/todos";

export const userTodosKey = (userId: string | undefined) => ["user-todos", userId] as const;

async function readTodos(userId: string): Promise<UserTodo[]> {
  const { data, error } = await supabase
    .from("user_todos")
    .select("id, user_id, text, completed, created_at, updated_at")
    .eq("user_id", userId)
    .order("completed", { ascending: true })
    .order("created_at", { ascending: true });
  if (error) throw new Error(error.message);
  return (data ?? []) as UserTodo[];
}

export function useUserTodos(enabled = true) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = userTodosKey(userId);
  const query = useQuery({ queryKey: key, enabled: enabled && userId !== undefined, queryFn: () => readTodos(userId as string) });
  const toggle = useMutation({
    mutationFn: async ({ id, completed }: { id: string; completed: boolean }) => {
      const { error } = await supabase.from("user_todos").update({ completed, updated_at: new Date().toISOString() }).eq("id", id);
      if (error) throw new Error(error.message);
    },
    onMutate: async ({ id, completed }) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<UserTodo[]>(key);
      if (previous) queryClient.setQueryData(key, withCompleted(previous, id, completed, new Date()));
      return { previous };
    },
    onError: (error, _input, context) => {
      queryClient.setQueryData(key, context?.previous);
      toast({ title: error instanceof Error && error.message ? error.message : "Failed to update task", variant: "destructive" });
    },
    onSettled: () => queryClient.invalidateQueries({ queryKey: key }),
  });
  const todos = query.data ?? [];
  return {
    todos,
    isLoading: query.isLoading,
    toggleTodo: (id: string, completed: boolean) => toggle.mutate({ id, completed }),
    openCount: openCount(todos),
  };
}
