// The project's tasks, and adding, ticking, editing and deleting them. A failed write leaves the
// lists as they were and says so.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";
import type { ProjectTask } from "../model/schedule";
import { rowsOrThrow } from "./readRows";
import { useWidgetQuery, widgetKey } from "./widgetQuery";

export const TASK_SAVE_FAILED_TEXT = "Could not save the task";

export const useProjectTasks = (projectId: string | undefined) =>
  useWidgetQuery("tasks", projectId, (id) =>
    rowsOrThrow<ProjectTask>(
      supabase.from("project_tasks").select("*").eq("project_id", id).order("status").order("created_at", { ascending: false }),
    ),
  );

export interface TaskChange {
  title?: string;
  dueDate?: string | null;
  kind?: string;
}

/** A write that changes no row (a refused or vanished one) is a failure too. */
async function oneRow(answer: PromiseLike<{ data: unknown[] | null; error: { message: string } | null }>) {
  const rows = await rowsOrThrow(answer);
  if (rows.length === 0) throw new Error(TASK_SAVE_FAILED_TEXT);
}

export function useProjectTaskMutations(projectId: string) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const options = {
    onSuccess: () => {
      for (const name of ["tasks", "production-calendar"]) void client.invalidateQueries({ queryKey: widgetKey(name, projectId) });
    },
    onError: (error: Error) => {
      if (!(error instanceof PreviewRefusal)) toast.error(TASK_SAVE_FAILED_TEXT);
    },
  };
  const guard = () => refuseInSandbox(isSandbox, "Changing tasks");
  const task = () => supabase.from("project_tasks");

  const addTask = useMutation({
    ...options,
    mutationFn: async ({ title, dueDate, kind }: TaskChange & { title: string }) => {
      guard();
      const row = {
        project_id: projectId,
        title,
        status: "todo",
        priority: "normal",
        ...(dueDate ? { due_date: dueDate } : {}),
        ...(kind ? { task_kind: kind } : {}),
      };
      await oneRow(task().insert(row).select("id"));
    },
  });
  const toggleTask = useMutation({
    ...options,
    mutationFn: async ({ id, status }: { id: string; status: string }) => {
      guard();
      const next = status === "done" ? "todo" : "done";
      await oneRow(
        task().update({ status: next, updated_at: new Date().toISOString() }).eq("id", id).eq("project_id", projectId).select("id"),
      );
    },
  });
  const updateTask = useMutation({
    ...options,
    mutationFn: async ({ id, title, dueDate, kind }: TaskChange & { id: string }) => {
      guard();
      const patch = {
        ...(title !== undefined ? { title } : {}),
        ...(dueDate !== undefined ? { due_date: dueDate } : {}),
        ...(kind !== undefined ? { task_kind: kind } : {}),
      };
      await oneRow(task().update(patch).eq("id", id).eq("project_id", projectId).select("id"));
    },
  });
  const deleteTask = useMutation({
    ...options,
    mutationFn: async (id: string) => {
      guard();
      await oneRow(task().delete().eq("id", id).eq("project_id", projectId).select("id"));
    },
  });
  return { addTask, toggleTask, updateTask, deleteTask };
}
