// The sidebar's plus button: it runs the action the user chose for it. New Project opens the wizard;
// the document actions make a workspace-level document in the active workspace and open it; quick
// idea and quick to-do open a small form. Only members who may create in the workspace see it.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Popover, PopoverAnchor, PopoverContent } from "@/components/primitives/Popover";
import { useCreateQuickIdea, useCreateQuickTodo } from "@/features/quickCapture/data/quickCapture";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { createWorkspaceDocument } from "@/lib/native/hostCreate";
import type { WorkspaceDocType } from "@/lib/native/nativeCommands";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { canCreateInWorkspace } from "@/features/workspaces/model/workspaceModel";
import { plusButtonActionLabel } from "./plusButtonActions";
import { QuickCaptureForm } from "@/features/quickCapture/components/QuickCaptureForm";
import { useSidebarPreferences } from "./SidebarPreferences";
import { SidebarNavRow } from "./SidebarNavRow";
import type { PlusButtonAction } from "./sidebarItems";

const DOCUMENT_ACTIONS: Partial<Readonly<Record<PlusButtonAction, WorkspaceDocType>>> = {
  "new-canvas": "whiteboard",
  "new-document": "richdoc",
  "new-plan": "diagram",
  "new-beat": "beatboard",
  "new-slides": "slides",
  "new-script": "script",
};

export function QuickCaptureMenu({ collapsed, onNewProject }: { collapsed: boolean; onNewProject: () => void }) {
  const { currentWorkspace } = useActiveWorkspace();
  const { shortcutAction } = useSidebarPreferences();
  const userId = useAuth().user?.id;
  const navigate = useNavigate();
  const [creating, setCreating] = useState(false);
  if (!currentWorkspace || !canCreateInWorkspace(currentWorkspace.role)) return null;

  const docType = DOCUMENT_ACTIONS[shortcutAction];
  const createDocument = async (type: WorkspaceDocType) => {
    if (!userId || creating) return;
    setCreating(true);
    try {
      const id = await createWorkspaceDocument(userId, currentWorkspace.id, type);
      navigate(`/document/${id}`);
    } catch (error) {
      toast({ title: error instanceof Error && error.message ? error.message : "Failed to create", variant: "destructive" });
    } finally {
      setCreating(false);
    }
  };
  const label = creating ? "Creating…" : plusButtonActionLabel(shortcutAction);
  if (shortcutAction === "quick-idea" || shortcutAction === "quick-todo") {
    return <QuickCapturePopover kind={shortcutAction} label={label} collapsed={collapsed} />;
  }
  const run = docType ? () => void createDocument(docType) : onNewProject;
  return (
    <div className="flex items-center" style={{ height: 40 }}>
      <SidebarNavRow id="plus" icon="plus" label={label} collapsed={collapsed} onClick={run} />
    </div>
  );
}

function QuickCapturePopover({ kind, label, collapsed }: { kind: "quick-idea" | "quick-todo"; label: string; collapsed: boolean }) {
  const [open, setOpen] = useState(false);
  const createIdea = useCreateQuickIdea();
  const createTodo = useCreateQuickTodo();
  const idea = kind === "quick-idea";
  const save = async (content: string) => {
    try {
      if (idea) await createIdea.mutateAsync({ content });
      else await createTodo.mutateAsync({ content });
    } catch {
      return; // The mutation has said why.
    }
    setOpen(false);
    toast({ title: idea ? "Idea captured" : "Todo added" });
  };
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverAnchor asChild>
        <div className="flex items-center" style={{ height: 40 }}>
          <SidebarNavRow id="plus" icon="plus" label={label} collapsed={collapsed} onClick={() => setOpen(true)} />
        </div>
      </PopoverAnchor>
      <PopoverContent
        side={collapsed ? "right" : "bottom"}
        align="start"
        sideOffset={8}
        collisionPadding={8}
        style={{ width: 256, minWidth: 256 }}
      >
        {idea ? (
          <QuickCaptureForm
            title="Quick Idea"
            multiline
            placeholder="What's the idea?"
            hint="⌘↵ to save"
            submitLabel="Save"
            busyLabel="Saving…"
            onSave={save}
            onClose={() => setOpen(false)}
          />
        ) : (
          <QuickCaptureForm
            title="Quick To-do"
            multiline={false}
            placeholder="What needs to be done?"
            hint="↵ to add"
            submitLabel="Add"
            busyLabel="Adding…"
            onSave={save}
            onClose={() => setOpen(false)}
          />
        )}
      </PopoverContent>
    </Popover>
  );
}
