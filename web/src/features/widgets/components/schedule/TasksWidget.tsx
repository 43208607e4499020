// The project's tasks: open ones first with a quick add, ticking off and, at the large size,
// deleting.
import { format } from "date-fns";
import { useState, type FormEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { useNow } from "@/lib/time/useNow";
import { cn } from "@/lib/util/cn";
import { useWidgetSize } from "../../context/widgetContexts";
import { useProjectTaskMutations, useProjectTasks } from "../../data/useProjectTasks";
import { calendarDay, isTaskLate, priorityTone, splitTasks, type ProjectTask } from "../../model/schedule";
import { WidgetError, WidgetLoading, WidgetEmptyState } from "../WidgetStates";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

const DOT = { destructive: "bg-destructive", success: "bg-emerald-500", warning: "bg-amber-500" } as const;

function TaskRow({
  task,
  today,
  canDelete,
  mutations,
}: {
  task: ProjectTask;
  today: string;
  canDelete: boolean;
  mutations: ReturnType<typeof useProjectTaskMutations>;
}) {
  const done = task.status === "done";
  return (
    <li data-task-id={task.id} className="group flex items-center gap-2 py-0.5 text-xs">
      <input
        type="checkbox"
        checked={done}
        aria-label={done ? "Mark as open" : "Mark as done"}
        onChange={() => mutations.toggleTask.mutate({ id: task.id, status: task.status })}
        className="size-3.5 accent-primary"
      />
      <span className={cn("size-1.5 shrink-0 rounded-full", done ? "bg-muted-foreground/40" : DOT[priorityTone(task.priority)])} />
      <span className={cn("min-w-0 flex-1 truncate", done && "text-muted-foreground line-through")}>{task.title}</span>
      {task.due_date ? (
        <span className={cn("shrink-0 tabular-nums", isTaskLate(task, today) ? "text-destructive" : "text-muted-foreground")}>
          {format(calendarDay(task.due_date), "MMM d")}
        </span>
      ) : null}
      {canDelete ? (
        <button
          type="button"
          aria-label="Delete task"
          onClick={() => mutations.deleteTask.mutate(task.id)}
          className="opacity-0 focus:opacity-100 group-hover:opacity-100"
        >
          <Icon name="trash-2" size="xs" />
        </button>
      ) : null}
    </li>
  );
}

function AddTaskForm({ mutations }: { mutations: ReturnType<typeof useProjectTaskMutations> }) {
  const [title, setTitle] = useState("");
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const trimmed = title.trim();
    if (!trimmed) return;
    mutations.addTask.mutate({ title: trimmed }, { onSuccess: () => setTitle("") });
  };
  return (
    <form onSubmit={submit} className="mb-2 flex gap-1.5">
      <input
        value={title}
        onChange={(event) => setTitle(event.target.value)}
        placeholder="Add task…"
        aria-label="Add task…"
        className="min-w-0 flex-1 rounded-md border border-border bg-transparent px-2 py-1 text-xs outline-none"
      />
      <button
        type="submit"
        aria-label="Add task"
        disabled={!title.trim() || mutations.addTask.isPending}
        className="flex size-7 items-center justify-center rounded-md bg-primary text-primary-foreground disabled:opacity-50"
      >
        <Icon name="plus" size="sm" />
      </button>
    </form>
  );
}

function TasksBody({ projectId, tasks }: { projectId: string; tasks: readonly ProjectTask[] }) {
  const size = useWidgetSize();
  const mutations = useProjectTaskMutations(projectId);
  const today = format(useNow(), "yyyy-MM-dd");
  const { open, done } = splitTasks(tasks);
  if (size === "square") {
    if (tasks.length === 0) return <WidgetEmptyState message="No tasks yet" />;
    return (
      <div className="flex h-full flex-col gap-1 text-xs">
        <span className="text-3xl font-semibold tabular-nums">{open.length}</span>
        <span className="text-muted-foreground">{`${open.length === 1 ? "open task" : "open tasks"} · ${done.length} done`}</span>
        <ul className="mt-1 flex flex-col gap-0.5">
          {open.slice(0, 3).map((task) => (
            <li key={task.id} data-task-id={task.id} className="flex items-center gap-1.5">
              <span className={cn("size-1.5 shrink-0 rounded-full", DOT[priorityTone(task.priority)])} />
              <span className="truncate">{task.title}</span>
            </li>
          ))}
        </ul>
        {open.length > 3 ? <span className="text-muted-foreground">{`+${open.length - 3} more`}</span> : null}
      </div>
    );
  }
  const showDone = size === "tall" || size === "large";
  return (
    <div className="flex h-full min-h-0 flex-col">
      <AddTaskForm mutations={mutations} />
      {tasks.length === 0 ? (
        <p className="py-4 text-center text-xs text-muted-foreground">Add your first task above</p>
      ) : (
        <WidgetScrollArea>
          <ul>
            {open.map((task) => (
              <TaskRow key={task.id} task={task} today={today} canDelete={size === "large"} mutations={mutations} />
            ))}
          </ul>
          {showDone && done.length > 0 ? (
            <>
              <h4 className="mt-2 text-[11px] font-medium text-muted-foreground">{`Completed (${done.length})`}</h4>
              <ul>
                {done.slice(0, 4).map((task) => (
                  <TaskRow key={task.id} task={task} today={today} canDelete={size === "large"} mutations={mutations} />
                ))}
              </ul>
            </>
          ) : null}
        </WidgetScrollArea>
      )}
    </div>
  );
}

export function TasksWidget({ projectId }: { projectId: string }) {
  const query = useProjectTasks(projectId);
  let body;
  if (query.isLoading) body = <WidgetLoading />;
  else if (query.isError) body = <WidgetError onRetry={() => void query.refetch()} />;
  else body = <TasksBody projectId={projectId} tasks={query.data ?? []} />;
  return <WidgetShell widgetType="tasks">{body}</WidgetShell>;
}
