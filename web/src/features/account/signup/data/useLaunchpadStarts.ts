// Where each start of the launchpad leads: a new whiteboard or document in the active workspace,
// the new-project wizard, or just the application. A failed creation lands on the application.
import { useRef } from "react";
import { useNavigate } from "react-router-dom";

import { createWorkspaceDocument } from "@/lib/native/hostCreate";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { useAuth } from "@/lib/auth/AuthProvider";

export function useLaunchpadStarts() {
  const userId = useAuth().user?.id;
  const { activeWorkspaceId } = useActiveWorkspace();
  const { openWizard } = useWizard();
  const navigate = useNavigate();
  const creating = useRef(false);

  const startDocument = async (type: "whiteboard" | "richdoc", title: string) => {
    if (creating.current) return;
    creating.current = true;
    try {
      if (!userId || !activeWorkspaceId) throw new Error("No workspace to create in");
      const id = await createWorkspaceDocument(userId, activeWorkspaceId, type, title);
      navigate(`/document/${id}`);
    } catch {
      navigate("/");
    } finally {
      creating.current = false;
    }
  };

  return {
    onExplore: () => navigate("/"),
    onStartWhiteboard: () => void startDocument("whiteboard", "Untitled whiteboard"),
    onStartDocument: () => void startDocument("richdoc", "Untitled document"),
    onCreateProject: () => {
      navigate("/");
      openWizard();
    },
  };
}
