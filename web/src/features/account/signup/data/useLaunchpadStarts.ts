// Where each start of the launchpad leads: a new whiteboard or document in the active workspace,
// the new-project wizard, or just the application. A failed creation lands on the application and
// says why, in particular when this backend has no documents to make yet.
import { useRef } from "react";
import { useNavigate } from "react-router-dom";

import { createWorkspaceDocument, isDocumentsUnavailable } from "@/lib/native/hostCreate";
import { toast } from "@/lib/toast/toastStore";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { useAuth } from "@/lib/auth/AuthProvider";

const WHITEBOARD = { one: "a whiteboard", many: "Whiteboards" };
const DOCUMENT = { one: "a document", many: "Documents" };

export function useLaunchpadStarts() {
  const userId = useAuth().user?.id;
  const { activeWorkspaceId } = useActiveWorkspace();
  const { openWizard } = useWizard();
  const navigate = useNavigate();
  const creating = useRef(false);

  const startDocument = async (type: "whiteboard" | "richdoc", title: string, kind: { one: string; many: string }) => {
    if (creating.current) return;
    creating.current = true;
    try {
      if (!userId || !activeWorkspaceId) throw new Error("No workspace to create in");
      const id = await createWorkspaceDocument(userId, activeWorkspaceId, type, title);
      navigate(`/document/${id}`);
    } catch (error) {
      navigate("/");
      toast(
        isDocumentsUnavailable(error)
          ? { title: `${kind.many} are not available yet`, description: `You can start ${kind.one} once they are.` }
          : {
              title: `Could not create ${kind.one}`,
              description: error instanceof Error ? error.message : undefined,
              variant: "destructive",
            },
      );
    } finally {
      creating.current = false;
    }
  };

  return {
    onExplore: () => navigate("/"),
    onStartWhiteboard: () => void startDocument("whiteboard", "Untitled whiteboard", WHITEBOARD),
    onStartDocument: () => void startDocument("richdoc", "Untitled document", DOCUMENT),
    onCreateProject: () => {
      navigate("/");
      openWizard();
    },
  };
}
