// The sidebar's plus button: it runs the action the user chose for it. New Project opens the wizard;
// the document actions make a workspace-level document in the active workspace and open it; only
// members who may create in the workspace see the button.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { useAuth } from "../../lib/AuthProvider";
import { toast } from "../../lib/toastStore";
import { createWorkspaceDocument } from "../native/hostCreate";
import type { WorkspaceDocType } from "../native/nativeCommands";
import { useActiveWorkspace } from "../workspaces/WorkspaceProvider";
import { canCreateInWorkspace } from "../workspaces/workspaceModel";
import { plusButtonActionLabel } from "./plusButtonActions";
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
  const run = docType ? () => void createDocument(docType) : shortcutAction === "new-project" ? onNewProject : undefined;
  return (
    <div className="flex items-center" style={{ height: 40 }}>
      <SidebarNavRow id="plus" icon="plus" label={creating ? "Creating…" : plusButtonActionLabel(shortcutAction)} collapsed={collapsed} onClick={run} />
    </div>
  );
}
