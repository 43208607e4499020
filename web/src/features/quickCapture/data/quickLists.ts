// The signed-in user's two quick lists as the dashboard cards use them: ideas (active and
// archived) and to-dos in the user's order, with every change a card makes.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast as notify } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import {
  archivedIdeasKey,
  quickIdeasKey,
  quickTodosKey,
  useCreateQuickIdea,
  useCreateQuickTodo,
  type QuickIdea,
  type QuickTodo,
} from "./quickCapture";

const failed = (error: Error) => toast({ title: error.message, variant: "destructive" });

function orThrow<T>(data: T, error: { message: string } | null): T {
  if (error) throw new Error(error.message);
  return data;
}

function useIdeaList(archived: boolean) {
  const userId = useAuth().user?.id;
  return useQuery({
    queryKey: archived ? archivedIdeasKey(userId) : quickIdeasKey(userId),
    enabled: userId !== undefined,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("quick_ideas")
        .select("*")
        .eq("user_id", userId as string)
        .eq("is_archived", archived)
        .order("created_at", { ascending: false });
      return orThrow((data as QuickIdea[] | null) ?? [], error);
    },
  });
}

// A change of one idea; every change can move it between the two lists, so both are refreshed.
function useIdeaChange(run: (id: string) => PromiseLike<{ error: { message: string } | null }>, done: string) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: async (id: string) => orThrow(null, (await run(id)).error),
    onSuccess: () => {
      void queryClient.invalidateQueries({ queryKey: quickIdeasKey(userId) });
      void queryClient.invalidateQueries({ queryKey: archivedIdeasKey(userId) });
      notify.info(done);
    },
    onError: failed,
  });
}

const archiveIdea = (id: string) => supabase.from("quick_ideas").update({ is_archived: true }).eq("id", id);
const restoreIdea = (id: string) => supabase.from("quick_ideas").update({ is_archived: false }).eq("id", id);
const deleteIdea = (id: string) => supabase.from("quick_ideas").delete().eq("id", id);

export function useQuickIdeas() {
  const active = useIdeaList(false);
  const archived = useIdeaList(true);
  return {
    ideas: active.data ?? [],
    archivedIdeas: archived.data ?? [],
    isLoading: active.isLoading,
    createIdea: useCreateQuickIdea(),
    archiveIdea: useIdeaChange(archiveIdea, "Idea archived"),
    restoreIdea: useIdeaChange(restoreIdea, "Idea restored"),
    deleteIdea: useIdeaChange(deleteIdea, "Idea deleted"),
  };
}

export function useQuickTodos() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = quickTodosKey(userId);
  const list = useQuery({
    queryKey: key,
    enabled: userId !== undefined,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("quick_todos")
        .select("*")
        .eq("user_id", userId as string)
        .order("sort_order", { ascending: true })
        .order("created_at", { ascending: true });
      return orThrow((data as QuickTodo[] | null) ?? [], error);
    },
  });
  const invalidate = () => void queryClient.invalidateQueries({ queryKey: key });
  const create = useCreateQuickTodo();
  const update = useMutation({
    mutationFn: async ({ id, ...columns }: Partial<QuickTodo> & { id: string }) =>
      orThrow(
        null,
        (
          await supabase
            .from("quick_todos")
            .update({ ...columns, updated_at: new Date().toISOString() })
            .eq("id", id)
        ).error,
      ),
    onSuccess: invalidate,
    onError: failed,
  });
  const remove = useMutation({
    mutationFn: async (id: string) => orThrow(null, (await supabase.from("quick_todos").delete().eq("id", id)).error),
    onSuccess: () => {
      invalidate();
      notify.info("Todo deleted");
    },
    onError: failed,
  });
  // One database call gives every listed to-do its place, so a reorder is applied whole or not at all.
  const reorder = useMutation({
    mutationFn: async (ids: readonly string[]) => orThrow(null, (await supabase.rpc("reorder_quick_todos", { p_ids: ids })).error),
    onSettled: invalidate,
    onError: failed,
  });
  return {
    todos: list.data ?? [],
    isLoading: list.isLoading,
    createTodo: create,
    toggleTodo: (todo: { id: string; isCompleted: boolean }) => update.mutate({ id: todo.id, is_completed: todo.isCompleted }),
    updateTodo: update,
    deleteTodo: remove,
    reorderTodos: reorder,
  };
}
