// Adding to the signed-in user's two quick lists, ideas and to-dos. A new to-do goes after the
// last one of the cached list; an added row invalidates its list.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";

export interface QuickIdea {
  id: string;
  user_id: string;
  project_id: string | null;
  content: string;
  is_archived: boolean;
  created_at: string;
}

export interface QuickTodo {
  id: string;
  user_id: string;
  project_id: string | null;
  content: string;
  due_date: string | null;
  priority: "none" | "low" | "medium" | "high";
  sort_order: number;
  is_completed: boolean;
  created_at: string;
  updated_at: string;
}

export const quickIdeasKey = (userId: string | undefined) => ["quick-ideas", userId] as const;
export const archivedIdeasKey = (userId: string | undefined) => ["quick-ideas-archived", userId] as const;
export const quickTodosKey = (userId: string | undefined) => ["quick-todos", userId] as const;

export function nextTodoSortOrder(todos: readonly Pick<QuickTodo, "sort_order">[] | undefined): number {
  return todos && todos.length > 0 ? Math.max(...todos.map((todo) => todo.sort_order)) + 1 : 0;
}

function requireUser(userId: string | undefined): string {
  if (!userId) throw new Error("Not authenticated");
  return userId;
}

const failed = (error: Error) => toast({ title: error.message, variant: "destructive" });

export function useCreateQuickIdea() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: async ({ content, projectId = null }: { content: string; projectId?: string | null }): Promise<QuickIdea> => {
      const { data, error } = await supabase
        .from("quick_ideas")
        .insert({ user_id: requireUser(userId), content, project_id: projectId })
        .select()
        .single();
      if (error) throw new Error(error.message);
      return data as QuickIdea;
    },
    onSuccess: () => queryClient.invalidateQueries({ queryKey: quickIdeasKey(userId) }),
    onError: failed,
  });
}

export function useCreateQuickTodo() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: async ({
      content,
      projectId = null,
      dueDate = null,
      priority = "none",
    }: {
      content: string;
      projectId?: string | null;
      dueDate?: string | null;
      priority?: QuickTodo["priority"];
    }): Promise<QuickTodo> => {
      const sortOrder = nextTodoSortOrder(queryClient.getQueryData<QuickTodo[]>(quickTodosKey(userId)));
      const { data, error } = await supabase
        .from("quick_todos")
        .insert({
          user_id: requireUser(userId),
          content,
          project_id: projectId,
          due_date: dueDate,
          priority,
          sort_order: sortOrder,
        })
        .select()
        .single();
      if (error) throw new Error(error.message);
      return data as QuickTodo;
    },
    onSuccess: () => queryClient.invalidateQueries({ queryKey: quickTodosKey(userId) }),
    onError: failed,
  });
}
