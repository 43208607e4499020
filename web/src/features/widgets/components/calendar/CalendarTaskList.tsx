// A date's tasks in the calendar, each renamed in place, edited in a dialog or deleted after a
// confirmation.
import { useState, type KeyboardEvent } from "react";

import { cn } from "@/lib/util/cn";
import type { useProjectTaskMutations } from "../../data/useProjectTasks";
import { isDeadline } from "../../model/calendar";
import type { ProjectTask } from "../../model/schedule";

export type TaskMutations = ReturnType<typeof useProjectTaskMutations>;

export const taskTone = (task: ProjectTask) => (isDeadline(task) ? "bg-destructive" : "bg-amber-500");

function InlineTitle({ task, mutations }: { task: ProjectTask; mutations: TaskMutations }) {
  const [draft, setDraft] = useState<string | null>(null);
  if (draft === null) {
    return (
      <button type="button" className="min-w-0 flex-1 truncate text-left" onClick={() => setDraft(task.title)}>
        {task.title}
      </button>
    );
  }
  const save = () => {
    mutations.updateTask.mutate({ id: task.id, title: draft.trim() || "Untitled" });
    setDraft(null);
  };
  const keys = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") save();
    if (event.key === "Escape") setDraft(null);
  };
  return (
    <input
      autoFocus
      aria-label="Task title"
      value={draft}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={save}
      onKeyDown={keys}
      className="min-w-0 flex-1 rounded border border-border bg-transparent px-1 text-xs outline-none"
    />
  );
}

export function CalendarTaskList({
  tasks,
  mutations,
  onEdit,
  onDelete,
}: {
  tasks: readonly ProjectTask[];
  mutations: TaskMutations;
  onEdit: (task: ProjectTask) => void;
  onDelete: (task: ProjectTask) => void;
}) {
  return (
    <ul className="flex flex-col gap-1">
      {tasks.map((task) => (
        <li key={task.id} data-task-id={task.id} className="flex items-center gap-1.5 text-xs">
          <span className={cn("size-1.5 shrink-0 rounded-full", taskTone(task))} />
          <InlineTitle task={task} mutations={mutations} />
          <button
            type="button"
            aria-label="Edit item"
            onClick={() => onEdit(task)}
            className="px-1 text-muted-foreground hover:text-foreground"
          >
            {"\u270E"}
          </button>
          <button
            type="button"
            aria-label="Delete item"
            onClick={() => onDelete(task)}
            className="px-1 text-muted-foreground hover:text-destructive"
          >
            {"\u00D7"}
          </button>
        </li>
      ))}
    </ul>
  );
}
