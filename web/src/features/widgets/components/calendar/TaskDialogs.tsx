// The calendar's two task dialogs: editing an item, and confirming its deletion.
import { useState } from "react";

import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import type { ProjectTask } from "../../model/schedule";
import type { TaskMutations } from "./CalendarTaskList";

function EditForm({ task, mutations, onClose }: { task: ProjectTask; mutations: TaskMutations; onClose: () => void }) {
  const [title, setTitle] = useState(task.title);
  const [due, setDue] = useState(task.due_date?.slice(0, 10) ?? "");
  const [kind, setKind] = useState(task.task_kind === "deadline" ? "deadline" : "todo");
  const save = () =>
    mutations.updateTask.mutate({ id: task.id, title: title.trim() || "Untitled", dueDate: due || null, kind }, { onSuccess: onClose });
  const field = "w-full rounded-md border border-border bg-transparent px-2 py-1 text-sm";
  return (
    <Modal.Content
      size="sm"
      title="Edit item"
      footer={
        <div className="flex w-full justify-end gap-2">
          <Button variant="secondary" onClick={onClose}>
            Cancel
          </Button>
          <Button onClick={save} disabled={mutations.updateTask.isPending}>
            Save
          </Button>
        </div>
      }
    >
      <div className="flex flex-col gap-3 text-sm">
        <label className="flex flex-col gap-1">
          Title
          <input className={field} value={title} onChange={(event) => setTitle(event.target.value)} />
        </label>
        <label className="flex flex-col gap-1">
          Due date
          <input type="date" className={field} value={due} onChange={(event) => setDue(event.target.value)} />
        </label>
        <label className="flex flex-col gap-1">
          Type
          <select className={field} value={kind} onChange={(event) => setKind(event.target.value)}>
            <option value="todo">Todo</option>
            <option value="deadline">Deadline</option>
          </select>
        </label>
      </div>
    </Modal.Content>
  );
}

export function EditTaskDialog({ task, mutations, onClose }: { task: ProjectTask | null; mutations: TaskMutations; onClose: () => void }) {
  return (
    <Modal open={task !== null} onOpenChange={(open) => !open && onClose()}>
      {task ? <EditForm key={task.id} task={task} mutations={mutations} onClose={onClose} /> : null}
    </Modal>
  );
}

export function DeleteTaskDialog({
  task,
  mutations,
  onClose,
}: {
  task: ProjectTask | null;
  mutations: TaskMutations;
  onClose: () => void;
}) {
  return (
    <ConfirmDialog
      open={task !== null}
      title="Delete this item?"
      description="This cannot be undone."
      confirmLabel="Delete"
      onConfirm={() => task && mutations.deleteTask.mutate(task.id, { onSuccess: onClose })}
      onClose={onClose}
    />
  );
}
